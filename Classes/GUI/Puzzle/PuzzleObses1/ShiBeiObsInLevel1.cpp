/*
 * Topples a standing tablet by a tap, with two small rebounds, and then swaps its collision for a
 * terrain edge. The state goes from Standing through Toppling to Lying and never back. The tap
 * also ends the tutorial step, even when the tablet refuses to fall yet.
 */
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Topple.h"

namespace {

constexpr const char* kFallSound = "stone_down";

// The share of the topple time each swing takes: the fall, then the rebounds.
constexpr double kFallShare = 0.6;
// Four swings follow the fall, so the shares add up to the whole time: 0.6 + 4 * 0.1 = 1. With 2
// seconds the fall takes 1.2 and each later swing 0.2.
constexpr double kReboundShare = 0.1;
// How far the tablet bounces back up from lying, first and second.
constexpr float kFirstRebound = 5;
constexpr float kSecondRebound = 2;

float share(double part, float seconds)
{
    return static_cast<float>(part * seconds);
}

} // namespace

void ShiBeiObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setTouchSize(mapvalue::readSize(values, "touchWidth", "touchHeight"));
    toppleDegrees = mapvalue::readFloat(values, "rota");
    toppleSeconds = mapvalue::readFloat(values, "rotaTime");
    edgeName = mapvalue::readText(values, "diXing");
    tutorial::gateTouchBySavedFlag(this, kTutorialFlag);
    setTouchCallListener([this] {
        tutorial::endStep(this, kTutorialStep);
        shibeiRotaAct();
    });
}

void ShiBeiObsInLevel1Control::shibeiRotaAct()
{
    if (state != State::Standing || stage().checkPointTag() < getEffectCheckTag())
        return;
    state = State::Toppling;
    setTheTouchEnabled(false);
    pivotOnLowerRight(this);
    // Read after the anchor has moved to the corner, so it is the point the tablet turns about and
    // the one lieDown() restores.
    const engine::Vec2 pivot = getPosition();

    const float r = toppleDegrees;
    const float t = toppleSeconds;
    auto landed = [this] {
        playTheSound(kFallSound);
        stage().jolt();
    };
    // For a topple of 90 degrees the angles run 90, 85, 90, 88, 90. The sound and the jolt come as
    // the first rebound starts, the moment the tablet hits.
    runAction(engine::sequence(engine::rotateTo(share(kFallShare, t), r),
        engine::spawn(engine::rotateTo(share(kReboundShare, t), r - kFirstRebound), engine::call(landed)),
        engine::rotateTo(share(kReboundShare, t), r), engine::rotateTo(share(kReboundShare, t), r - kSecondRebound),
        engine::rotateTo(share(kReboundShare, t), r), engine::call([this, pivot] { lieDown(pivot); })));
}

void ShiBeiObsInLevel1Control::lieDown(const engine::Vec2& pivot)
{
    state = State::Lying;
    setPosition(pivot);
    recardLastPos(pivot);
    setCanCol(false);
    // The tablet has stopped blocking by now, whether or not the edge is found.
    if (engine::Node* edge = stage().terrainEdge(edgeName))
        stage().setTerrainEdgeOn(edge, true);
    else
        logMapFault("finds no terrain edge \"" + edgeName + "\"");
}
