#include "Village.h"

#include "Palette.h"

#include "Actions/Actions.h"
#include "Map/TMXTiledMap.h"
#include "Render/DrawNode.h"
#include "Render/Label.h"
#include "Render/ParticleSystem.h"
#include "Render/Sprite.h"
#include "Render/SpriteFrameCache.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace showcase {

using namespace engine;

namespace {

constexpr float kGroundTop = 72; // The meadow's grass ends here; its props stand on it.
constexpr float kSkyRight = 770; // The workshop card covers the rest.

// A hill: the top half of an ellipse, its edge wobbling a little as cut paper does (convex all the same).
std::vector<Vec2> hill(float centre, float halfWidth, float height, unsigned seed)
{
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        double angle = std::numbers::pi * i / kSteps;
        float wobble = 1.f + 0.015f * static_cast<float>(std::sin(seed * 7.3 + i * 2.1));
        points.push_back({centre - halfWidth * static_cast<float>(std::cos(angle)),
            kGroundTop + height * static_cast<float>(std::sin(angle)) * wobble});
    }
    return points;
}

Sprite* frameSprite(const std::string& frame, Vec2 at, float scale = 1)
{
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

} // namespace

Village* Village::create()
{
    auto* village = make<Village>();
    return village->build() ? village : nullptr;
}

bool Village::build()
{
    if (!SpriteFrameCache::instance().addSpriteFramesWithFile("Pictures/garden.sheet"))
        return false;
    addSky();
    addMeadow();
    addGarden();
    addTheatre();
    addPostcard();
    addBirds();
    addFox();
    addPetals();
    addTitle();
    return fox != nullptr;
}

void Village::addSky()
{
    // Far hills first, paler, then the nearer ones over them.
    auto* hills = DrawNode::create();
    hills->drawPolygon(hill(110, 250, 170, 1), fill(kFarHill), 0, {});
    hills->drawPolygon(hill(470, 300, 210, 2), fill(kFarHill), 0, {});
    hills->drawPolygon(hill(300, 230, 120, 3), fill(kSage), 0, {});
    hills->drawPolygon(hill(690, 200, 105, 4), fill(kSage), 0, {});
    addChild(hills, -10);

    // The moon: a cream disc with two paler patches, and a few stars as dots.
    auto* sky = DrawNode::create();
    sky->drawDot({112, 470}, 40, fill(kInk, 0.12f));
    sky->drawDot({108, 474}, 40, fill(kCream));
    sky->drawDot({96, 488}, 9, fill(kSand));
    sky->drawDot({124, 458}, 6, fill(kSand));
    for (Vec2 star : {Vec2{230, 530}, Vec2{300, 480}, Vec2{610, 520}, Vec2{520, 450}, Vec2{40, 400}, Vec2{700, 360}})
        sky->drawDot(star, 3, fill(kCream));

    // Bunting across the top: a sagging string and paper pennants hanging from it.
    std::vector<Vec2> string;
    for (float x = 16; x <= kSkyRight - 6; x += 16) {
        float t = (x - 16) / (kSkyRight - 22);
        string.push_back({x, 566 - 26 * std::sin(std::numbers::pi_v<float> * t)});
    }
    sky->setLineWidth(2);
    sky->drawPoly(string, false, fill(kInk, 0.7f));
    const Color3B pennants[] = {kTeal, kPlumLight, kSage, kCream, kPlum};
    for (size_t i = 1; i + 1 < string.size(); i += 3) {
        Vec2 left = string[i], right = string[i + 1];
        Vec2 tip{(left.x + right.x) / 2, (left.y + right.y) / 2 - 26};
        sky->drawTriangle(
            {left.x + 2, left.y - 3}, {right.x + 2, right.y - 3}, {tip.x + 2, tip.y - 3}, fill(kInk, 0.2f));
        sky->drawTriangle(left, right, tip, fill(pennants[(i / 3) % 5]));
    }
    addChild(sky, -9);
}

void Village::addMeadow()
{
    TMXTiledMap* meadow = TMXTiledMap::create("Map/meadow.tmx");
    if (!meadow)
        return;
    meadow->setPosition(0, 0);
    addChild(meadow, -5);
}

void Village::addGarden()
{
    // The pinwheel on its stick turns for ever; two leaves of the sheet's turned frame grow from the stick.
    auto* stick = DrawNode::create();
    stick->drawSegment({690, kGroundTop + 4}, {690, 248}, 3, fill(kInk, 0.85f));
    addChild(stick, -4);
    for (auto [y, angle] : {std::pair{130.f, -40.f}, std::pair{170.f, 38.f}}) {
        Sprite* leaf = frameSprite("leaf.png", {690 + (angle < 0 ? -12.f : 12.f), y}, 0.9f);
        leaf->setRotation(angle);
        addChild(leaf, -4);
    }
    Sprite* pinwheel = frameSprite("pinwheel.png", {690, 250});
    pinwheel->runAction(repeatForever(rotateBy(2.4f, 360)));
    addChild(pinwheel, -3);

    // Flowers along the path: one pops up with a bounce and then breathes.
    for (auto [x, scale] : {std::pair{36.f, 0.7f}, std::pair{262.f, 0.55f}, std::pair{598.f, 0.65f}}) {
        Sprite* flower = frameSprite("flower.png", {x, kGroundTop + 18}, scale);
        addChild(flower, -4);
        if (x > 500) {
            flower->setScale(0.1f);
            auto breathe = [flower, scale] {
                flower->runAction(repeatForever(
                    sequence(easeInOut(scaleTo(0.7f, scale * 1.12f), 2), easeInOut(scaleTo(0.7f, scale), 2))));
            };
            flower->runAction(sequence(easeBounceOut(scaleTo(0.8f, scale)), call(breathe)));
        }
    }
}

void Village::addBirds()
{
    // The leader flies to and fro, turning round at each end; its mirror image keeps station on the right.
    Sprite* leader = Sprite::create("Pictures/bird.png");
    leader->setPosition(190, 520);
    leader->runAction(
        repeatForever(sequence(call([leader] { leader->setFlippedX(false); }), easeInOut(moveBy(2.5f, {220, -18}), 2),
            call([leader] { leader->setFlippedX(true); }), easeInOut(moveBy(2.5f, {-220, 18}), 2))));
    addChild(leader, 2);

    Sprite* mirrored = Sprite::create("Pictures/bird.png");
    mirrored->setFlippedX(true);
    mirrored->setPosition(640, 590);
    mirrored->setScale(0.85f);
    mirrored->runAction(
        repeatForever(sequence(easeInOut(moveBy(1.2f, {0, 10}), 2), easeInOut(moveBy(1.2f, {0, -10}), 2))));
    addChild(mirrored, 2);

    // A teal one nearer the hills, tinted from the cream picture, rocking as it glides.
    Sprite* tinted = Sprite::create("Pictures/bird.png");
    tinted->setColor(kTealLight);
    tinted->setPosition(250, 430);
    tinted->setScale(0.75f);
    tinted->setRotation(-6);
    tinted->runAction(repeatForever(sequence(rotateTo(0.9f, 6), rotateTo(0.9f, -6))));
    addChild(tinted, 2);

    // A far one, faded into the evening, drifting slowly and fading in and out.
    Sprite* far = Sprite::create("Pictures/bird.png");
    far->setPosition(560, 468);
    far->setScale(0.5f);
    far->setOpacity(120);
    far->runAction(
        repeatForever(sequence(spawn(moveBy(3, {-40, 6}), fadeTo(3, 60)), spawn(moveBy(3, {40, -6}), fadeTo(3, 120)))));
    addChild(far, 1);
}

void Village::addPetals()
{
    ParticleSystem* petals = ParticleSystem::create("Particle/petals.plist");
    petals->setPosition(kSkyRight / 2, 660);
    addChild(petals, 8);
    // Let them fall for a few seconds first, so the sky is full from the first frame.
    for (int i = 0; i < 360; ++i)
        petals->update(1.f / 60);
}

void Village::addTitle()
{
    Label* title = Label::createWithTTF("纸上小镇 · Paper Town · 종이 마을", kFont, 30);
    title->setTextColor(opaque(kInk));
    title->enableShadow({0x3b, 0x2a, 0x1f, 50}, {2, -2});
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(30, 608);
    addChild(title, 20);
}

} // namespace showcase
