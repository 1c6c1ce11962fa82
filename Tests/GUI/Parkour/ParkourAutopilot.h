#pragma once

#include "ParkourStageSupport.h"

#include "GUI/Parkour/PKObjects.h"

#include <functional>

namespace parkourtest {

// Plays a run as a player would, by the two buttons alone (and taps that move talks on), reading the road
// ahead from the map: a gap or spikes in the ground is jumped, twice when it is wider than a jump carries;
// an active trap standing on the ground is jumped; a low ledge is glided under. Every map has its ground
// at the same height, so one set of distances fits them all.
class ParkourAutopilot {
public:
    static constexpr float kGround = 64;
    static constexpr int kGroundRowFromBottom = 2;
    static constexpr int kLedgeRowFromBottom = 5;

    ParkourAutopilot(driver::GameDriver& play, std::function<PKForm*()> form)
        : play(play)
        , form(std::move(form))
    { }

    // Steps until the run is won, or fails after `maxFrames`; deaths are revived through the revive form.
    bool playToTheEnd(int maxFrames)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            PKForm* f = form();
            if (f && f->getRole() && f->getRole()->getRoleState() == ROLE_STATE_GOAL)
                return true;
            if (f && f->getRole() && f->getRole()->getRoleState() == ROLE_STATE_DIE)
                ++deaths;
            act(f);
            play.step();
        }
        return false;
    }

    int deaths = 0;

private:
    bool solidGround(PKMap* map, int column) const
    {
        const float row = map->getMapSize().height - kGroundRowFromBottom;
        const int kind = map->tileTypeforPos({static_cast<float>(column), row});
        return kind == PK_TILE_LAND || kind == PK_TILE_BLOCK;
    }

    bool ledge(PKMap* map, int column) const
    {
        const float row = map->getMapSize().height - kLedgeRowFromBottom;
        return map->tileTypeforPos({static_cast<float>(column), row}) == PK_TILE_BLOCK;
    }

    void act(PKForm* f)
    {
        if (!f || !f->getRole())
            return;
        PKRole* role = f->getRole();
        PKMap* map = f->getMap();
        if (f->getChildByTag(PKForm::kDialogueTag)) {
            if (++talkTaps % 10 == 0)
                play.tapAt({568, 420});
            return;
        }
        if (pendingDouble > 0 && --pendingDouble == 0) {
            play.tap(f->getJumpButton());
            return;
        }
        if (role->getRoleState() != ROLE_STATE_RUN || !f->getJumpButton())
            return;
        const float x = role->getRolePosition().x;
        const int column = static_cast<int>(x / 32);
        for (int ahead = column; ahead < column + 3; ++ahead) {
            if (!solidGround(map, ahead) && solidGround(map, ahead - 1) && ahead * 32 - x <= 30) {
                int width = 0;
                while (!solidGround(map, ahead + width))
                    ++width;
                play.tap(f->getJumpButton());
                if (width > 3)
                    pendingDouble = 8;
                return;
            }
            if (ledge(map, ahead) && !ledge(map, ahead - 1) && ahead * 32 - x <= 40) {
                int width = 0;
                while (ledge(map, ahead + width))
                    ++width;
                const float end = (ahead + width) * 32 + 10;
                play.holdAt(play.centreOf(f->getGlideButton()), static_cast<int>((end - x) / role->getXSpeed()) + 2);
                return;
            }
        }
        for (PKTrap* trap : map->getTrapList()) {
            const engine::Rect box = trap->getBoundingBox();
            if (trap->getValid() && box.getMinY() <= kGround + 1 && box.getMinX() > x && box.getMinX() - x <= 65) {
                play.tap(f->getJumpButton());
                return;
            }
        }
    }

    driver::GameDriver& play;
    std::function<PKForm*()> form;
    int pendingDouble = 0;
    int talkTaps = 0;
};

} // namespace parkourtest
