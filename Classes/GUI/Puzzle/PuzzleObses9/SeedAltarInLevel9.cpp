/*
 * Runs two plants through seed, sprout and bloom and turns their blooms into one platform. A
 * released rune button reaches uiHandle, which sends it by name to onSeed, onSprout or onBloom for
 * the plant on its side; these set the stage and start a growth animation. The stage changes at
 * the press, but the platform waits for the animation, whose frame events set or clear bloomed and
 * so decide whether the altar collides. bloomBody reads both flags, and getNowPos and
 * getCollisionRectByPosition take place and size from the body it picks.
 */
#include "GUI/Puzzle/PuzzleObses9/SeedAltarInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"

#include <utility>

namespace {

struct ButtonName {
    const char* name;
    ZhongzijitanInLevel9ObsControl::Side side;
    ZhongzijitanInLevel9ObsControl::Button button;
};

using S = ZhongzijitanInLevel9ObsControl::Side;
using B = ZhongzijitanInLevel9ObsControl::Button;
// Ties a button's name in the layout to its side and its place in Plant::buttons. uiHandle
// compares against the same names, so a renamed button must change in both places.
constexpr ButtonName kButtons[] = {
    {"zhongziBtn_L", S::Left, B::Seed},
    {"fayaBtn_L", S::Left, B::Sprout},
    {"fanrongBtn_L", S::Left, B::Bloom},
    {"zhongziBtn_R", S::Right, B::Seed},
    {"fayaBtn_R", S::Right, B::Sprout},
    {"fanrongBtn_R", S::Right, B::Bloom},
};

} // namespace

void ZhongzijitanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* root = getImageNode();
    for (const ButtonName& b : kButtons) {
        auto* button = childByPath<engine::Widget>(root, std::string("jitanImage/") + b.name);
        // A button absent from the layout is kept as null, which setButtons skips.
        plant(b.side).buttons[static_cast<size_t>(b.button)] = button;
        if (button)
            button->addTouchEventListener(
                [this](engine::Widget* sender, engine::Widget::TouchEventType event) { uiHandle(sender, event); });
    }
    const struct {
        Side side;
        const char* node;
        std::array<const char*, 3> stills;
    } plants[] = {
        {Side::Left, "zhongziStateNode_L", {"zhongziImage_L", "fayaImage_L", "fanrongIamge_L"}},
        {Side::Right, "zhongziStateNode_R", {"zhongziImage_R", "fayaImage_R", "fanrongImage_R"}},
    };
    for (const auto& plantLook : plants) {
        Plant& p = plant(plantLook.side);
        p.node = childByPath(root, plantLook.node);
        for (const char* still : plantLook.stills)
            if (engine::Node* picture = childByPath(root, std::string(plantLook.node) + "/" + still))
                picture->setVisible(false);
        p.growth = LayoutWithTimeline::load(kGrowthLook);
        if (!p.growth.root)
            continue;
        // Both sides load the same growth layout, so the right one is mirrored.
        if (plantLook.side == Side::Right)
            p.growth.root->setScaleX(-1);
        if (p.growth.timeline) {
            // The handlers run long after this loop, so they hold a pointer to the plant itself, a
            // member that lives as long as the altar.
            Plant* self = &p;
            p.events = byFrameEvent({
                {"endFanrong",
                    [this, self] {
                        // Nothing else sets bloomed: a plant bears her from this event on, not
                        // from the press of the button.
                        self->bloomed = true;
                        self->dipArmed = true;
                        setCanCol(true);
                    }},
                {"endDIaoxie1", [this, self] { withered(*self); }},
                {"endDIaoxie2", [this, self] { withered(*self); }},
            });
            if (plantLook.side == Side::Left)
                p.growth.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { frameCallL(frame); });
            else
                p.growth.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { frameCallR(frame); });
        }
        if (p.node)
            p.node->addChild(p.growth.root);
    }
    // The three bodies are never seen, but their place and size make the collision box.
    bodyLeft = childByPath(root, "fanrongCol_L");
    bodyRight = childByPath(root, "fanrongCol_R");
    bodyBoth = childByPath(root, "fanrongCol_All");
    for (engine::Node* body : {bodyLeft, bodyRight, bodyBoth})
        if (body)
            body->setVisible(false);
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_TOP)
            return;
        dip(left);
        dip(right);
    });
    setCanCol(false);
}

engine::Widget* ZhongzijitanInLevel9ObsControl::getButton(Side side, Button button) const
{
    return plant(side).buttons[static_cast<size_t>(button)];
}

void ZhongzijitanInLevel9ObsControl::uiHandle(engine::Widget* sender, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Began) {
        playSound(SoundRoad::Straight, kPressSound);
        return;
    }
    if (event != engine::Widget::TouchEventType::Ended || !sender)
        return;
    const std::string& name = sender->getName();
    if (name == "zhongziBtn_L")
        onZhongziBtnLClick();
    else if (name == "fayaBtn_L")
        onFayaBtnLClick();
    else if (name == "fanrongBtn_L")
        onFanrongBtnLClick();
    else if (name == "zhongziBtn_R")
        onZhongziBtnRClick();
    else if (name == "fayaBtn_R")
        onFayaRClick();
    else if (name == "fanrongBtn_R")
        onFanrongRClick();
}

void ZhongzijitanInLevel9ObsControl::setButtons(Plant& p, bool seed, bool sprout, bool bloom)
{
    // The order must match enum Button, since one index picks both the flag and the widget.
    const bool on[] = {seed, sprout, bloom};
    for (size_t i = 0; i < p.buttons.size(); ++i)
        if (engine::Widget* button = p.buttons[i]) {
            button->setTouchEnabled(on[i]);
            button->setBright(on[i]);
        }
}

// The stage drops to none at once, but bloomed stays set until the withering's end event calls
// withered, so a full bloom bears her until then. With nothing grown yet, the press just changes
// the buttons.
void ZhongzijitanInLevel9ObsControl::onSeed(Plant& p)
{
    setButtons(p, false, true, true);
    if (p.stage > STAGE_NONE) {
        playSound(SoundRoad::Straight, kWitherSound);
        // Stage 1 plays diaoxie2Ani and stage 2 diaoxie1Ani, so this must come before the stage is
        // reset.
        p.growth.play(p.stage == STAGE_SPROUTED ? "diaoxie2Ani" : "diaoxie1Ani", false);
    }
    p.stage = STAGE_NONE;
}

// A sprout pressed while the plant withers cuts the withering short, whose end would have taken the bloom
// away: the bloom goes here instead, so no unseen platform is left.
void ZhongzijitanInLevel9ObsControl::onSprout(Plant& p)
{
    // Sprout stays off until the stage is none again, so the step below goes from 0 to 1.
    setButtons(p, true, false, true);
    ++p.stage;
    playSound(SoundRoad::Straight, kSproutSound);
    p.growth.play("fayaAni", false);
    withered(p);
}

// A bloom needs a sprout: at stage none the press switches its own button off and leaves the stage
// alone. From a sprout the stage goes from 1 to 2 and seed is the one button left on.
void ZhongzijitanInLevel9ObsControl::onBloom(Plant& p)
{
    if (p.stage == STAGE_NONE) {
        setButtons(p, true, true, false);
        return;
    }
    setButtons(p, true, false, false);
    ++p.stage;
    playSound(SoundRoad::Straight, kBloomSound);
    p.growth.play("fanrongAni", false);
}

// The altar stays solid while the other plant blooms: left false and right true keeps the
// collision on.
void ZhongzijitanInLevel9ObsControl::withered(Plant& p)
{
    p.bloomed = false;
    setCanCol(left.bloomed || right.bloomed);
}

engine::Node* ZhongzijitanInLevel9ObsControl::bloomBody() const
{
    // This pair must be tested first, or two blooms would give the left body alone.
    if (left.bloomed && right.bloomed)
        return bodyBoth;
    if (left.bloomed)
        return bodyLeft;
    if (right.bloomed)
        return bodyRight;
    return nullptr;
}

engine::Vec2 ZhongzijitanInLevel9ObsControl::getNowPos()
{
    engine::Node* body = bloomBody();
    if (!getParent() || !body)
        return {0, 0};
    return positionIn(body, getParent());
}

// The position is taken as the middle of the box: a body of 120 by 20 at (300, 100) gives x 240
// and y 90.
engine::Rect ZhongzijitanInLevel9ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    engine::Node* body = bloomBody();
    const engine::Size size = body ? body->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

// One landing gives one dip: further top contacts do nothing until notCollisionWithRoleCall arms
// the plant again. The two moves are relative and cancel out, 5 down and 5 up.
void ZhongzijitanInLevel9ObsControl::dip(Plant& p)
{
    if (!p.dipArmed || !p.node)
        return;
    p.dipArmed = false;
    p.node->runAction(
        engine::sequence(engine::moveBy(kDipSeconds, {0, -kDip}), engine::moveBy(kDipSeconds, {0, kDip})));
}

void ZhongzijitanInLevel9ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    left.dipArmed = true;
    right.dipArmed = true;
}
