#pragma once

#include "GUI/Puzzle/Mechanisms/Stage.h"

#include <memory>

class PuzzleBaseGame;
class PuzzleGameForm;

// The stage of the adventure that runs now, as the factory hands it to every obstacle: each call looks the form up
// in its window slot and reaches the runner and the heroine through it, so that an obstacle that outlives its
// stage (while the form closes) finds nothing rather than a stage that is gone.
class RunningStage final : public Stage {
public:
    static RunningStage& instance();

    // The form of the adventure window, the runner it plays and its heroine; each null while no stage is open.
    static PuzzleGameForm* form();
    static PuzzleBaseGame* runner();

    bool isOpen() const override { return runner() != nullptr; }
    PuzzleRole* heroine() const override;
    BaseObsControl* solid(const std::string& name) const override;
    BaseObsControl* trigger(const std::string& name) const override;
    void addTrigger(BaseObsControl* obstacle) override;
    engine::Node* terrainEdge(const std::string& name) const override;
    void setTerrainEdgeOn(engine::Node* edge, bool on) override;
    float groundHeightAt(float x) const override;
    engine::Node* world() const override;
    int checkPointTag() const override;
    void setCheckPoint(int tag, const engine::Vec2& position, float range) override;
    void setParallax(bool on) override;
    ControlsHold holdControls(Held held) override;
    void setTouchBlockerShown(bool shown) override;
    int playSound(const std::string& name, SoundFinish finish) override;
    void stopSound(const std::string& name) override;
    bool isSoundPlaying(const std::string& name) const override;
    void talk(int id, const engine::Vec2& at) override;
    void goToNextPart(int part) override;
    void passGame() override;
    void killHeroine(float reviveDelay) override;
    void jolt() override;
    void startShaking(bool midLayer) override;
    void stopShaking() override;
    int guideStep() const override;
    void endGuideStep() override;
    void reachGuide(int tag, GuideNodeObsControl* guide) override;
    void showTip(int tipId) override;
    engine::Node* screen() const override;
    bool openPanel(engine::Node* panel, int z) override;
    void closePanel() override;

private:
    struct Takings;

    // What the holds on the form they were last taken from keep: the controls go back when the last hold of
    // that form ends, so a hold put in place of another never lets them come back between the two.
    std::shared_ptr<Takings> takings;
};
