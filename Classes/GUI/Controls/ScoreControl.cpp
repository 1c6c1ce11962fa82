#include "GUI/Controls/ScoreControl.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"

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
    engine::Notifications::instance().removeObserver(this, kScoreChanged);
}

bool ScoreControl::init()
{
    if (!BaseControl::init())
        return false;
    auto* board = engine::ImageView::create("ui_score_bg.png");
    if (!board)
        board = engine::ImageView::create();
    setContentSize(board->getContentSize());
    board->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(board);

    label = engine::Label::createWithCharMap("ui_shuzi.png", 34, 34, '.');
    label->setString("0");
    label->setPosition(board->getContentSize().width / 2, board->getContentSize().height / 2);
    board->addChild(label);

    setScore();
    return true;
}

void ScoreControl::setScore()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!engine::logAssert(player != nullptr, "the score board needs the player"))
        return;
    label->setString(vuq::VuqString::int2String(std::max(player->getGameScore(), 0)) + "/"
        + vuq::VuqString::int2String(std::max(player->getTotalScore(), 0)));
}

void ScoreControl::onGameScore()
{
    if (label)
        setScore();
}
