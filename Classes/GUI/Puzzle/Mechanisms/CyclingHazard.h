#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <functional>
#include <map>
#include <string>

// A hazard of an animated look that acts on its own, again and again, for as long as it stands: after its
// start delay it plays its action; at the action's end event it waits its pause and acts again. It kills
// wherever the look carries its hidden hit picture, in every phase, and is armed again at every check point;
// its cycle runs on through her death and revive. Its sounds go straight to the sound manager, so the result
// form does not silence them, and start only while she is in play and within "soundDis" along x.
//
// A level's hazard names its rules:
//
//     ShuZhi() : Creatable(Rules{"bitiImag3/bitiColImag", hitpicture::AnchoredBox::Hang::AroundCentre, "dowmAnim",
//         "biTiDownLevel10", "endDownInDownAnim", "biTiUpLevel10", "endDownAnim", Rest::Always}) { }
//
// One whose action has more phases plays its first from its own `startAction`, adds its events with
// `moreEvents` and hands over to `CyclingHazard::startAction` for the phase that ends at the end event.
class CyclingHazard : public BaseObsControl {
public:
    // Whether the look goes back to its looping "normalAnim" when the action ends.
    enum class Rest { Always, WhenHeard, Never };

    struct Rules {
        // The hit picture's path below the look's root.
        const char* hitPicture = "";
        hitpicture::AnchoredBox::Hang hang = hitpicture::AnchoredBox::Hang::FromBottomCentre;
        // The one-shot action, and the sound at its start (none when empty).
        const char* action = "";
        const char* actionSound = "";
        // An event within the action and its sound.
        const char* midEvent = "";
        const char* midSound = "";
        // The event that ends the action and starts the pause.
        const char* endEvent = "";
        Rest rest = Rest::Always;
        // The animation the look idles in from the start, looped or once.
        const char* idle = "normalAnim";
        bool idleLoops = true;
    };

    explicit CyclingHazard(Rules rules)
        : rules(rules)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override { return hit.nowPos(this); }
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return hit.rectAt(position); }

    // The next action, now.
    virtual void startAction();
    bool isCanPlaySound() const;

    const Rules& getRules() const { return rules; }
    float getStartDelay() const { return startDelay; }
    float getPause() const { return pause; }

protected:
    // Events of the look beyond the rules' two, for an action of several phases.
    virtual std::map<std::string, std::function<void()>> moreEvents() { return {}; }
    // Plays a sound when she hears it here.
    void soundIfHeard(const char* sound);

private:
    void actionEnded();

    Rules rules;
    hitpicture::AnchoredBox hit;
    float soundDistance = 0;
    float startDelay = 0;
    float pause = 0;
};
