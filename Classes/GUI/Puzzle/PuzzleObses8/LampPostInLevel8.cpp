/*
 * Runs the puzzle as a chain of steps held in `step`: each stage ends by setting the next one and
 * starting an animation, a timer or a touch phase that leads on. Bulbs arrive through getDengCall,
 * the third one opens the lamps to touch, and a release with all runes lit starts the walk, which
 * leads to fishDown, the sliding board and fishUp. Touch is switched off whenever a stage or a
 * slide is running and must be switched on again by whatever ends it. The callbacks check `step`
 * first, so a late or repeated one does nothing.
 */
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"

#include "Actions/Actions.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The cells at the corners of the 5 × 5 grid that the hexagonal board leaves out.
bool offTheBoard(int cell)
{
    // The rows keep 3, 4, 5, 4 and 3 cells. The two odd rows lose their last cell, 9 and 19,
    // because they are shifted to the right.
    return cell == 0 || cell == 4 || cell == 9 || cell == 19 || cell == 20 || cell == 24;
}

// Where a cell's node stands: rows of 100 apart, the odd rows shifted half a cell, each row 86.6 lower.
engine::Vec2 cellPlace(int cell)
{
    using Post = DengGuangJiGuanInLevel8ObsControl;
    // Cell 7 is row 1, column 2 and stands at (250, -86.6); cell 12 is row 2, column 2 and stands
    // at (200, -173.2). They are 100 apart, as are any two cells that touch, along a row or across
    // rows.
    const int row = cell / 5;
    const int column = cell % 5;
    return {column * Post::kCellStep + (row % 2 == 1 ? Post::kCellStep / 2 : 0), -row * Post::kRowStep};
}

} // namespace

void DengGuangJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    seahorseName = mapvalue::readText(values, "haimaObsName");
    heroineTargetX = mapvalue::readFloat(values, "roleShouldPosx");
    engine::Node* root = getImageNode();
    for (int n = 1; n <= kLampCount; ++n) {
        Lamp& each = lamp(n);
        const std::string holder = "daYuNode/dengScroll/dengBingNode" + std::to_string(n);
        each.holder = childByPath(root, holder);
        each.handle = childByPath(root, holder + "/dengBingImag");
        each.unlit = childByPath(root, holder + "/dengBingImag/mieDengImag");
        each.bulb = childByPath(root, holder + "/dengBingImag/dengImag");
        each.light = childByPath(root, holder + "/dengBingImag/dengGuangImag");
        for (engine::Node* picture : {each.unlit, each.bulb, each.light})
            if (picture)
                picture->setVisible(false);
    }
    for (int k = 1; k <= kLampCount; ++k) {
        glowingRunes[k - 1] = childByPath(root, "fuwenbgImag" + std::to_string(k) + "/effectfuwenImag");
        if (glowingRunes[k - 1])
            glowingRunes[k - 1]->setVisible(false);
    }
    fishPicture = childByPath(root, "daYuNode/daYuImag");
    // Has to follow the lookup of the fish picture, which gives the pieces both their places and
    // their parent.
    dealTheBoard();
    frameEvents = byFrameEvent({
        {"startMoveDown", [this] { playUnlessPlaying(SoundRoad::Stage, kFishDownSound); }},
        {"endShowDaYu", [this] { fishDown(); }},
        {"startMoveUp", [this] { playUnlessPlaying(SoundRoad::Stage, kFishUpSound); }},
        {"endHideDaYu", [this] { fishUp(); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { AnimFrameCall(frame); });
    playLook(this, "normalAnim");
    // Touch stays off until judgeHaveGetAllDengPao finds the last bulb delivered.
    setCanCol(false);
    setTheTouchEnabled(false);
}

// Draws the empty cell from every board cell but the centre, then the pieces of each kind into the rest.
void DengGuangJiGuanInLevel8ObsControl::dealTheBoard()
{
    // Kind by cell number: -1 off the board, 0 empty, 1 to 3 a piece. A board cell that the deal
    // leaves alone therefore stays the empty one.
    std::array<int, kCellCount> kinds{};
    for (int cell = 0; cell < kCellCount; ++cell)
        kinds[cell] = offTheBoard(cell) ? -1 : 0;
    std::array<int, kSlotCount> cells = kStartCells;
    int left = kSlotCount;
    engine::Random& dice = engine::Random::instance();
    // The draw covers indices 0 to 17, so the centre at index 18 cannot be picked. Drawing 4 moves
    // cell 6 to the end as the empty cell and brings the centre, 12, to index 4, where it takes
    // part in the deal. As the solved board is empty at the centre, a fresh deal is never already
    // solved.
    std::swap(cells[dice.rand() % (left - 1)], cells[left - 1]);
    --left;
    for (int kind = 1; kind <= 3; ++kind)
        for (int piece = 0; piece < kPiecesOfKind[kind - 1]; ++piece) {
            // Draws without repeats: the used cell is swapped behind `left`, out of reach of later
            // draws. The 4 + 7 + 7 pieces use up the 18 remaining cells exactly.
            const int r = dice.rand() % left;
            kinds[cells[r]] = kind;
            std::swap(cells[r], cells[left - 1]);
            --left;
        }

    std::array<engine::Vec2, kCellCount> placeOnFish{};
    for (int b = 0; b < kSlotCount; ++b) {
        engine::Node* model = fishPicture ? childByPath(fishPicture, "linPianImag" + std::to_string(b + 1)) : nullptr;
        if (!model)
            continue;
        model->setVisible(false);
        // The template pictures are numbered by slot but stored here by cell: linPianImag10 is b =
        // 9 and gives the place of cell 12.
        placeOnFish[kPictureCells[b]] = model->getPosition();
    }
    // Ascending order matters twice: cellNodes gets a node for all 25 cells, so a cell number
    // indexes it directly, and the slots come out in the order that kTargetKinds expects.
    for (int cell = 0; cell < kCellCount; ++cell) {
        engine::Node* node = engine::Node::create();
        node->setPosition(cellPlace(cell));
        addChild(node);
        cellNodes.push_back(node);
        if (kinds[cell] < 0)
            continue;
        LinPianImagStruct slot{nullptr, cell, kinds[cell], placeOnFish[cell]};
        if (slot.kind > 0) {
            slot.picture = engine::ImageView::create("Map/map8/map8_dj_2/qiu_" + std::to_string(slot.kind) + ".png");
            slot.picture->setPosition(slot.position);
            if (fishPicture)
                fishPicture->addChild(slot.picture);
        }
        slots.push_back(slot);
    }
}

bool DengGuangJiGuanInLevel8ObsControl::isDengGet(int n) const
{
    return lamp(n).received;
}

// The bulb picture's position is relative to its parent, the handle, so the result follows the
// lamp as it turns. With no picture it returns a default Vec2, which a caller cannot tell from a
// real place.
engine::Vec2 DengGuangJiGuanInLevel8ObsControl::getDengCorectPos(int n) const
{
    const engine::Node* bulb = lamp(n).bulb;
    if (!bulb || !bulb->getParent())
        return {};
    return bulb->getParent()->convertToWorldSpace(bulb->getPosition());
}

// The flag has to be set before the judging, which counts it. A second call for the same lamp
// changes nothing more.
void DengGuangJiGuanInLevel8ObsControl::getDengCall(int n)
{
    Lamp& each = lamp(n);
    each.received = true;
    for (engine::Node* picture : {each.bulb, each.light})
        if (picture)
            picture->setVisible(true);
    judgeHaveGetAllDengPao();
}

void DengGuangJiGuanInLevel8ObsControl::judgeHaveGetAllDengPao()
{
    if (step != Step::WaitingForBulbs)
        return;
    if (std::all_of(lamps.begin(), lamps.end(), [](const Lamp& each) { return each.received; })) {
        step = Step::TurningLamps;
        setTheTouchEnabled(true);
    }
}

// A lamp takes a touch on its handle, widened to the sides, or on its bulb, widened all round.
bool DengGuangJiGuanInLevel8ObsControl::touchOnLamp(int n, engine::Touch* touch) const
{
    const Lamp& each = lamp(n);
    if (each.handle) {
        // A handle 100 wide takes touches from -30 to 130 across, but only within its own height.
        const engine::Size size = each.handle->getContentSize();
        if (drag::touchInRect(each.handle, {-0.3f * size.width, 0, 1.6f * size.width, size.height}, touch))
            return true;
    }
    if (!each.bulb)
        return false;
    const engine::Size size = each.bulb->getContentSize();
    return drag::touchInRect(
        each.bulb, {-0.3f * size.width, -0.3f * size.height, 1.6f * size.width, 1.6f * size.height}, touch);
}

// Takes the slot's index from 0, while touchedSlot and touchLinPianCall count from 1. An empty
// slot has no picture and takes no touch.
bool DengGuangJiGuanInLevel8ObsControl::touchOnSlot(int slot, engine::Touch* touch) const
{
    const engine::ImageView* picture = slots[slot].picture;
    if (!picture)
        return false;
    const engine::Size size = picture->getContentSize();
    return drag::touchInRect(
        picture, {-0.2f * size.width, -0.2f * size.height, 1.4f * size.width, 1.4f * size.height}, touch);
}

bool DengGuangJiGuanInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (step == Step::TurningLamps) {
        // Where the widened areas of two lamps overlap, the lower number wins.
        for (int n = 1; n <= kLampCount; ++n)
            if (touchOnLamp(n, touch)) {
                selectedLamp = n;
                followedLamp = n;
                return true;
            }
        return false;
    }
    if (step == Step::ScalePuzzle) {
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
            if (slots[slot].kind != 0 && touchOnSlot(slot, touch)) {
                // Stored one higher than the index, so that 0 can mean no slot.
                touchedSlot = slot + 1;
                return true;
            }
    }
    return false;
}

void DengGuangJiGuanInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (step != Step::TurningLamps || followedLamp <= 0)
        return;
    Lamp& each = lamp(selectedLamp);
    // Once the finger slips off, this touch turns nothing more, even if it comes back.
    // selectedLamp is kept, so lifting the finger still has the runes judged.
    if (!touchOnLamp(selectedLamp, touch) || !each.holder || !each.handle) {
        followedLamp = 0;
        return;
    }
    const engine::Vec2 d = touch->getDelta();
    const engine::Vec2 p = drag::touchIn(each.holder, touch);
    const engine::Vec2 q = p - d;
    // The turn is the difference between the finger's angles about the holder now and before this
    // move. Wrapping keeps a crossing of the half-turn line small: a difference of -358 becomes 2
    // instead of throwing the handle against its stop.
    const float delta = dial::wrap(dial::degreesOf(p) - dial::degreesOf(q), dial::HalfTurn::AtPlus180);
    const float old = each.handle->getRotation();
    const float r = std::clamp(old - delta, -kLampStop, kLampStop);
    // The change is measured after clamping, so pushing on against the stop at 50 makes no creak.
    if (std::fabs(r - old) > kCreakThreshold) {
        playUnlessPlaying(SoundRoad::Stage, kLampSound);
        callAfter(this, kCreakTail, ACTION_TAG_LAMP_CREAK, [this] { stopTheSound(kLampSound); });
    }
    each.handle->setRotation(r);
    // Must come after setRotation, because the rotation is read back from the handle.
    judgeTheLightState();
}

void DengGuangJiGuanInLevel8ObsControl::judgeTheLightState()
{
    if (selectedLamp <= 0)
        return;
    Lamp& each = lamp(selectedLamp);
    engine::Node* rune = glowingRunes[kRuneOfLamp[selectedLamp - 1] - 1];
    // Lamp 1 lights rune 2 from -25 to -17, both ends included, so -20 lights it and -16 does not.
    // A missing handle counts as rotation 0, which lies in none of the windows.
    const auto [low, high] = kLampWindow[selectedLamp - 1];
    const float rotation = each.handle ? each.handle->getRotation() : 0;
    const bool lit = low <= rotation && rotation <= high;
    if (rune)
        rune->setVisible(lit);
    // Compares with the state before this move, so the sound marks both the lighting and the going
    // out, once each. The new state may only be stored afterwards.
    if (lit != each.lightsRune)
        playTheSound(kRuneSound);
    each.lightsRune = lit;
}

bool DengGuangJiGuanInLevel8ObsControl::judgeDianLiangAllFuWen() const
{
    return std::all_of(lamps.begin(), lamps.end(), [](const Lamp& each) { return each.lightsRune; });
}

void DengGuangJiGuanInLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (step == Step::TurningLamps) {
        const bool selected = selectedLamp > 0;
        selectedLamp = 0;
        followedLamp = 0;
        // Judged on release only, so a light that merely sweeps across its rune does not end the
        // stage.
        if (selected && judgeDianLiangAllFuWen()) {
            setTheTouchEnabled(false);
            roleRunToTheCorrectPos();
        }
        return;
    }
    if (step != Step::ScalePuzzle)
        return;
    const int slot = touchedSlot;
    touchedSlot = 0;
    // The finger must lift on the piece it went down on. Touch then stays off until the move is
    // refused or judged, which allows one slide at a time.
    if (slot > 0 && touchOnSlot(slot - 1, touch)) {
        setTheTouchEnabled(false);
        touchLinPianCall(slot);
    }
}

void DengGuangJiGuanInLevel8ObsControl::roleRunToTheCorrectPos()
{
    step = Step::Walking;
    controls = stage().holdControls(Stage::Held::ControlsAndUpButton);
    stage().setTouchBlockerShown(false);
    PuzzleRole* role = stage().heroine();
    if (!role) {
        // With no heroine, or with her already on the spot, there is no walk to wait for and the
        // lamps go out at once.
        dianLiangAllFuWenCall();
        return;
    }
    const float x = role->getPositionX();
    const float speed = role->getZouSpeedx();
    if (x == heroineTargetX) {
        dianLiangAllFuWenCall();
        return;
    }
    const bool left = x > heroineTargetX;
    role->setBaseSpeed({left ? -speed : speed, role->getBaseSpeed().y});
    role->SetDirection(left ? DIRECTION_LEFT : DIRECTION_RIGHT);
    // The walk ends by time, worked out from distance and speed, and her position is not checked
    // on arrival. A change to her speed on the way would make her stop elsewhere.
    callAfter(this, legSeconds(std::fabs(x - heroineTargetX), speed), [this] { walkEnded(); });
}

void DengGuangJiGuanInLevel8ObsControl::walkEnded()
{
    stopTheSound(PuzzleRole::kWalkSound);
    // Looks the heroine up again, since this runs later and she may be gone. Only her horizontal
    // speed is reset.
    if (PuzzleRole* role = stage().heroine()) {
        role->setBaseSpeed({role->getInitBaseSpeed().x, role->getBaseSpeed().y});
        role->SetDirection(DIRECTION_RIGHT);
    }
    dianLiangAllFuWenCall();
}

void DengGuangJiGuanInLevel8ObsControl::dianLiangAllFuWenCall()
{
    for (Lamp& each : lamps) {
        if (each.unlit)
            each.unlit->setVisible(true);
        for (engine::Node* picture : {each.bulb, each.light})
            if (picture)
                picture->setVisible(false);
    }
    // Without the fish's descent the board is there at once, so the controls never stay locked.
    if (!playLookUntil(this, "showDaYuAnim", "endShowDaYu"))
        fishDown();
}

void DengGuangJiGuanInLevel8ObsControl::AnimFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void DengGuangJiGuanInLevel8ObsControl::fishDown()
{
    if (step != Step::Walking)
        return;
    step = Step::ScalePuzzle;
    stopTheSound(kFishDownSound);
    setTheTouchEnabled(true);
}

void DengGuangJiGuanInLevel8ObsControl::touchLinPianCall(int slot)
{
    // Touch was switched off on release, so a refused tap must switch it on here; after a slide
    // judgePassLinPianGame does that.
    const int empty = getTheRondKongPos(slots[slot - 1].cell);
    if (empty < 0) {
        setTheTouchEnabled(true);
        return;
    }
    changeTheLinPian(slot - 1, empty);
}

int DengGuangJiGuanInLevel8ObsControl::getKongLinPianImagTagBy() const
{
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (slots[slot].kind == 0)
            return slot;
    return -1;
}

int DengGuangJiGuanInLevel8ObsControl::getTheRondKongPos(int cell)
{
    const int empty = getKongLinPianImagTagBy();
    if (!engine::logAssert(empty >= 0, "DengGuangJiGuanInLevel8ObsControl kongLinPian cannot be null"))
        return -1;
    const int emptyCell = slots[empty].cell;
    const engine::Vec2 at = cellNodes[cell]->getPosition();
    // Touching cells are 100 apart and the next nearest about 173, so a reach of 105 takes in just
    // the direct neighbours, with room for rounding.
    const bool next = emptyCell != cell && at.distance(cellNodes[emptyCell]->getPosition()) <= kNeighbourReach;
    return next ? empty : -1;
}

void DengGuangJiGuanInLevel8ObsControl::changeTheLinPian(int i, int j)
{
    // Only kind and picture change places. Cell and position belong to the slot and stay, which
    // keeps the slots in line with kTargetKinds.
    std::swap(slots[i].kind, slots[j].kind);
    std::swap(slots[i].picture, slots[j].picture);
    for (int slot : {j, i})
        if (slots[slot].picture)
            slots[slot].picture->runAction(engine::moveTo(kSlideSeconds, slots[slot].position));
    if (i != j)
        playTheSound(kSlideSound);
    // The delay of 0.15 outlasts the slide of 0.1, so the piece has arrived before touch returns
    // or the fish rises.
    callAfter(this, kJudgeDelay, [this] { judgePassLinPianGame(); });
}

void DengGuangJiGuanInLevel8ObsControl::judgePassLinPianGame()
{
    if (step != Step::ScalePuzzle)
        return;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (slots[slot].kind != kTargetKinds[slot]) {
            setTheTouchEnabled(true);
            return;
        }
    // Must be set before the animation starts, because fishUp, which may be called directly below,
    // acts only in this step.
    step = Step::Solved;
    setTheTouchEnabled(false);
    if (!playLookUntil(this, "hideDaYuAnim", "endHideDaYu"))
        fishUp();
}

void DengGuangJiGuanInLevel8ObsControl::fishUp()
{
    if (step != Step::Solved)
        return;
    stopTheSound(kFishUpSound);
    controls.release();
    passJiGuanCall();
}

void DengGuangJiGuanInLevel8ObsControl::passJiGuanCall()
{
    if (auto* seahorse = findTrigger<DieHaiMaInLevel8ObsControl>(seahorseName))
        seahorse->fuhuoCall();
}
