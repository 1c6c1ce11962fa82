#pragma once

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// A game-style interval action that writes what happens to it into a shared journal.
class JournalAction : public ActionInterval {
public:
    JournalAction(std::string name, float seconds, std::vector<std::string>* journal)
        : ActionInterval(seconds)
        , name(std::move(name))
        , journal(journal)
    { }
    void startWithTarget(Node* t) override
    {
        ActionInterval::startWithTarget(t);
        journal->push_back(name + " start");
    }
    void update(float t) override
    {
        lastTime = t;
        if (t == 1)
            journal->push_back(name + " end");
    }
    void stop() override
    {
        journal->push_back(name + " stop");
        ActionInterval::stop();
    }

    float lastTime = -1;

private:
    std::string name;
    std::vector<std::string>* journal = nullptr;
};

// A running scene with one node on it, stepped one fixed step at a time.
class ActionsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        Director::instance().step();
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::instance().reset(); }

    static void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::instance().step();
    }
    // Steps until the node has no action left; gives the number of steps, or -1 past the limit.
    int stepsUntilIdle(int limit = 1000) const
    {
        for (int n = 1; n <= limit; ++n) {
            Director::instance().step();
            if (node->getNumberOfRunningActions() == 0)
                return n;
        }
        return -1;
    }
    JournalAction* journalAction(const std::string& name, float seconds)
    {
        return make<JournalAction>(name, seconds, &journal);
    }
    FiniteTimeAction* note(const std::string& line)
    {
        return call([this, line] { journal.push_back(line); });
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<std::string> journal;
};

} // namespace engine::testing
