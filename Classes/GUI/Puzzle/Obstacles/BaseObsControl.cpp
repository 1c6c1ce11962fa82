/*
 * Gives puzzle obstacles their common body: a box from the map values, a picture built for it,
 * one-finger touch, and callbacks for touch, collision, check points and timeline frames. After
 * init has set up the touch listener, initWithValueArr fills the object from the map, or
 * cloneWithObs from another obstacle; both then build the look and the box picture. Touches pass
 * through the listener's finger filter to the virtual handlers, which subclasses replace. Sounds
 * go out through the stage, and callback slots remember which helper claimed them.
 */
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Map/TMXTiledMap.h"
#include "Render/Sprite.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"

namespace {
constexpr const char* kRectPicture = "Puzzle/Home_bg.png";
} // namespace

BaseObsControl::BaseObsControl()
{
    // The callback holds `this`, so the destructor has to remove the observer under the same
    // event.
    engine::Notifications::instance().addObserver(this, kRoleDiedEvent, [this] { puzzleRoleDiedCall(); });
}

BaseObsControl::~BaseObsControl()
{
    engine::Notifications::instance().removeObserver(this, kRoleDiedEvent);
}

bool BaseObsControl::init()
{
    if (!BaseControl::init())
        return false;
    setAnchorPoint({0.5f, 0});
    touchListener = engine::EventListenerTouchOneByOne::create();
    // A claimed touch still travels on to other listeners, so overlapping obstacles can hear the
    // same finger.
    touchListener->setSwallowTouches(false);
    // One finger at a time: the first that an obstacle claims is the only one it hears until it lifts.
    touchListener->onTouchBegan = [this](engine::Touch* touch) {
        // A second finger is turned away before the subclass hears of it, so handlers may keep the
        // state of a single drag.
        if (heldTouch != kNoTouch || !onTouchBegan(touch))
            return false;
        // A mechanism that turns its touch off as it takes a touch hears nothing more of that touch.
        if (isTouchEnabled())
            heldTouch = touch->getId();
        return true;
    };
    touchListener->onTouchMoved = [this](engine::Touch* touch) {
        if (touch->getId() == heldTouch)
            onTouchMoved(touch);
    };
    touchListener->onTouchEnded = [this](engine::Touch* touch) {
        if (touch->getId() != heldTouch)
            return;
        // Cleared before the handler runs, so the handler finds the obstacle free for a new touch.
        heldTouch = kNoTouch;
        onTouchEnded(touch);
    };
    touchListener->onTouchCancelled = [this](engine::Touch* touch) {
        if (touch->getId() != heldTouch)
            return;
        heldTouch = kNoTouch;
        onTouchCancelled(touch);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    // Obstacles start deaf to touch; setTheTouchEnabled(true) has to be called before one
    // responds.
    touchListener->setEnabled(false);
    return true;
}

// Moves the obstacle without leaving a distance between its last and present positions, which
// getMoveInDis would hand to a rider.
void BaseObsControl::placeAt(const engine::Vec2& position)
{
    setPosition(position);
    lastPos = position;
}

void BaseObsControl::initWithValueArr(engine::ValueMap& values)
{
    // The map gives the lower left corner while the node stands on its bottom centre: x = 100 and
    // width = 60 place it at 130.
    const float x = mapvalue::readFloat(values, "x");
    const float y = mapvalue::readFloat(values, "y");
    const float width = mapvalue::readFloat(values, "width");
    const float height = mapvalue::readFloat(values, "height");
    // The first swept test sees no movement.
    placeAt({x + width / 2, y});
    // Must be set before buildLook and buildRectImage, which both lay out their pictures from it.
    collisionSize = {width, height};
    setContentSize(collisionSize);
    setName(mapvalue::readText(values, "name"));

    imagPath = mapvalue::readText(values, "imagPath");
    if (!imagPath.empty()) {
        imageType = mapvalue::readInt(values, "imageType");
        buildLook();
    }
    baseType = mapvalue::readText(values, "baseType");
    effectCheckTag = mapvalue::readInt(values, "effectCheck");
    buildRectImage();
}

// Builds its own picture from the source's path instead of sharing the node. Callbacks, touch size
// and touch state are not carried over, so whoever clones must set them again.
void BaseObsControl::cloneWithObs(BaseObsControl* source)
{
    if (!source)
        return;
    stageHandle = &source->stage();
    placeAt(source->getNowPos());
    collisionSize = source->getCollisionSize();
    setContentSize(source->getContentSize());
    setName(source->getName());
    imageType = source->getImageType();
    imagPath = source->getImagPath();
    if (!imagPath.empty())
        buildLook();
    baseType = source->getBaseType();
    effectCheckTag = source->getEffectCheckTag();
    buildRectImage();
}

void BaseObsControl::buildLook()
{
    const float width = collisionSize.width;
    switch (imageType) {
    case OBS_IMAGE_PICTURE: {
        auto* picture = engine::Sprite::create("res/" + imagPath + ".png");
        picture->setAnchorPoint({0, 0});
        // The picture stands on the bottom of the box, centred across it.
        picture->setPosition({(width - picture->getContentSize().width) / 2, 0});
        addChild(picture);
        imageNode = picture;
        break;
    }
    case OBS_IMAGE_TILE_MAP:
        if (auto* map = engine::TMXTiledMap::create("res/" + imagPath + ".tmx")) {
            map->setPosition({(width - map->getContentSize().width) / 2, 0});
            addChild(map);
            imageNode = map;
        }
        break;
    case OBS_IMAGE_LAYOUT: {
        const std::string file = "res/" + imagPath + ".csb";
        engine::Node* layout = engine::loadLayout(file);
        if (!layout)
            break;
        layout->setAnchorPoint({0, 0});
        // The layout's origin sits at the bottom centre of the box.
        layout->setPosition({width / 2, 0});
        addChild(layout);
        imageNode = layout;
        // A layout without a timeline still shows, and actionTimeLine is left as it was.
        if (engine::TimelineAction* timeline = engine::loadTimeline(file)) {
            actionTimeLine = timeline;
            // Holds the first frame until something plays the timeline.
            timeline->gotoFrameAndPause(0);
            // The callback is read at each event, so one set later still hears it.
            timeline->setFrameEventCallFunc([this](engine::Frame* frame) {
                if (actionTimeLineCallLinstener)
                    actionTimeLineCallLinstener(frame);
            });
            layout->runAction(timeline);
        }
        break;
    }
    default:
        break;
    }
}

void BaseObsControl::buildRectImage()
{
    // Removes the earlier box picture first, so building again does not stack two of them.
    if (rectImage) {
        rectImage->removeFromParent();
        rectImage = nullptr;
    }
    rectImage = engine::ImageView::create(kRectPicture);
    if (!rectImage)
        return;
    rectImage->setAnchorPoint({0.5f, 0});
    rectImage->setScale9Enabled(true);
    rectImage->setContentSize(collisionSize);
    rectImage->setPosition({collisionSize.width / 2, 0});
    addChild(rectImage, kRectImageZ);
}

// Switching off in the middle of a drag means neither onTouchEnded nor onTouchCancelled runs for
// it, so whatever a subclass ends there must be ended by other means.
void BaseObsControl::setTheTouchEnabled(bool enabled)
{
    if (touchListener)
        touchListener->setEnabled(enabled);
    // A disabled listener hears nothing more of the touch it held, not even its end.
    if (!enabled)
        heldTouch = kNoTouch;
}

bool BaseObsControl::isTouchEnabled() const
{
    return touchListener && touchListener->isEnabled();
}

// The box stands on `position` in the parent's frame: at (200, 50) with size 60 by 40 it spans x
// 170 to 230 and y 50 to 90.
engine::Rect BaseObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    return {position.x - collisionSize.width / 2, position.y, collisionSize.width, collisionSize.height};
}

// In the node's own frame, unlike the collision box, and centred on it: a box of 100 by 40 with a
// touch size of 140 by 80 starts at (-20, -20).
engine::Rect BaseObsControl::getTouchRect()
{
    return {collisionSize.width / 2 - touchSize.width / 2, collisionSize.height / 2 - touchSize.height / 2,
        touchSize.width, touchSize.height};
}

void BaseObsControl::CollisionWithRole(int kind)
{
    if (collisionCallListener)
        collisionCallListener(kind);
}

void BaseObsControl::showTheRectImage(bool show)
{
    if (rectImage)
        rectImage->setVisible(show);
}

void BaseObsControl::onCheckPonit(int tag)
{
    if (onCheckCallListener)
        onCheckCallListener(tag);
}

ColStruct BaseObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return PuzzlePublic::roleColWithObs(role, next, this);
}

// Carries a rider by the obstacle's own shift since its last recorded position; turning in place
// gives nothing here, which is why a tilting obstacle overrides it.
engine::Vec2 BaseObsControl::getMoveInDis(PuzzleRole* /*role*/)
{
    return getNowPos() - getLastPos();
}

bool BaseObsControl::onTouchBegan(engine::Touch* touch)
{
    // Without a touch callback the obstacle claims no touch, so a subclass that drags must
    // override this.
    return touchCallListener && getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void BaseObsControl::onTouchEnded(engine::Touch* touch)
{
    // The finger must also lift inside the rectangle; sliding off before lifting drops the tap.
    if (touchCallListener && getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        // The callback may clear or replace itself.
        TouchCall call = touchCallListener;
        call();
    }
}

int BaseObsControl::playSound(SoundRoad road, const std::string& name, SoundFinish finish)
{
    // Once the result form has been shown, stage sounds are refused with 0 and `finish` is dropped
    // uncalled, so nothing essential should wait on it.
    if (road == SoundRoad::Stage && haveShowResultForm)
        return 0;
    return stage().playSound(name, std::move(finish));
}

void BaseObsControl::playUnlessPlaying(SoundRoad road, const std::string& name)
{
    // Goes by the sound's name, so a repeated call does not start a second copy over one still
    // playing.
    if (!isSoundPlaying(name))
        playSound(road, name);
}

void BaseObsControl::playTheSound(const std::string& name, SoundFinish finish)
{
    playSound(SoundRoad::Stage, name, std::move(finish));
}

void BaseObsControl::stopTheSound(const std::string& name)
{
    stage().stopSound(name);
}

// A free function, so a fault can be reported by name and type without an obstacle object.
void reportMapFault(const std::string& name, const std::string& type, const std::string& fault)
{
    engine::logResourceError("level object \"" + name + "\" (" + type + ")", fault);
}

void BaseObsControl::logMapFault(const std::string& fault) const
{
    reportMapFault(getName(), baseType, fault);
}

void BaseObsControl::puzzleRoleDiedCall()
{
    roleDiedCall();
}

// Keeps the pointer, not a copy of the text, so `helper` must outlive the claim, as a string
// literal does.
void BaseObsControl::claimCallSlot(CallSlot slot, const char* helper)
{
    slotOwners[static_cast<size_t>(slot)] = helper;
}

void BaseObsControl::installInto(CallSlot slot)
{
    // Indexed by the slot's value, so the names must stay in the order of CallSlot.
    static constexpr const char* kSlotNames[] = {"touch", "collision", "check-point", "frame"};
    const char*& owner = slotOwners[static_cast<size_t>(slot)];
    // A slot nobody claimed may be filled again and again without a report.
    if (!owner)
        return;
    const std::string fault = "BaseObsControl: a second callback replaces the one " + std::string(owner)
        + " installed into the " + kSlotNames[static_cast<size_t>(slot)] + " slot of \"" + getName() + "\" (" + baseType
        + ")";
    engine::logAssert(false, fault.c_str());
    // Ends the claim, so one replacement is reported once and later ones stay quiet until a helper
    // claims the slot anew.
    owner = nullptr;
}
