#include "GUI/Controls/PropControl.h"

#include "Common/VuqString.h"
#include "Entity/Player.h"

#include <algorithm>

PropControl::PropControl(EPropCtrType type)
    : Creatable("res/Select/tongyongxingqiu.png", "Not_Game_Prop")
    , type(type)
{ }

void PropControl::setProp()
{
    Player* owner = player();
    if (!owner)
        return;
    if (type == PROP_CTR_TOTAL) {
        showCount(owner->getGameProp());
        return;
    }
    // Collected counts what this level and stage type saved before and what this run picked up.
    const int collected = owner->getCurrLevelPropNum() + owner->getCurrProp();
    const int total = owner->getCurrLevelPropTota();
    showText(vuq::VuqString::int2String(std::max(collected, 0)) + "/" + vuq::VuqString::int2String(std::max(total, 0)));
}
