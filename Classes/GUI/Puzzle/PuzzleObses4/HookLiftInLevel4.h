#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A lift that a hook sets going: it glides to the first point of its path, wherever the map put it, and
// then runs its path.
class GouTouLiftInLevel4ObsControl : public vuq::Creatable<GouTouLiftInLevel4ObsControl, MoveObsControl> {
public:
    static constexpr const char* kStartSound = "gouTouLiftStartLevel4";
    static constexpr float kGlideSeconds = 1;

    void liftStartEffect();

    bool hasStarted() const { return started; }

private:
    bool started = false;
};

// A hook piece. A fixed one ("gouTouType" 1) only shows its picture; a loose one (2) follows the finger and,
// dropped within 20 of its slot, clicks into it for good and starts its lift; dropped elsewhere it glides
// back to where it lay.
class GouTouInLevel4ObsControl : public vuq::Creatable<GouTouInLevel4ObsControl, BaseObsControl> {
public:
    static constexpr const char* kPlacedSound = "gouTouCurectLevel4";
    // Half the side of the square about the slot that takes the piece.
    static constexpr float kSlotReach = 20;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr float kReturnSeconds = 0.2f;

    enum HookType : int { HOOK_FIXED = 1, HOOK_LOOSE = 2 };
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"gouTouType">,
        mapneeds::When<"gouTouType", HOOK_LOOSE, mapneeds::Key<"correctPosx">, mapneeds::Key<"correctPosy">,
            mapneeds::Solid<"gouTouLiftName", GouTouLiftInLevel4ObsControl>>>;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    bool isPlaced() const { return placed; }
    const engine::Vec2& getSlot() const { return slot; }
    const engine::Vec2& getHome() const { return home; }

private:
    void drop();

    int hookType = 0;
    bool placed = false;
    engine::Vec2 slot;
    engine::Vec2 home;
    std::string liftName;
};
