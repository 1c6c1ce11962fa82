#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Value.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Mechanisms/Stage.h"
#include "GUI/Puzzle/Obstacles/ColStruct.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Frame;
class ImageView;
class TimelineAction;
class Touch;
} // namespace engine

class PuzzleRole;

// The one log of map faults: every fault of a map object's data, type name, partners or look goes through it,
// as "level object "name" (type)" and the fault, once. The game driver fails a test on it unless the test
// expects it.
void reportMapFault(const std::string& name, const std::string& type, const std::string& fault);

// What an obstacle shows: the map object's "imageType".
enum EObsImageType : int {
    OBS_IMAGE_NONE = 0,
    OBS_IMAGE_PICTURE = 1,
    OBS_IMAGE_TILE_MAP = 2,
    OBS_IMAGE_LAYOUT = 3,
};

// Which of the runner's lists holds an obstacle: solids are swept against the heroine, triggers only
// report an overlap.
enum class ObsList { Solid, Trigger };

// Every object of an adventure map but the heroine: platforms, hazards, switches, doors, save points,
// props, the altar and every level mechanism. The node's position is the bottom centre of its collision
// box, and its content size is that box, so node space begins at the box's lower left corner.
//
// The runner configures it from its map object and drives it every frame: `updateChange`, then for a
// solid `colWithRole` and `CollisionWithRole(kind)` or `notCollisionWithRoleCall`, for a trigger
// `CollisionWithRole(COLLISION_CONTACT)` while the heroine overlaps it, then `otherRelationWithRoleInUpdate`.
class BaseObsControl : public BaseControl {
public:
    using TouchCall = std::function<void()>;
    using CollisionCall = std::function<void(int kind)>;
    using CheckPointCall = std::function<void(int tag)>;
    using FrameCall = std::function<void(engine::Frame*)>;
    using SoundFinish = std::function<void(int, const std::string&)>;

    // What a mechanism cannot work without; a class declares its own (see MapNeeds.h).
    using MapNeeds = mapneeds::Needs<>;

    static constexpr const char* kRoleDiedEvent = "Not_Puzzle_Role_Die";
    // The z of the debug rectangle above the obstacle's look.
    static constexpr int kRectImageZ = 100;

    BaseObsControl();
    ~BaseObsControl() override;

    bool init() override;
    // Position, size, name, look and type from the map object. Subclasses call it first, then read their
    // own keys.
    virtual void initWithValueArr(engine::ValueMap& values);

    // The callback slots the text installs through its setters. A helper that installs a callback claims its
    // slot (`hazard::makeDeadly` the collision and check-point slots, `hazard::rearmOnEveryCheckPoint` the
    // check-point slot, `fireOnce` the collision slot); installing another callback into a claimed slot would
    // drop the helper's, so it is reported as a failed assertion. Clearing a slot ends its claim.
    enum class CallSlot { Touch, Collision, CheckPoint, Frame, Count };
    void claimCallSlot(CallSlot slot, const char* helper);
    // The helper that claimed the slot, or null.
    const char* callSlotOwner(CallSlot slot) const { return slotOwners[static_cast<size_t>(slot)]; }

    virtual void setTouchCallListener(TouchCall call)
    {
        installInto(CallSlot::Touch);
        touchCallListener = std::move(call);
    }
    virtual void clearTouchCallListener() { clearSlot(CallSlot::Touch, touchCallListener); }
    virtual void setCollisionCallListener(CollisionCall call)
    {
        installInto(CallSlot::Collision);
        collisionCallListener = std::move(call);
    }
    virtual void clearCollisionCallListener() { clearSlot(CallSlot::Collision, collisionCallListener); }
    // Turning touch off also lets go of a touch the obstacle holds.
    virtual void setTheTouchEnabled(bool enabled);
    virtual engine::Rect getCollisionRectByPosition(const engine::Vec2& position);
    // In node space, centred on the collision box.
    virtual engine::Rect getTouchRect();
    virtual void CollisionWithRole(int kind);
    virtual engine::Vec2 getLastPos() { return lastPos; }
    virtual void recardLastPos(const engine::Vec2& position) { lastPos = position; }
    virtual engine::Vec2 getNowPos() { return getPosition(); }
    virtual void startGame() { }
    virtual void showTheRectImage(bool show);
    virtual void setOnCheckCallListener(CheckPointCall call)
    {
        installInto(CallSlot::CheckPoint);
        onCheckCallListener = std::move(call);
    }
    virtual void clearOnCheckCallListener() { clearSlot(CallSlot::CheckPoint, onCheckCallListener); }
    virtual void onCheckPonit(int tag);
    virtual ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next);
    // How far the obstacle moved since its last test; it carries a heroine standing on it.
    virtual engine::Vec2 getMoveInDis(PuzzleRole* role);
    virtual void setActionTimeLineCallLinstener(FrameCall call)
    {
        installInto(CallSlot::Frame);
        actionTimeLineCallLinstener = std::move(call);
    }
    virtual void clearActionTimeLineCallLinstener() { clearSlot(CallSlot::Frame, actionTimeLineCallLinstener); }
    virtual void otherRelationWithRoleInUpdate(float /*dt*/) { }
    virtual void updateChange(float /*dt*/) { }
    virtual void notCollisionWithRoleCall(float /*dt*/) { }
    // Makes this obstacle a copy of a template obstacle: place, sizes, name, look and type.
    virtual void cloneWithObs(BaseObsControl* source);
    virtual void roleDiedCall() { }
    // The obstacle hears one finger at a time: a second finger is refused while one is held.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* /*touch*/) { }
    virtual void onTouchEnded(engine::Touch* touch);
    // A touch the window took away (focus lost); the base does nothing with it.
    virtual void onTouchCancelled(engine::Touch* /*touch*/) { }

    const engine::Size& getCollisionSize() const { return collisionSize; }
    void setCollisionSize(const engine::Size& size) { collisionSize = size; }
    const engine::Size& getTouchSize() const { return touchSize; }
    void setTouchSize(const engine::Size& size) { touchSize = size; }
    const std::string& getBaseType() const { return baseType; }
    void setBaseType(const std::string& type) { baseType = type; }
    int getEffectCheckTag() const { return effectCheckTag; }
    void setEffectCheckTag(int tag) { effectCheckTag = tag; }
    bool getHaveShowResultForm() const { return haveShowResultForm; }
    void setHaveShowResultForm(bool shown) { haveShowResultForm = shown; }
    bool getCanCol() const { return canCol; }
    void setCanCol(bool on) { canCol = on; }
    const engine::Size& getTmxMapSize() const { return tmxMapSize; }
    void setTmxMapSize(const engine::Size& size) { tmxMapSize = size; }
    int getGameLevel() const { return gameLevel; }
    void setGameLevel(int level) { gameLevel = level; }
    int getGameLevelPart() const { return gameLevelPart; }
    void setGameLevelPart(int part) { gameLevelPart = part; }
    bool getShouldRemove() const { return shouldRemove; }
    void setShouldRemove(bool remove) { shouldRemove = remove; }

    // The stage this obstacle stands in: the running adventure from its making, and a copy's is its template's;
    // a test may set another. Partners, the controls, sound, talks and part changes go through it.
    Stage& stage() const { return *stageHandle; }
    void setStage(Stage& stage) { stageHandle = &stage; }

    // A sound by its road (Stage.h); 0 for one the road keeps silent.
    int playSound(SoundRoad road, const std::string& name, SoundFinish finish = {});
    // Starts the sound only when it is not playing already, as a step that runs again and again does.
    void playUnlessPlaying(SoundRoad road, const std::string& name);
    bool isSoundPlaying(const std::string& name) const { return stage().isSoundPlaying(name); }
    // Through the stage: silent once the result form is up.
    void playTheSound(const std::string& name, SoundFinish finish = {});
    void stopTheSound(const std::string& name);
    void puzzleRoleDiedCall();
    // Logs, once, a fault of this object's map data or look, through reportMapFault.
    void logMapFault(const std::string& fault) const;
    // As the runner loads a part: a declared key the object lacks is a fault at once; the partner names are
    // kept until the whole part stands, when `checkPartners` looks each up as the mechanism will.
    void checkMapNeeds(const mapneeds::Table& needs, const engine::ValueMap& values);
    // The lists of the part being built, as the load checks ask them.
    struct PartLists {
        std::function<BaseObsControl*(const std::string&)> solid;
        std::function<BaseObsControl*(const std::string&)> trigger;
        std::function<bool(const std::string&)> hasTerrainEdge;
    };
    void checkPartners(const PartLists& lists);

    int getImageType() const { return imageType; }
    const std::string& getImagPath() const { return imagPath; }
    // The picture, tile map or layout root; null without a look.
    engine::Node* getImageNode() const { return imageNode; }
    // The timeline of a layout look, posed at frame 0; null for other looks.
    engine::TimelineAction* getActionTimeLine() const { return actionTimeLine.get(); }
    engine::ImageView* getRectImage() const { return rectImage; }
    bool isTouchEnabled() const;

    // A partner by its node name in the runner's solid or trigger list, when it is a T. An empty name, a
    // missing partner or one of another class is logged once, as the map fault it is, and gives null.
    template <class T> T* findSolid(const std::string& name) const
    {
        return partnerAs<T>(findPartner(ObsList::Solid, name), ObsList::Solid, name);
    }
    template <class T> T* findTrigger(const std::string& name) const
    {
        return partnerAs<T>(findPartner(ObsList::Trigger, name), ObsList::Trigger, name);
    }

protected:
    static constexpr int kNoTouch = -1;

    BaseObsControl* findPartner(ObsList list, const std::string& name) const;
    void reportWrongPartner(ObsList list, const std::string& name) const;
    void checkChoice(const mapneeds::Choice& need, const engine::ValueMap& values) const;
    template <class T> T* partnerAs(BaseObsControl* found, ObsList list, const std::string& name) const
    {
        if (!found)
            return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            reportWrongPartner(list, name);
        return typed;
    }

    // Builds `imageNode` (and for a layout `actionTimeLine`) from `imageType` and `imagPath`.
    void buildLook();
    void buildRectImage();
    void placeAt(const engine::Vec2& position);

    bool shouldRemove = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::ImageView* rectImage = nullptr;
    engine::Vec2 lastPos;
    engine::Node* imageNode = nullptr;
    engine::RefPtr<engine::TimelineAction> actionTimeLine;
    int imageType = OBS_IMAGE_NONE;
    std::string imagPath;
    engine::Size collisionSize;
    engine::Size touchSize;
    bool canCol = true;
    std::string baseType = "staticObs";
    engine::Size tmxMapSize;
    int effectCheckTag = 0;
    int gameLevel = 0;
    int gameLevelPart = 0;
    bool haveShowResultForm = false;
    TouchCall touchCallListener;
    CollisionCall collisionCallListener;
    CheckPointCall onCheckCallListener;
    FrameCall actionTimeLineCallLinstener;

private:
    struct NamedPartner {
        const mapneeds::Partner* need = nullptr;
        std::string name;
    };

    // Reports an install into a slot a helper claimed, and ends the claim.
    void installInto(CallSlot slot);
    template <class Call> void clearSlot(CallSlot slot, Call& call)
    {
        slotOwners[static_cast<size_t>(slot)] = nullptr;
        call = nullptr;
    }

    int heldTouch = kNoTouch;
    Stage* stageHandle = &Stage::running();
    std::vector<NamedPartner> namedPartners;
    std::array<const char*, static_cast<size_t>(CallSlot::Count)> slotOwners{};
};
