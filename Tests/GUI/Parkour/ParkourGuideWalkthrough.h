#pragma once

#include "GameDriver.h"

#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Parkour/PKRole.h"
#include "GUI/UIManager.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <gtest/gtest.h>

#include <functional>

namespace parkourtest {

// The first run on a fresh save, played by the two buttons (and taps that move the talks on) from its start to
// the result form: the guide stops her four times and hands her the jump, the double jump and the glide; the
// closing talk leads her into the altar and the run is won, its gold saved once. The run must be open.
class ParkourGuideWalkthrough {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kGround = 64;
    static constexpr float kFirstPitLeft = 30 * 32;
    static constexpr float kWidePitLeft = 50 * 32;
    static constexpr float kLedgeRight = 82 * 32;

    explicit ParkourGuideWalkthrough(driver::GameDriver& play)
        : play(play)
    { }

    void run()
    {
        EXPECT_FALSE(form()->getJumpButton()->isVisible());
        EXPECT_FALSE(form()->getGlideButton()->isVisible());

        // The first guide item: a talk in black edges, then she runs on without buttons.
        ASSERT_TRUE(stoppedForGuide());
        EXPECT_TRUE(talking());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 1; }));
        EXPECT_EQ(state(), ROLE_STATE_RUN);
        EXPECT_FALSE(form()->getJumpButton()->isVisible());

        // The second: the jump button comes with its hint; the hinted press takes the hint away.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 2; }));
        ASSERT_TRUE(form()->getJumpButton()->isVisible());
        EXPECT_TRUE(form()->getJumpButton()->getChildByTag(PKForm::kHintTag));
        play.tap(form()->getJumpButton());
        EXPECT_FALSE(form()->getJumpButton()->getChildByTag(PKForm::kHintTag));
        ASSERT_TRUE(jumpAt(kFirstPitLeft - 40));
        ASSERT_TRUE(play.waitUntil([&] { return at().x > kFirstPitLeft + 150; }, kFramesPerSecond * 5, "over the pit"));
        EXPECT_NE(state(), ROLE_STATE_DIE);

        // The third: the jump again, and the wide pit needs it twice.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 3; }));
        play.tap(form()->getJumpButton());
        ASSERT_TRUE(jumpAt(kWidePitLeft - 40));
        play.step(8);
        play.tap(form()->getJumpButton());
        EXPECT_EQ(state(), ROLE_STATE_DOUBLE_JUMP);
        ASSERT_TRUE(
            play.waitUntil([&] { return at().x > kWidePitLeft + 260; }, kFramesPerSecond * 5, "over the wide pit"));
        EXPECT_NE(state(), ROLE_STATE_DIE);

        // The fourth: both buttons, the hint on glide, and the guide is saved as done.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 4; }));
        EXPECT_TRUE(form()->getJumpButton()->isVisible());
        auto* glideHint = dynamic_cast<TouchTiShiControl*>(form()->getGlideButton()->getChildByTag(PKForm::kHintTag));
        ASSERT_TRUE(glideHint);
        engine::Node* box = glideHint->getTextBox()->getChildByName("Panel_1");
        ASSERT_TRUE(box);
        EXPECT_GE(box->convertToWorldSpace({0, 0}).x, 0) << "the glide hint is read whole by the screen's left edge";
        EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey(PKForm::kGuideKey, 0), -1);
        const float startX = at().x;
        play.holdAt(play.centreOf(form()->getGlideButton()), static_cast<int>((kLedgeRight - startX) / 5) + 12);
        EXPECT_NE(state(), ROLE_STATE_DIE) << "she glides under the low ledge";
        ASSERT_GT(at().x, kLedgeRight);

        // The closing talk, the walk into the altar, and the won run.
        Player* player = EntityMgr::instance()->pPlayer();
        const int goldBefore = player->getGameGold();
        ASSERT_TRUE(stoppedForGuide());
        EXPECT_FALSE(form()->getJumpButton()) << "the closing talk takes the buttons away";
        ASSERT_TRUE(talkUntil([&] { return state() == ROLE_STATE_WALK_TO_GOAL; }));
        ASSERT_TRUE(play.waitUntil([&] { return state() == ROLE_STATE_GOAL; }, kFramesPerSecond * 3, "the altar"));
        EXPECT_TRUE(player->getbGameWin());
        EXPECT_TRUE(player->getCurrChip());
        const int runGold = player->getCurrGold();
        EXPECT_GT(runGold, 0);
        ASSERT_TRUE(play.waitUntil(
            [&] { return UIManager::instance()->findForm(WINDOW_ID_RESULT); }, kFramesPerSecond * 3, "the result"));
        EXPECT_EQ(player->getGameGold(), goldBefore + runGold) << "gold is saved once";
        EXPECT_NEAR(at().y, kGround + 20, 1.5f);
    }

    PKForm* form() const { return UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY); }
    PKRole* role() const { return form() ? form()->getRole() : nullptr; }
    engine::Vec2 at() const { return role()->getRolePosition(); }
    ERoleState state() const { return role()->getRoleState(); }
    bool talking() const { return form() && form()->getChildByTag(PKForm::kDialogueTag); }

    // Taps the middle of the screen until the guide has moved on to `step` (or, with -2, until no talk is left).
    bool talkUntil(const std::function<bool()>& done)
    {
        return play.waitUntil(
            [&] {
                if (done())
                    return true;
                play.tapAt({568, 420});
                return false;
            },
            kFramesPerSecond * 30, "the talk");
    }

    bool stoppedForGuide()
    {
        return play.waitUntil([&] { return state() == ROLE_STATE_STAND; }, kFramesPerSecond * 20, "a guide step");
    }

    // Jumps once she is running at x or beyond.
    bool jumpAt(float x)
    {
        if (!play.waitUntil([&] { return state() == ROLE_STATE_RUN && at().x >= x; }, kFramesPerSecond * 10, "run-up"))
            return false;
        play.tap(form()->getJumpButton());
        return true;
    }

private:
    driver::GameDriver& play;
};

} // namespace parkourtest
