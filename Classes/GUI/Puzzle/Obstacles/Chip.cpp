/*
 * Runs the collectable chip from setup to pick-up. Setup asks the player once whether the chip is
 * already held and so decides whether it starts in play, transparent or gone. The cover then
 * starts its fall through `startFallDown` and the tap area its reveal through `opacityShow`.
 * Collecting leaves `haveChip` as it was and takes the chip out through `canCol` and visibility.
 */
#include "GUI/Puzzle/Obstacles/Chip.h"

#include "Actions/Actions.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TipsControl.h"
#include "GUI/Puzzle/Mechanisms/ShakeLoose.h"
#include "GUI/Puzzle/PuzzlePublic.h"

namespace {

constexpr const char* kChipSound = "prop";

// The chip shakes half as wide as a falling stone.
constexpr float kShakeScale = 0.5f;

} // namespace

void SuiPianObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    Player* player = EntityMgr::instance()->pPlayer();
    // Without a player the chip counts as not held.
    haveChip = player && player->getCurrChip();
    if (haveChip) {
        setCanCol(false);
        setVisible(false);
    } else if (moveType == kHiddenChipMoveType) {
        // Present but transparent until a tap area reveals it.
        PuzzlePublic::openChildrenOpacitySet(this);
        setOpacity(0);
        setCanCol(false);
    }
    setCollisionCallListener([this](int /*kind*/) {
        if (!haveChip)
            collected();
    });
}

void SuiPianObsControl::collected()
{
    setCanCol(false);
    setVisible(false);
    playTheSound(kChipSound);
    TipsControl::createInst(kCollectedText);
    SaveManager::instance()->SaveDataBoolForKey(kChipTipKey, true);
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrChip();
}

void SuiPianObsControl::startFallDown()
{
    if (haveChip)
        return;
    runAction(shakeLoose([this] { startMove(); }, kShakeScale));
}

void SuiPianObsControl::opacityShow()
{
    // A collected chip is invisible, so a later reveal stops here instead of switching its contact
    // back on.
    if (haveChip || moveType != kHiddenChipMoveType || !isVisible())
        return;
    PuzzlePublic::openChildrenOpacitySet(this);
    // Contact comes on only when the 0.3 second fade has ended.
    runAction(engine::sequence(engine::fadeIn(kRevealSeconds), engine::call([this] { setCanCol(true); })));
}
