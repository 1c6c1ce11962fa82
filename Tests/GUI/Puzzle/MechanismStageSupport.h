#pragma once

#include "ObstacleTestSupport.h"

#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <string>
#include <vector>

namespace obstest {

// A runner that keeps its two lists and writes down the deaths it is asked for; a test adds what else its
// obstacles ask of the runner.
class DeathRecordingRunner : public PuzzleBaseGame {
public:
    void roleDiedColImmediatelyObs(float delay) override { deaths.push_back(delay); }
    std::vector<float> deaths;
};

// The adventure form, unbuilt: it only writes down the scene shakes and the parts it is asked to go on to.
class ShakeRecordingForm : public PuzzleGameForm {
public:
    void sceneShake(int kind) override { shakes.push_back(kind); }
    void goToNextPart(int part) override { parts.push_back(part); }
    std::vector<int> shakes;
    std::vector<int> parts;
};

// The obstacles of one test map on an adventure stage: a form that owns a runner, both the test's recording
// stand-ins, with the obstacles filed in the runner's lists as the runner files them.
template <class Runner, class Form> class MechanismStageTest : public ObstacleTest {
protected:
    MechanismStageTest(const char* map, int level)
        : stageMap(map)
        , stageLevel(level)
    { }

    void SetUp() override
    {
        ObstacleTest::SetUp();
        form = engine::make<Form>();
        runner = new Runner;
        form->setGameData(runner);
    }
    void TearDown() override
    {
        form.reset();
        ObstacleTest::TearDown();
    }

    // Made and filed in the list its category names, as the runner does it: by its type and, for a type that
    // leaves the list to the map, the object's own "returnNum".
    template <class T> T* place(const std::string& name, int level)
    {
        T* obstacle = make<T>(stageMap, name, level);
        if (!obstacle)
            return nullptr;
        engine::ValueMap values = object(stageMap, name);
        const int category = PuzzlePublic::getTypeByTypeName(level, obstacle->getBaseType(), values);
        (category == OBJECT_SOLID ? runner->getColArr() : runner->getPickArr()).push_back(obstacle);
        return obstacle;
    }
    template <class T> T* place(const std::string& name) { return place<T>(name, stageLevel); }

    // The heroine of the map, standing at her object's place until the test moves her.
    PuzzleRole* heroine()
    {
        auto* role = PuzzleRole::createInst(false);
        engine::ValueMap values = object(stageMap, "heroine");
        role->initWithValueArr(values);
        layer->addChild(role);
        runner->setRole(role);
        return role;
    }

    // Where a node's centre is on the screen.
    static engine::Vec2 centreOf(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Steps until the condition holds, at most a number of seconds.
    template <class Condition> bool waitFor(Condition condition, float seconds)
    {
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame)
            play.step();
        return condition();
    }

    // The form built as a stage shows it, under the test's layer, so that the form's own blocker leaves the
    // obstacles their taps; its panel layer then takes the mini-game panels.
    bool buildForm()
    {
        if (!form->init())
            return false;
        stage->addChild(form.get(), -1);
        return true;
    }
    // The panel of that class that the form's panel layer holds, if any.
    template <class Panel> Panel* panelShown() const
    {
        for (engine::Node* child : form->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<Panel*>(child))
                return found;
        return nullptr;
    }
    bool backdropShown() const { return form->getStopTouchLayer2()->isVisible(); }

    engine::RefPtr<Form> form;
    Runner* runner = nullptr;

private:
    std::string stageMap;
    int stageLevel = kGameLevel;
};

} // namespace obstest
