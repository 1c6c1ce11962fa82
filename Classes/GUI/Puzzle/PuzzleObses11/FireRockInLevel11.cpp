/*
 * Runs a fire rock whose ring of nozzles makes quarter turns, the pillars of fire that ride on it
 * and the separate unseen box that does the killing. Loading or a tap starts a turn: the pillars
 * play their vanishing, the ring rotates, then the pillars come back in the length for their new
 * direction and a counter decides whether the box is armed. The rock finds its box by name after
 * each turn, and the box keeps its earlier state while the ring is still moving.
 */
#include "GUI/Puzzle/PuzzleObses11/FireRockInLevel11.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFullTurn = 360;
constexpr int kTurnsAround = 4;

// A part of "initDir": a decimal number cut to an integer; a missing or unreadable part is no pillar.
int partAt(const std::vector<std::string>& parts, size_t index)
{
    if (index >= parts.size())
        return 0;
    const double value = std::strtod(parts[index].c_str(), nullptr);
    // The bound is tested before the cast because a double beyond the range of int has no defined
    // conversion; "0.9" is cut to 0 and so gives no pillar.
    return std::isfinite(value) && std::abs(value) < 1e9 ? static_cast<int>(value) : 0;
}

} // namespace

void HuoYanPengZhuangInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    armed = true;
    // The flag is read at each contact, so SetHide takes effect without setting the listener
    // again.
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE && armed)
            hazard::killHeroine(this);
    });
    hazard::rearmOnEveryCheckPoint(this);
}

bool HuoZhuInLevel11ObsControl::init()
{
    if (!BaseObsControl::init())
        return false;
    LayoutWithTimeline pillar = LayoutWithTimeline::load(kLayout);
    look = pillar.root;
    timeline = pillar.timeline;
    if (look)
        addChild(look);
    childByPath(look, "HuoZhu");
    // An appearing animation plays once, and its end event starts the burning loop that matches
    // it, long or short. The vanishing ones have no handler here, so nothing follows them until
    // the next appearance.
    if (timeline)
        timeline->setFrameEventCallFunc(byFrameEvent({
            {"endchangchuxian", [this] { play("changchixuAnim", true); }},
            {"endduanchuxian", [this] { play("duanchixuAnim", true); }},
        }));
    // This loop shows until SetPenHuoRotation picks an appearance, and it stays on for a type the
    // tables do not know.
    play("duanchixuAnim", true);
    return true;
}

void HuoZhuInLevel11ObsControl::play(const char* animation, bool loop)
{
    if (timeline && timeline->hasAnimation(animation))
        timeline->play(animation, loop);
}

ColStruct HuoZhuInLevel11ObsControl::colWithRole(PuzzleRole* /*role*/, const engine::Vec2& next)
{
    return hitpicture::contactOnly(next, getPosition(), false);
}

// The angles are compared exactly, so they must be whole quarter turns from 0 to 270; another
// value falls to Long for types 1 to 3.
HuoZhuInLevel11ObsControl::Length HuoZhuInLevel11ObsControl::appearing(int type, int angle)
{
    switch (type) {
    case 1:
        return angle == 270 ? Length::Short : Length::Long;
    case 2:
        return angle == 90 || angle == 270 ? Length::Short : Length::Long;
    case 3:
        return angle == 90 ? Length::Short : Length::Long;
    default:
        return Length::None;
    }
}

HuoZhuInLevel11ObsControl::Length HuoZhuInLevel11ObsControl::vanishing(int type, int angle)
{
    switch (type) {
    case 1:
        return angle == 270 ? Length::Short : Length::Long;
    case 2:
        return angle == 0 || angle == 180 ? Length::Short : Length::Long;
    case 3:
        return angle == 0 ? Length::Short : Length::Long;
    default:
        return Length::None;
    }
}

void HuoZhuInLevel11ObsControl::SetPenHuoRotation(int type, float degrees)
{
    this->type = type;
    setRotation(degrees);
    angle = static_cast<int>(degrees);
    const Length length = appearing(type, angle);
    if (length != Length::None)
        play(length == Length::Short ? "duanchuxianAnim" : "changchuxianAnim", false);
}

void HuoZhuInLevel11ObsControl::HuoZhuChuXian()
{
    // Only the number advances: the pillar hangs in the ring, which has already turned it on
    // screen. From 270 it wraps to 0, so the tables keep matching; a pillar of type 2 going from
    // 180 to 270 comes back short.
    angle = (angle + 90) % kFullTurn;
    const Length length = appearing(type, angle);
    if (length != Length::None)
        play(length == Length::Short ? "duanchuxianAnim" : "changchuxianAnim", false);
}

void HuoZhuInLevel11ObsControl::HuoZhuXiaoShi()
{
    const Length length = vanishing(type, angle);
    if (length != Length::None)
        play(length == Length::Short ? "duanxiaoshiAnim" : "changxiaoshiAnim", false);
}

std::optional<bool> DuoMianPenHuoYanInLevel11ObsControl::armsAfter(int type, int turns)
{
    // The counter is 1 after the turn made on loading. Type 1 is then disarmed, armed after the
    // next two turns (2 and 3) and disarmed again when the counter wraps to 0.
    switch (type) {
    case 1:
        return turns == 2 || turns == 3;
    case 2:
        return turns == 1 || turns == 2;
    case 3:
        return turns == 1;
    default:
        return std::nullopt;
    }
}

void DuoMianPenHuoYanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    boxName = mapvalue::readText(values, "needFindName");
    // Centred on its middle and raised by half its height, the rock is drawn where the map put it, while its
    // box, standing on the node's place, reaches from the rock's middle to half a height above its top.
    setAnchorPoint({0.5f, 0.5f});
    setPositionY(getPositionY() + getCollisionSize().height / 2);
    recardLastPos(getPosition());

    ring = childByPath(getImageNode(), "PenHuoShiNode");
    if (engine::Node* face = childByPath(ring, "Image_23"))
        face->setLocalZOrder(kFaceZ);
    // With "1|0|1" nozzles 1 and 3 get pillars, at 0 and 180 degrees; nozzle 4 has no part and
    // stays empty.
    const std::vector<std::string> parts = ES_PubFunc::split(mapvalue::readText(values, "initDir"), "|", "");
    huoZhuType = mapvalue::readInt(values, "huoZhuType");
    for (int nozzle = 1; nozzle <= kNozzles; ++nozzle) {
        if (partAt(parts, nozzle - 1) == 0)
            continue;
        engine::Node* mouth = childByPath(ring, "PenHuoKouNode_" + std::to_string(nozzle));
        HuoZhuInLevel11ObsControl* pillar = HuoZhuInLevel11ObsControl::createInst();
        // A skipped nozzle leaves its slot null, which the loops over the pillars test for.
        if (!mouth || !mouth->getParent() || !pillar)
            continue;
        pillar->setPosition(mouth->getPosition());
        mouth->getParent()->addChild(pillar);
        pillar->SetPenHuoRotation(huoZhuType, kQuarterTurn * (nozzle - 1));
        pillars[nozzle - 1] = pillar;
    }

    turns = 0;
    setTouchSize(getCollisionSize());
    setTheTouchEnabled(true);
    setTouchCallListener([this] {
        setTheTouchEnabled(false);
        PenHuoKouRotaAct();
    });
    hazard::rearmOnEveryCheckPoint(this);
    // The first turn is the rock's own; a tap during it is taken.
    PenHuoKouRotaAct();
}

void DuoMianPenHuoYanInLevel11ObsControl::PenHuoKouRotaAct()
{
    for (HuoZhuInLevel11ObsControl* pillar : pillars)
        if (pillar)
            pillar->HuoZhuXiaoShi();
    // Without a ring a timer of the same length still ends the turn, so the touch, the counter and
    // the box go on working.
    if (!ring) {
        callAfter(this, kTurnSeconds, [this] { turned(); });
        return;
    }
    ring->runAction(engine::sequence(engine::rotateBy(kTurnSeconds, kQuarterTurn), engine::call([this] { turned(); })));
}

void DuoMianPenHuoYanInLevel11ObsControl::turned()
{
    setTheTouchEnabled(true);
    for (HuoZhuInLevel11ObsControl* pillar : pillars)
        if (pillar)
            pillar->HuoZhuChuXian();
    turns = (turns + 1) % kTurnsAround;
    const std::optional<bool> arms = armsAfter(huoZhuType, turns);
    if (!arms)
        return;
    if (auto* box = findTrigger<HuoYanPengZhuangInLevel11ObsControl>(boxName))
        box->SetHide(*arms);
}
