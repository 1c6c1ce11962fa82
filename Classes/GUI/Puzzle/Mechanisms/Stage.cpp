#include "GUI/Puzzle/Mechanisms/Stage.h"

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"

namespace {

// Must override every pure virtual of `Stage`; a new one without an answer here stops `none` from
// compiling.
class NoStage final : public Stage {
public:
    // Tells a null partner on a closed stage from one missing in an open stage.
    bool isOpen() const override { return false; }
    PuzzleRole* heroine() const override { return nullptr; }
    BaseObsControl* solid(const std::string&) const override { return nullptr; }
    BaseObsControl* trigger(const std::string&) const override { return nullptr; }
    void addTrigger(BaseObsControl*) override { }
    engine::Node* terrainEdge(const std::string&) const override { return nullptr; }
    void setTerrainEdgeOn(engine::Node*, bool) override { }
    float groundHeightAt(float) const override { return 0; }
    engine::Node* world() const override { return nullptr; }
    int checkPointTag() const override { return 0; }
    void setCheckPoint(int, const engine::Vec2&, float) override { }
    void setParallax(bool) override { }
    // Returned by value, so this needs the full `ControlsHold` type, not just the forward
    // declaration.
    ControlsHold holdControls(Held) override { return {}; }
    void setTouchBlockerShown(bool) override { }
    // The finish callback is dropped uncalled, so a step that waits for the sound's end does not
    // come.
    int playSound(const std::string&, SoundFinish) override { return 0; }
    void stopSound(const std::string&) override { }
    bool isSoundPlaying(const std::string&) const override { return false; }
    void talk(int, const engine::Vec2&) override { }
    void goToNextPart(int) override { }
    void passGame() override { }
    void killHeroine(float) override { }
    void jolt() override { }
    void startShaking(bool) override { }
    void stopShaking() override { }
    int guideStep() const override { return 0; }
    void endGuideStep() override { }
    void reachGuide(int, GuideNodeObsControl*) override { }
    void showTip(int) override { }
    engine::Node* screen() const override { return nullptr; }
    bool openPanel(engine::Node*, int) override { return false; }
    void closePanel() override { }
};

} // namespace

Stage& Stage::none()
{
    // Built at the first call and kept until the program exits, so the reference can be stored. It
    // has no fields, so sharing it mixes nothing between users.
    static NoStage stage;
    return stage;
}
