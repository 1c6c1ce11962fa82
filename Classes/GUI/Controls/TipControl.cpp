/*
 * Shows the player's hint count through the inherited counter, or does nothing without a player.
 */
#include "GUI/Controls/TipControl.h"

#include "Entity/Player.h"

TipControl::TipControl()
    : Creatable("res/Store/store_tips_02.png", "Not_Game_Store_Tips")
{ }

void TipControl::setTip()
{
    if (Player* owner = player())
        showCount(owner->getGameTips());
}
