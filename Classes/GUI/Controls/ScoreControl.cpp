/*
 * Keeps a score/target text in step with the player's values by redrawing it on each score
 * broadcast. The observer lives from constructor to destructor, while the label exists only after
 * init.
 */
#include "GUI/Controls/ScoreControl.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/ScoreBoard.h"
#include "Render/Label.h"

#include <algorithm>

namespace {
constexpr const char* kScoreChanged = "Not_Game_Score";
}

ScoreControl::ScoreControl()
{
    engine::Notifications::instance().addObserver(this, kScoreChanged, [this] { onGameScore(); });
}

ScoreControl::~ScoreControl()
{
    // The registered callback holds a bare this, so it must not outlive the control.
    engine::Notifications::instance().removeObserver(this, kScoreChanged);
}

bool ScoreControl::init()
{
    if (!BaseControl::init())
        return false;
    label = addScoreBoard(*this, "0");
    setScore();
    return true;
}

void ScoreControl::setScore()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!engine::logAssert(player != nullptr, "the score board needs the player"))
        return;
    // Negative values are shown as 0: a score of -5 against a target of 300 reads 0/300.
    label->setString(vuq::VuqString::int2String(std::max(player->getGameScore(), 0)) + "/"
        + vuq::VuqString::int2String(std::max(player->getTotalScore(), 0)));
}

void ScoreControl::onGameScore()
{
    // A broadcast can arrive between construction and init, when there is no label to write to.
    if (label)
        setScore();
}
