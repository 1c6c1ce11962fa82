/*
 * Runs a platform round two independent loops, one for each axis. init hands each axis its leg
 * table; updateMove then steps both and returns the new place, which the caller has to set on the
 * node itself.
 */
#include "GUI/CollisionBench/AidNode.h"

#include "Ui/ImageView.h"

namespace {
constexpr const char* kPicture = "Home/Home_bg.png";
constexpr int kLegCount = 4;

// Each leg must end where the next starts, or the platform would jump: the first reaches 200 + (0
// + 240) * 2 / 2 = 440 at speed 240, just as the second begins.
constexpr std::array<AidNode::Leg, 4> kAcross = {{{0, 200, 120}, {240, 440, -120}, {0, 680, -120}, {-240, 440, 120}}};
constexpr std::array<AidNode::Leg, 4> kUpDown = {{{0, 400, -120}, {-120, 340, 120}, {0, 280, 120}, {120, 340, -120}}};
constexpr float kAcrossSeconds = 2;
constexpr float kUpDownSeconds = 1;
} // namespace

bool AidNode::init()
{
    setContentSize(kSize);
    setAnchorPoint({0.5f, 0.5f});
    // The tables come before setStepx and setStepy, because choose reads the start speed through
    // `legs`.
    xAxis.legs = &kAcross;
    xAxis.legSeconds = kAcrossSeconds;
    yAxis.legs = &kUpDown;
    yAxis.legSeconds = kUpDownSeconds;
    setStepx(0);
    setStepy(0);
    if (auto* picture = engine::ImageView::create(kPicture)) {
        picture->setScale9Enabled(true);
        picture->setContentSize(kSize);
        picture->setPosition({kSize.width / 2, kSize.height / 2});
        addChild(picture);
    }
    return true;
}

void AidNode::Axis::choose(int n)
{
    leg = ((n % kLegCount) + kLegCount) % kLegCount;
    time = 0;
    speed = (*legs)[leg].startSpeed;
}

float AidNode::Axis::advance(float dt)
{
    time += dt;
    speed += (*legs)[leg].acceleration * dt;
    if (time >= legSeconds) {
        float over = time - legSeconds;
        choose(leg + 1);
        // choose has reset time and speed to the new leg's start, so the time run past the old leg
        // is added back here.
        time = over;
        speed += (*legs)[leg].acceleration * over;
    }
    const Leg& now = (*legs)[leg];
    return now.base + (now.startSpeed + speed) * time / 2;
}

void AidNode::setStepx(int leg)
{
    xAxis.choose(leg);
}

void AidNode::setStepy(int leg)
{
    yAxis.choose(leg);
}

engine::Vec2 AidNode::updateMove(float dt)
{
    return {xAxis.advance(dt), yAxis.advance(dt)};
}

engine::Rect AidNode::getCollisionRect(const engine::Vec2& position) const
{
    return {position.x - kSize.width / 2, position.y - kSize.height / 2, kSize.width, kSize.height};
}
