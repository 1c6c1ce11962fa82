#pragma once

#include "Core/Geometry.h"

#include <cstdint>
#include <functional>
#include <variant>

class BaseObsControl;

namespace engine {
class Bone;
class Node;
class SkeletonAnimation;
class Touch;
} // namespace engine

// The witch, the girl she holds in her bubble cage, and the gem in her hand, as the time gate and the
// finale show them. The group is built once, when its owner's delay runs out or when the owner first needs
// it, whichever comes first; from then on the gem rides the witch's "qiu" bone and the girl hangs below her
// "jiejie" bone while the follow runs. Once the gem has fallen from her hand the player drags it onto its
// place.
class WitchGroup {
public:
    // Where the girl hangs: among the host's children, or the witch's.
    enum class GirlIn { Host, Witch };

    static constexpr const char* kWitchSkeleton = "SpineAni/nvwu.json";
    static constexpr const char* kWitchAtlas = "SpineAni/nvwu.atlas";
    static constexpr const char* kGirlSkeleton = "SpineAni/xiaonvhai_bai.json";
    static constexpr const char* kGirlAtlas = "SpineAni/xiaonvhai_bai.atlas";
    static constexpr const char* kGemPicture = "res/Map/map12/5-3-buliang.png";
    // The girl hangs this far below the cage's bone while the follow runs.
    static constexpr float kGirlBelowCage = 64;
    static constexpr float kFollowInterval = 1.0f / 60;
    static constexpr const char* kFollowKey = "witchGroupFollow";

    WitchGroup(GirlIn girlIn)
        : girlIn(girlIn)
    { }

    void setHost(engine::Node* node) { host = node; }
    // Builds the figures, all transparent, on the first call; later calls find them built.
    void build();
    bool isBuilt() const { return witch != nullptr; }

    // The group shows itself over `seconds`: the gem to `gemOpacity`, the witch and the girl to
    // `figureOpacity`, and the follow starts on `owner`.
    void appear(engine::Node* owner, float seconds, uint8_t gemOpacity, uint8_t figureOpacity);
    // The follow, every sixtieth of a second on `owner`, and its end.
    void startFollow(engine::Node* owner);
    void stopFollow(engine::Node* owner);
    // One step of the follow: the gem to its bone while it still follows, the girl below hers.
    void skeletUpData(float dt);

    // The gem leaves her hand: it stops following, falls to `at` (in the witch's space) in `seconds` and
    // rests there a moment; then `landed` runs. From then on a gem let go off its place glides back there.
    void dropGem(const engine::Vec2& at, float seconds, std::function<void()> landed);
    // A touch on the fallen gem takes hold of it.
    bool grabGem(const engine::Touch* touch);
    // The held gem follows the finger. Once the finger, not the gem, is on `place` the gem is put there: it
    // hides, the place shows and `owner` takes no touches. True then.
    bool dragGem(BaseObsControl* owner, engine::Node* place, const engine::Touch* touch);
    // The held gem let go with the finger off `place` glides back to where it fell, `owner` taking no
    // touches until it is there.
    void releaseGem(BaseObsControl* owner, const engine::Node* place, const engine::Touch* touch);

    // Where the owner's talks stand: the host's place, read in `owner`'s own space, in the space of
    // `owner`'s parent.
    engine::Vec2 talkPoint(const engine::Node* owner) const;
    // The stage's talk `id`, standing `offset` from the owner's talk point.
    void talk(const BaseObsControl* owner, int id, const engine::Vec2& offset) const;

    // The witch and the girl fade together to `opacity`.
    void fadeFigures(float seconds, uint8_t opacity);

    // Each builds the group first, so that nothing reaches for a figure that is not there yet.
    engine::SkeletonAnimation* getWitch();
    engine::SkeletonAnimation* getGirl();
    engine::Node* getGem();
    engine::Node* getHost() const { return host; }

private:
    // The gem rides the witch's bone until it falls; once it lies where it fell, a finger may hold it, and
    // it goes back there when let go off its place, until it is put on its place.
    struct GemFollows { };
    struct GemFalling { };
    struct GemLies {
        engine::Vec2 at;
        bool held = false;
    };
    struct GemPlaced { };

    GirlIn girlIn;
    // The host is a node of the owner's look; the figures are its descendants, so all outlive the group's
    // use of them.
    engine::Node* host = nullptr;
    engine::SkeletonAnimation* witch = nullptr;
    engine::SkeletonAnimation* girl = nullptr;
    engine::Node* gem = nullptr;
    engine::Bone* gemBone = nullptr;
    engine::Bone* cageBone = nullptr;
    std::variant<GemFollows, GemFalling, GemLies, GemPlaced> gemState;
};
