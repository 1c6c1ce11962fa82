/*
 * Stands in for the running stage when one mechanism is tested alone. The test fills in the
 * heroine, the solids and the triggers, and the mechanism finds them through the Stage calls. Most
 * requests are only written to public fields for the test to read afterwards, and nothing clears
 * those fields between steps. The partners are raw pointers that this class never deletes, so the
 * test must keep them alive.
 */
#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/Stage.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace obstest {

// A stage of the test's own for a mechanism set on it with `setStage`: it has the partners the test gives it and
// writes down what the mechanism asks of it, the sounds that reached it, the controls' state and the talks, parts,
// deaths and jolts.
class RecordingStage : public Stage {
public:
    bool isOpen() const override { return true; }
    PuzzleRole* heroine() const override { return her; }
    BaseObsControl* solid(const std::string& name) const override { return find(solids, name); }
    BaseObsControl* trigger(const std::string& name) const override { return find(triggers, name); }
    // Goes only into the added list; trigger() will not find the obstacle unless the test also
    // puts it in triggers.
    void addTrigger(BaseObsControl* obstacle) override { added.push_back(obstacle); }
    engine::Node* terrainEdge(const std::string&) const override { return nullptr; }
    void setTerrainEdgeOn(engine::Node*, bool) override { }
    float groundHeightAt(float) const override { return 0; }
    engine::Node* world() const override { return nullptr; }
    int checkPointTag() const override { return checkPoint; }
    // Keeps the tag alone; the position and the last value are dropped.
    void setCheckPoint(int tag, const engine::Vec2&, float) override { checkPoint = tag; }
    void setParallax(bool) override { }
    // As the running stage does, the controls come back when the last hold ends.
    ControlsHold holdControls(Held held) override
    {
        ++controlsTaken;
        // Stays true once set, even after the hold has ended.
        upButtonTaken = upButtonTaken || held == Held::ControlsAndUpButton;
        controlsOn = false;
        // The callback captures this, so the stage must outlive every hold it gives out.
        return ControlsHold([this] {
            ++controlsGivenBack;
            // With two holds taken, ending the first compares 1 with 2 and leaves the controls
            // off; ending the second makes it 2 and 2.
            controlsOn = controlsGivenBack == controlsTaken;
        });
    }
    void setTouchBlockerShown(bool) override { }
    // The finish callback is never called, so nothing that waits for a sound's end goes on. The
    // returned number counts from 1.
    int playSound(const std::string& name, SoundFinish) override
    {
        sounds.push_back(name);
        playing.insert(name);
        return static_cast<int>(sounds.size());
    }
    void stopSound(const std::string& name) override
    {
        // playing is a set, so one stop ends a sound however often it was started.
        playing.erase(name);
        stopped.push_back(name);
    }
    bool isSoundPlaying(const std::string& name) const override { return playing.count(name) > 0; }
    void talk(int id, const engine::Vec2&) override { talks.push_back(id); }
    void goToNextPart(int part) override { parts.push_back(part); }
    void passGame() override { ++passes; }
    // Records the delay and leaves the heroine's own state as it was.
    void killHeroine(float reviveDelay) override { deaths.push_back(reviveDelay); }
    void jolt() override { ++jolts; }
    void startShaking(bool) override { shaking = true; }
    void stopShaking() override { shaking = false; }
    int guideStep() const override { return 0; }
    void endGuideStep() override { }
    void reachGuide(int, GuideNodeObsControl*) override { }
    void showTip(int tipId) override { tips.push_back(tipId); }
    engine::Node* screen() const override { return nullptr; }
    bool openPanel(engine::Node*, int) override { return false; }
    void closePanel() override { }

    PuzzleRole* her = nullptr;
    std::map<std::string, BaseObsControl*> solids;
    std::map<std::string, BaseObsControl*> triggers;
    std::vector<BaseObsControl*> added;
    int checkPoint = 0;
    bool controlsOn = true;
    bool upButtonTaken = false;
    int controlsTaken = 0;
    int controlsGivenBack = 0;
    std::vector<std::string> sounds;
    std::set<std::string> playing;
    std::vector<std::string> stopped;
    std::vector<int> talks;
    std::vector<int> parts;
    std::vector<float> deaths;
    std::vector<int> tips;
    int passes = 0;
    int jolts = 0;
    bool shaking = false;

private:
    static BaseObsControl* find(const std::map<std::string, BaseObsControl*>& list, const std::string& name)
    {
        // Searching with find leaves the map unchanged, and an unknown name gives null.
        auto it = list.find(name);
        return it == list.end() ? nullptr : it->second;
    }
};

} // namespace obstest
