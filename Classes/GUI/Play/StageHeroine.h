#pragma once

#include "Core/Geometry.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class SkeletonAnimation;
}

// What the heroines of the runner and the battle stages share: the skeleton of her row of the role table, a
// child of her node whose position is her position on the map, and the record of a run won or lost.
class StageHeroine : public BaseControl {
public:
    // Every player's heroine is the same girl in these stages.
    static constexpr int kRoleRow = 5;

    engine::SkeletonAnimation* getSkeleton() const { return skeleton; }
    engine::Vec2 getRolePosition() const;
    void setRolePosition(const engine::Vec2& position);
    engine::Size getRoleSize() const;

protected:
    // The key of her row in the role table.
    static std::string roleRowKey();
    // Makes her skeleton and adds it; false, logged under `who`, when it cannot be made.
    bool loadSkeleton(const char* who);
    void play(int track, const char* animation, bool loop);
    // Tells the player whether the run is won.
    static void markRun(bool won);

    // A child of the heroine's node.
    engine::SkeletonAnimation* skeleton = nullptr;
    // Whether her row draws her facing right.
    bool facesRight = true;
};
