/*
 * Runs a drag-and-match puzzle whose state lives in the stones' tags, placedCount and the touch
 * switch. The start trigger plays the drop animation, whose end event records where the stones
 * landed and lets touches in. From then on a touch picks a stone, moves it within limits and drops
 * it, and the drop sends it home, locks it or undoes the whole panel. Touches go off at each drop
 * and come back once its outcome has played out, except after the last stone, when the pass
 * animation's end event opens the door.
 */
#include "GUI/Puzzle/PuzzleObses2/RunePanelInLevel2.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/ShakeLoose.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses2/RuneDoorInLevel2.h"
#include "Input/Touch.h"

namespace {

constexpr const char* kRockDownSound = "fuwenRockDownLevel2";
constexpr const char* kRuneShowSound = "fuwenShowLevel2";
constexpr const char* kSetInSound = "shitouXiangQianLevel2";
constexpr const char* kErrorSound = "fuwenErrorShakeLevel2";

// A free stone's tag is its number, 1 to 5; locking adds `kLockedTag`, and any tag above 9 counts as locked.
constexpr int kHighestUnlockedTag = 9;

bool isLocked(const engine::Node* piece)
{
    return piece->getTag() > kHighestUnlockedTag;
}

} // namespace

void ZiFuGameInLevel2::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    shimenName = mapvalue::readText(values, "shimenName");
    engine::Node* layout = getImageNode();
    // Layout names and tags count from 1, the arrays from 0, so stone 3 sits at index 2 and
    // carries tag 3.
    for (int i = 1; i <= kStoneCount; ++i) {
        const std::string number = std::to_string(i);
        glows[i - 1] = childByPath(layout, "ZiFuGaoLiangImag" + number);
        slots[i - 1] = childByPath(layout, "ShiKuaiCurrentSprite" + number);
        pieces[i - 1] = childByPath(layout, "ShiKuaiSprite" + number);
        if (engine::Node* glow = glows[i - 1])
            glow->setTag(i);
        if (engine::Node* slot = slots[i - 1]) {
            // Hidden, a slot serves as a place: drops are tested against it and stones settle on
            // its position.
            slot->setVisible(false);
            slot->setTag(i);
        }
        if (engine::Node* piece = pieces[i - 1]) {
            piece->setTag(i);
            piece->setLocalZOrder(kRestingZ);
        }
    }
    std::map<std::string, std::function<void()>> handlers = {
        {"endRockDown", [this] { stonesLanded(); }},
        {"endPassAnim", [this] { openTheDoor(); }},
    };
    for (int i = 1; i <= kStoneCount; ++i) {
        handlers["rockDown" + std::to_string(i)] = [this] { playTheSound(kRockDownSound); };
        handlers["fuwenLiang" + std::to_string(i)] = [this] { playTheSound(kRuneShowSound); };
    }
    setActionTimeLineCallLinstener(byFrameEvent(std::move(handlers)));
    playLook(this, "normalAnim");
    setCanCol(false);
    setTheTouchEnabled(false);
}

void ZiFuGameInLevel2::startGameCall()
{
    playLook(this, "rockDownAnim");
}

void ZiFuGameInLevel2::stonesLanded()
{
    // Read only at the end event, when the animation has brought the stones down. A missing stone
    // still adds an entry, so homes[k] keeps matching pieces[k].
    for (engine::Node* piece : pieces)
        homes.push_back(piece ? piece->getPosition() : engine::Vec2());
    setTheTouchEnabled(true);
}

void ZiFuGameInLevel2::passTheGameCall()
{
    playLook(this, "passAnim");
}

void ZiFuGameInLevel2::openTheDoor()
{
    if (auto* door = findSolid<ZiFuGameShiMenInLevel2ObsControl>(shimenName))
        door->passGameStartMove();
}

bool ZiFuGameInLevel2::onTouchBegan(engine::Touch* touch)
{
    for (engine::Node* piece : pieces) {
        if (!piece || isLocked(piece) || !piece->getParent())
            continue;
        // getBoundingBox is in the parent's space, so the touch is taken there too. Where stones
        // overlap, the lowest number wins.
        const engine::Vec2 at = piece->getParent()->convertToNodeSpace(touch->getLocation());
        if (piece->getBoundingBox().containsPoint(at)) {
            selected = piece;
            piece->setLocalZOrder(kDraggedZ);
            dragging = true;
            return true;
        }
    }
    return false;
}

void ZiFuGameInLevel2::onTouchMoved(engine::Touch* touch)
{
    if (!dragging || !selected || !selected->getParent())
        return;
    // A finger that slides off the stone leaves it there for the rest of the touch.
    const engine::Vec2 at = selected->getParent()->convertToNodeSpace(touch->getLocation());
    if (!selected->getBoundingBox().containsPoint(at)) {
        // selected stays set, so lifting the finger still drops the stone from where it was left.
        dragging = false;
        return;
    }
    selected->setPosition(limitedStep(selected, selected->getPosition() + touch->getDelta()));
}

// Keeps a dragged stone's box within the screen's sides and top and above the terrain floor,
// taking its position as its centre. Each limit is worked out in the space it belongs to, world or
// screen, then turned back into the parent's space, where positions are set.
engine::Vec2 ZiFuGameInLevel2::limitedStep(engine::Node* piece, engine::Vec2 wanted) const
{
    engine::Node* parent = piece->getParent();
    const engine::Size size = piece->getContentSize();
    const float halfW = size.width / 2;
    const float halfH = size.height / 2;
    auto inParent = [parent](const engine::Node* space, const engine::Vec2& p) { return pointIn(space, p, parent); };

    engine::Node* world = stage().world();
    bool heldAtBottom = false;
    if (world) {
        const engine::Vec2 inWorld = pointIn(parent, wanted, world);
        // The 224 is taken off the terrain once, so a stone may sink that far under the ground line.
        const float floor = stage().groundHeightAt(inWorld.x) - kBelowTerrain;
        // With the ground at 300 the floor is 76, so a stone 80 high cannot have its centre below
        // 116.
        if (inWorld.y - halfH < floor) {
            wanted.y = inParent(world, {0, floor + halfH}).y;
            heldAtBottom = true;
        }
    }
    engine::Node* form = stage().screen();
    if (!form)
        return wanted;
    const engine::Size window = engine::Director::instance().getWinSize();
    // The floor wins over the top edge: a stone just lifted to the floor is not pushed back down.
    if (!heldAtBottom) {
        const engine::Vec2 inForm = pointIn(parent, wanted, form);
        if (inForm.y + halfH > window.height)
            wanted.y = inParent(form, {0, window.height - halfH}).y;
    }
    const engine::Vec2 inForm = pointIn(parent, wanted, form);
    if (inForm.x - halfW < 0)
        wanted.x = inParent(form, {halfW, 0}).x;
    else if (inForm.x + halfW > window.width)
        wanted.x = inParent(form, {window.width - halfW, 0}).x;
    return wanted;
}

void ZiFuGameInLevel2::onTouchEnded(engine::Touch* /*touch*/)
{
    dropStone();
}

void ZiFuGameInLevel2::onTouchCancelled(engine::Touch* /*touch*/)
{
    dropStone();
}

int ZiFuGameInLevel2::dropSlotOf(engine::Node* piece) const
{
    for (int k = 0; k < kStoneCount; ++k) {
        engine::Node* slot = slots[k];
        if (!slot)
            continue;
        const engine::Vec2 at = pointIn(piece->getParent(), piece->getPosition(), slot);
        const engine::Size size = slot->getContentSize();
        // In the slot's space, measured from its lower left corner, a slot 100 wide catches from
        // 10 to 90; one 60 wide catches from -10 to 70, past its own edges.
        const engine::Rect catchSquare{
            size.width / 2 - kSlotCatch / 2, size.height / 2 - kSlotCatch / 2, kSlotCatch, kSlotCatch};
        // Filled slots are not skipped: a stone dropped on one that already holds its right stone
        // counts as wrong.
        if (catchSquare.containsPoint(at))
            return k;
    }
    return -1;
}

void ZiFuGameInLevel2::dropStone()
{
    engine::Node* piece = selected;
    selected = nullptr;
    dragging = false;
    if (!piece)
        return;
    // Off before anything moves, so no other stone can be taken while this one settles. Each path
    // below turns touches on again, except the solving one.
    setTheTouchEnabled(false);
    piece->setLocalZOrder(kRestingZ);
    const int number = piece->getTag();
    const int slot = dropSlotOf(piece);
    if (slot < 0) {
        const engine::Vec2 home
            = number >= 1 && number <= static_cast<int>(homes.size()) ? homes[number - 1] : piece->getPosition();
        piece->runAction(
            engine::sequence(engine::moveTo(kSettleSeconds, home), engine::call([this] { setTheTouchEnabled(true); })));
        return;
    }
    if (slot == number - 1)
        lockIn(piece, slot);
    else
        wrongSlot(piece, slot);
}

void ZiFuGameInLevel2::lockIn(engine::Node* piece, int slot)
{
    // Stone 3 becomes 103, which is above 9, so onTouchBegan passes it over until undoAll gives it
    // back its 3.
    piece->setTag(piece->getTag() + kLockedTag);
    piece->runAction(engine::sequence(engine::moveTo(kSettleSeconds, slots[slot]->getPosition()),
        engine::call([this] { playTheSound(kSetInSound); })));
    playTheSound(kRuneShowSound);
    // Runs once the rune has had its time to light, with or without a glow node. The fifth stone
    // makes 5 > 4, and touches are then left off.
    auto counted = [this] {
        ++placedCount;
        if (isPassTheGame())
            passTheGameCall();
        else
            setTheTouchEnabled(true);
    };
    if (engine::Node* glow = glows[slot])
        glow->runAction(engine::sequence(engine::fadeIn(kGlowSeconds), engine::call(counted)));
    else
        callAfter(this, kGlowSeconds, counted);
}

// A wrong drop costs all progress. The rune lights for 0.2 s and stays for 1 s, then the lit runes
// fade within the 0.25 s pause, so undoAll starts 1.45 s after the drop with the runes dark.
void ZiFuGameInLevel2::wrongSlot(engine::Node* piece, int slot)
{
    piece->runAction(engine::sequence(engine::moveTo(kSettleSeconds, slots[slot]->getPosition()),
        engine::call([this] { playTheSound(kSetInSound); })));
    playTheSound(kRuneShowSound);
    auto dimAll = [this] {
        for (engine::Node* glow : glows)
            if (glow && glow->getOpacity() != 0)
                glow->runAction(engine::fadeOut(kGlowSeconds));
    };
    // The error runs on the panel, so a rune missing from the layout still undoes the stones.
    engine::Node* glow = glows[slot];
    std::vector<engine::FiniteTimeAction*> steps;
    if (glow)
        steps.push_back(engine::fadeIn(kGlowSeconds));
    else
        steps.push_back(engine::delayTime(kGlowSeconds));
    steps.push_back(engine::delayTime(kWrongShownSeconds));
    steps.push_back(engine::call(dimAll));
    steps.push_back(engine::delayTime(kBeforeErrorSeconds));
    steps.push_back(engine::call([this] { undoAll(); }));
    (glow ? glow : static_cast<engine::Node*>(this))->runAction(engine::sequence(steps));
}

void ZiFuGameInLevel2::undoAll()
{
    placedCount = 0;
    playUnlessPlaying(SoundRoad::Stage, kErrorSound);
    // The panel rattles as a loose stone does, then every stone goes home.
    auto sendHome = [this] {
        stopTheSound(kErrorSound);
        for (int r = 0; r < kStoneCount; ++r) {
            engine::Node* piece = pieces[r];
            if (!piece)
                continue;
            // Setting the number outright, instead of subtracting kLockedTag, suits locked and
            // free stones alike.
            piece->setTag(r + 1);
            if (r < static_cast<int>(homes.size()))
                piece->runAction(engine::moveTo(kSettleSeconds, homes[r]));
        }
    };
    // The 0.15 s wait outlasts the 0.1 s move home, so no stone is still moving when touches
    // return.
    runAction(engine::sequence(shakeLoose(sendHome), engine::delayTime(kAfterErrorSeconds),
        engine::call([this] { setTheTouchEnabled(true); })));
}
