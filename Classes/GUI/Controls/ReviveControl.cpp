/*
 * Shows the player's revive count through the inherited counter; without a player the display
 * stays untouched.
 */
#include "GUI/Controls/ReviveControl.h"

#include "Entity/Player.h"

ReviveControl::ReviveControl()
    : Creatable("res/Store/store_prop_02.png", "Not_Game_Store_Revive")
{ }

void ReviveControl::setRevive()
{
    if (Player* owner = player())
        showCount(owner->getGameRevive());
}
