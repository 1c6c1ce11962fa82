// The camera keeps the heroine at a third of the screen's width, inside the map and the last check point's
// range, catching up at most a little each step; the far planes follow by their factors. A shake takes the
// camera's place while it lasts.

#include "GUI/Puzzle/PuzzleGame.h"

#include "Actions/Actions.h"
#include "Core/Clock.h"
#include "Core/Director.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <algorithm>

namespace {

constexpr int kShakeMax = 4;
constexpr float kShakeQuarter = 0.02f;

// The camera's bound on one axis: never past the map's start, and not past `far` once the far end shows.
float bound(float value, float far)
{
    if (value > 0)
        return 0;
    if (value < far)
        return far > 0 ? 0 : far;
    return value;
}

float lagged(float wanted, float current, float lag)
{
    return std::clamp(wanted, current - lag, current + lag);
}

int shakeOffset()
{
    int size = engine::Random::instance().between(0, kShakeMax);
    return engine::Random::instance().between(0, 1) ? -size : size;
}

} // namespace

void PuzzleBaseGame::setRoleInCenter()
{
    PuzzleRole* heroine = getRole();
    if (!roleCenterEnable || !heroine || !worldHolder || !form)
        return;
    engine::Size window = engine::Director::instance().getWinSize();
    engine::Vec2 target
        = worldHolder->convertToNodeSpace(form->convertToWorldSpace({window.width / 3, window.height / 2}));
    engine::Vec2 current = worldHolder->getPosition();
    engine::Vec2 wanted = current + (target - heroine->getPosition());
    wanted.x = bound(wanted.x, window.width - (savePosition.x + saveRange));
    wanted.y = bound(wanted.y, window.height - sceneSize.height);
    engine::Vec2 placed{lagged(wanted.x, current.x, kCameraLag), lagged(wanted.y, current.y, kCameraLag)};
    worldHolder->setPosition(placed);

    for (size_t i = 0; i < farHolders.size(); ++i) {
        if (parallaxOn) {
            engine::Vec2 travel = placed - parallaxOrigin;
            farHolders[i]->setPosition(
                parallaxOrigin + engine::Vec2{travel.x * farFactors[i].x, travel.y * farFactors[i].y});
        } else {
            farHolders[i]->setPosition(placed);
        }
    }
    if (!parallaxOn)
        parallaxOrigin = placed;
}

engine::Node* PuzzleBaseGame::shakenNode() const
{
    return shakeMidLayer && form ? form->getMidLayer() : worldHolder;
}

void PuzzleBaseGame::startSceneShake(bool midLayer)
{
    if (isShaking)
        return;
    shakeMidLayer = midLayer;
    setTheWinTouchEnable(false);
    roleCenterEnable = false;
    if (PuzzleRole* heroine = getRole())
        heroine->stopWalkAndBeControled();
    isShaking = true;
    if (engine::Node* node = shakenNode())
        shakeRestPos = node->getPosition();
    startSceneShake1();
}

void PuzzleBaseGame::startSceneShake1()
{
    engine::Node* node = shakenNode();
    if (!isShaking || !node)
        return;
    float dx = static_cast<float>(shakeOffset());
    float dy = static_cast<float>(shakeOffset());
    // The cycle is the node's own action, so it ends with the node; it goes back to where it began.
    engine::Action* cycle = engine::sequence(engine::moveBy(kShakeQuarter, {dx, dy}),
        engine::moveBy(2 * kShakeQuarter, {-2 * dx, -2 * dy}), engine::moveBy(kShakeQuarter, {dx, dy}),
        engine::call([this] { startSceneShake1(); }));
    cycle->setTag(kShakeActionTag);
    node->runAction(cycle);
}

void PuzzleBaseGame::stopSceneShake()
{
    if (!isShaking)
        return;
    setTheWinTouchEnable(true);
    roleCenterEnable = true;
    isShaking = false;
    if (engine::Node* node = shakenNode()) {
        node->setPosition(shakeRestPos);
        node->stopActionByTag(kShakeActionTag);
    }
    shakeMidLayer = false;
}
