#pragma once

#include "Core/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
} // namespace engine

class BaseObsControl;
class ControlsHold;
class GuideNodeObsControl;
class PuzzleRole;

// The two ways a mechanism's sound goes, named at every call: through the stage it is silent once the result form
// is up; straight it is heard under the result form too. Each level keeps to the road its rules give.
enum class SoundRoad { Stage, Straight };

// The adventure stage as a mechanism sees it: the heroine and the partners in the runner's lists, the player's
// controls, sound, the story's talks, jolts and part changes, and the layers of the screen. Every obstacle
// stands in the running stage from its making, and a copy takes its template's; nothing else is reached by a
// mechanism. While no adventure stage is open (a panel test, a stage closing) questions answer null, 0 or false
// and requests do nothing, so a mechanism skips what needs the stage. A test may hand a mechanism a recording
// stage instead.
class Stage {
public:
    using SoundFinish = std::function<void(int, const std::string&)>;

    virtual ~Stage() = default;

    // The stage that answers nothing.
    static Stage& none();
    // The stage every obstacle stands in from its making: the one an adventure's runner sets as it is made (the
    // adventure that runs now), else `none`.
    static Stage& running();
    static void setRunning(Stage& stage);

    // Whether a stage is there to ask at all; a partner missing from an open stage is a map fault.
    virtual bool isOpen() const = 0;
    virtual PuzzleRole* heroine() const = 0;
    // An obstacle of the runner's solid or trigger list by node name, or null.
    virtual BaseObsControl* solid(const std::string& name) const = 0;
    virtual BaseObsControl* trigger(const std::string& name) const = 0;
    // A copy fired from a template joins the trigger list.
    virtual void addTrigger(BaseObsControl* obstacle) = 0;
    // An edge of the part's terrain by name, and switching what it does to her.
    virtual engine::Node* terrainEdge(const std::string& name) const = 0;
    virtual void setTerrainEdgeOn(engine::Node* edge, bool on) = 0;
    // The height of the ground under a point of the world, 0 without one.
    virtual float groundHeightAt(float x) const = 0;
    // The node the map's layers and every obstacle move in.
    virtual engine::Node* world() const = 0;
    virtual int checkPointTag() const = 0;
    virtual void setCheckPoint(int tag, const engine::Vec2& position, float range) = 0;
    virtual void setParallax(bool on) = 0;

    // What a mechanism takes from the player for a cut scene: the walk and jump controls with their keys, and
    // for some the up button's touch too.
    enum class Held { Controls, ControlsAndUpButton };
    // Takes them through a `ControlsHold`, which gives them back however the hold ends.
    virtual ControlsHold holdControls(Held held) = 0;
    // The screen-wide blocker that shows while the controls are off.
    virtual void setTouchBlockerShown(bool shown) = 0;

    virtual int playSound(const std::string& name, SoundFinish finish) = 0;
    virtual void stopSound(const std::string& name) = 0;
    virtual bool isSoundPlaying(const std::string& name) const = 0;

    // A talk of the story, played by the level's runner; its end lets the asker go on.
    virtual void talk(int id, const engine::Vec2& at) = 0;
    virtual void goToNextPart(int part) = 0;
    // The level's end: the altar was reached.
    virtual void passGame() = 0;
    // She dies at once, to be revived after `reviveDelay` seconds.
    virtual void killHeroine(float reviveDelay) = 0;
    // The strong jolt of the screen that a heavy thing gives as it lands.
    virtual void jolt() = 0;
    // A long shake of the world (of the middle layer too, when asked), the controls off until it stops.
    virtual void startShaking(bool midLayer) = 0;
    virtual void stopShaking() = 0;

    // The first adventure's guide: its step, ending a step, and a guide object reached.
    virtual int guideStep() const = 0;
    virtual void endGuideStep() = 0;
    virtual void reachGuide(int tag, GuideNodeObsControl* guide) = 0;
    virtual void showTip(int tipId) = 0;

    // The adventure form itself, for conversions to and from the screen.
    virtual engine::Node* screen() const = 0;
    // Mini-game panels: the layer above the stage and its backdrop.
    virtual bool openPanel(engine::Node* panel, int z) = 0;
    virtual void closePanel() = 0;
};
