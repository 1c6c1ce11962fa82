#pragma once

#include "../GameTestSupport.h"

#include "AppDelegate/SceneManager.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Parkour/PKMap.h"
#include "GUI/Parkour/PKRole.h"
#include "Io/UserDefault.h"
#include "Ui/Button.h"

#include <string>

namespace parkourtest {

// The real game with a runner stage open on the play scene.
class ParkourStageTest : public guitest::GameRunTest {
protected:
    using guitest::GameRunTest::GameRunTest;

    // Starts the game, reaches the home scene laid out for `window`, and opens the run of `level` in a new runner
    // form with the guide at `guideStep` (−1: done).
    void openStage(ELevelID level, int guideStep, engine::Size window = {1136, 640})
    {
        ASSERT_NO_FATAL_FAILURE(openForm(level, guideStep, window));
        ASSERT_TRUE(play.waitUntil([&] { return role() && form()->isStepping(); }, kFramesPerSecond * 2, "the runner"));
    }

    // The same up to the new form on the play scene, without waiting for its runner.
    void openForm(ELevelID level, int guideStep, engine::Size window = {1136, 640})
    {
        ASSERT_NO_FATAL_FAILURE(launchToHome(window));
        SaveManager::instance()->SaveDataIntegerForKey(PKForm::kGuideKey, guideStep);
        ASSERT_TRUE(
            stages::prepare(play, {"Runner" + std::to_string(level + 1), LEVEL_TYPE_PARKOUR, level, LEVEL_PART_FIRST}));
        PKForm* stage = PKForm::createInst();
        ASSERT_TRUE(stage);
        SceneManager::instance()->getCurrScene()->addChild(stage);
    }

    // Stops the stage's own steps, so that the test drives the pass, the camera and the buttons by hand.
    void driveByHand()
    {
        engine::Notifications::instance().post("Not_Pause_Game");
        if (Form* pause = UIManager::instance()->findForm(WINDOW_ID_PAUSE))
            pause->removeFromParent();
        play.step();
    }

    PKForm* form() const { return UIManager::instance()->findForm<PKForm>(WINDOW_ID_PLAY); }
    PKRole* role() const { return form() ? form()->getRole() : nullptr; }
    PKMap* map() const { return form() ? form()->getMap() : nullptr; }
    engine::Vec2 at() const { return role()->getRolePosition(); }
    ERoleState state() const { return role()->getRoleState(); }

    bool runTo(float x, int maxFrames = kFramesPerSecond * 20)
    {
        return play.waitUntil([&] { return role() && at().x >= x; }, maxFrames, "running right");
    }
};

} // namespace parkourtest
