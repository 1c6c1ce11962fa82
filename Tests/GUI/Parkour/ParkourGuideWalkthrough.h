#pragma once

#include "GameDriver.h"
#include "Shots.h"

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
// the result form, as a new player plays it: each prompt is done as soon as it is given, a reaction time after
// its button appears, and nothing more. The guide stops her four times and hands her the jump, the double jump
// and the glide; the closing talk leads her into the altar and the run is won, its gold saved once. The run must
// be open.
class ParkourGuideWalkthrough {
public:
    static constexpr int kFramesPerSecond = 60;
    // How long a player takes to see a prompt and press: the same for every prompt.
    static constexpr int kReactionFrames = kFramesPerSecond / 4;
    static constexpr float kGround = 64;
    static constexpr float kFirstPitRight = 33 * 32;
    static constexpr float kWidePitRight = 56 * 32;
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

        // The second: "press the jump button once to leap over it". The hinted press takes the hint away, and
        // the one jump from where she stands clears the pit.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 2; }));
        shots::save(play, "runner_prompt_2");
        ASSERT_TRUE(form()->getJumpButton()->isVisible());
        EXPECT_TRUE(form()->getJumpButton()->getChildByTag(PKForm::kHintTag));
        react();
        play.tap(form()->getJumpButton());
        EXPECT_FALSE(form()->getJumpButton()->getChildByTag(PKForm::kHintTag));
        ASSERT_TRUE(runsOnBeyond(kFirstPitRight)) << "one jump at the prompt clears the pit";

        // The third: "jump, then press the jump button again in the air" clears the wide pit.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 3; }));
        shots::save(play, "runner_prompt_3");
        react();
        play.tap(form()->getJumpButton());
        react();
        play.tap(form()->getJumpButton());
        EXPECT_EQ(state(), ROLE_STATE_DOUBLE_JUMP);
        ASSERT_TRUE(runsOnBeyond(kWidePitRight)) << "the double jump at the prompt clears the wide pit";

        // The fourth: both buttons, the hint on glide, and the guide is saved as done. "Hold the slide button
        // to slip under it": she slides from where she stands until the ledge is behind her.
        ASSERT_TRUE(stoppedForGuide());
        ASSERT_TRUE(talkUntil([&] { return form()->getGuideStep() == 4; }));
        shots::save(play, "runner_prompt_4");
        EXPECT_TRUE(form()->getJumpButton()->isVisible());
        auto* glideHint = dynamic_cast<TouchTiShiControl*>(form()->getGlideButton()->getChildByTag(PKForm::kHintTag));
        ASSERT_TRUE(glideHint);
        engine::Node* box = glideHint->getTextBox()->getChildByName("Panel_1");
        ASSERT_TRUE(box);
        EXPECT_GE(box->convertToWorldSpace({0, 0}).x, 0) << "the glide hint is read whole by the screen's left edge";
        EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey(PKForm::kGuideKey, 0), -1);
        react();
        const float startX = at().x;
        play.holdAt(play.centreOf(form()->getGlideButton()),
            static_cast<int>((kLedgeRight - startX) / PKRole::kRunSpeed) + kReactionFrames);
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
                if (++talkTaps % 4 == 1)
                    shots::save(play, "runner_talk_" + std::to_string(talkTaps / 4));
                play.tapAt({568, 420});
                return false;
            },
            kFramesPerSecond * 30, "the talk");
    }

    bool stoppedForGuide()
    {
        return play.waitUntil([&] { return state() == ROLE_STATE_STAND; }, kFramesPerSecond * 20, "a guide step");
    }

    void react() { play.step(kReactionFrames); }

    // She runs on the ground beyond x, or dies first (false).
    bool runsOnBeyond(float x)
    {
        const bool settled
            = play.waitUntil([&] { return state() == ROLE_STATE_DIE || (state() == ROLE_STATE_RUN && at().x > x); },
                kFramesPerSecond * 5, "running on");
        return settled && state() != ROLE_STATE_DIE;
    }

private:
    driver::GameDriver& play;
    int talkTaps = 0;
};

} // namespace parkourtest
