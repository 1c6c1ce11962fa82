/*
 * Runs a sliding puzzle of two-coloured balls on a ring of cells with one more in the centre;
 * solving it drops a pillar of ice. The board lives in cells, the answer in targets, and balls
 * links each picture to the cell it lies in. A tap slides a ball into the gap next to it, and the
 * end of the slide compares board and answer. Touch is off from the tap until that check, and
 * stays off once the puzzle is solved.
 */
#include "GUI/Puzzle/PuzzleObses6/BallSlideInLevel6.h"

#include "Actions/Actions.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/ImageView.h"

#include <cstdio>

namespace {

// Entry 0 only fills the place of the empty state, so a ball's state, 1 or 2, can serve directly
// as the index.
constexpr const char* kBallPictures[] = {"", "Map/map6/qiu_1.png", "Map/map6/qiu_2.png"};

} // namespace

void GameDownIceInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setCanCol(false);
    // The pillar cannot be collided with until its fall has ended, when this callback makes it
    // solid.
    setSignalMoveEndCall([this] {
        playTheSound(kLandSound);
        setCanCol(true);
    });
}

void GameDownIceInLevel6ObsControl::gameDownIceFallDown()
{
    if (state == State::Dropped)
        return;
    state = State::Dropped;
    startMove();
}

void ControlDownIceGameInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    downIceName = mapvalue::readText(values, "downIceName");
    initThePonitAndImag();
    setCanCol(false);
    setTheTouchEnabled(true);
}

void ControlDownIceGameInLevel6ObsControl::initThePonitAndImag()
{
    std::array<engine::Vec2, kCellCount> positions{};
    for (int i = 1; i <= kCellCount; ++i) {
        if (auto* marker = childByPath(getImageNode(), "qiuPosImg" + std::to_string(i))) {
            marker->setVisible(false);
            positions[i - 1] = marker->getPosition();
        }
    }
    // The gap starts on the ring, never in the centre where the answer has it, so a new board is never solved.
    engine::Random& dice = engine::Random::instance();
    std::array<int, kCellCount> start{};
    const int gap = dice.rand() % kRingCells;
    int counted[3] = {0, 0, 0};
    for (int i = 0; i < kCellCount; ++i) {
        if (i == gap)
            continue;
        int colour = dice.rand() % 2 + 1;
        // A colour that has reached kBallsOfAColour gives way to the other: 3 - 1 = 2 and 3 - 2 =
        // 1.
        if (counted[colour] >= kBallsOfAColour)
            colour = 3 - colour;
        ++counted[colour];
        start[i] = colour;
    }
    for (int i = 0; i < kCellCount; ++i) {
        // In the answer the centre is empty and the colours alternate: cells 1, 3, 5 and so on
        // take the first colour, the even ones the second.
        const int target = i == kCentreCell - 1 ? Cell::EMPTY : (i % 2 == 0 ? Cell::FIRST_COLOUR : Cell::SECOND_COLOUR);
        createPonitStruct(positions[i], start[i], target, i + 1);
    }
}

void ControlDownIceGameInLevel6ObsControl::createPonitStruct(
    const engine::Vec2& position, int startState, int targetState, int index)
{
    if (index < 1 || index > kCellCount)
        return;
    // Cells are numbered from 1 and stored from 0, so cell 1 is entry 0 here and in targets.
    cells[index - 1] = {startState, position, index};
    targets[index - 1] = {targetState, position, index};
    createPonitImagStruct(index, startState, position);
}

void ControlDownIceGameInLevel6ObsControl::createPonitImagStruct(int index, int state, const engine::Vec2& position)
{
    // The gap gets no picture, so balls is one shorter than the filled board's cell list, and a
    // ball's number in it is not its cell number.
    if (state == Cell::EMPTY)
        return;
    if (state != Cell::FIRST_COLOUR && state != Cell::SECOND_COLOUR) {
        char message[96];
        std::snprintf(message, sizeof message, "createPonitImagStruct: have get wrong ponitstate %d", state);
        engine::logAssert(false, message);
        return;
    }
    auto* ball = engine::ImageView::create(kBallPictures[state]);
    ball->setPosition(position);
    if (getImageNode())
        getImageNode()->addChild(ball);
    else
        addChild(ball);
    balls.push_back({ball, index});
}

int ControlDownIceGameInLevel6ObsControl::getKongPosTag() const
{
    for (const Cell& cell : cells)
        if (cell.state == Cell::EMPTY)
            return cell.index;
    // Cell numbers start at 1, so 0 can stand for a board without a gap.
    return 0;
}

bool ControlDownIceGameInLevel6ObsControl::touchOnBall(int ball, engine::Touch* touch) const
{
    const engine::ImageView* picture = balls[ball - 1].imag;
    const engine::Size size = picture->getContentSize();
    // The area is the picture's box doubled about its middle, so areas of neighbouring balls may
    // overlap; onTouchBegan() then takes the first ball in the list.
    return drag::touchInRect(picture, {-size.width / 2, -size.height / 2, 2 * size.width, 2 * size.height}, touch);
}

bool ControlDownIceGameInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    for (int ball = 1; ball <= static_cast<int>(balls.size()); ++ball) {
        if (touchOnBall(ball, touch)) {
            selectedBall = ball;
            return true;
        }
    }
    return false;
}

void ControlDownIceGameInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    const int ball = selectedBall;
    // The choice is cleared before the test, so a finger lifted elsewhere leaves nothing selected.
    selectedBall = 0;
    if (ball == 0 || !touchOnBall(ball, touch))
        return;
    setTheTouchEnabled(false);
    changeTheImagPos(ball);
}

bool ControlDownIceGameInLevel6ObsControl::isNextTo(int cell, int gap)
{
    // The centre touches every ring cell. A ring cell touches the centre and its two neighbours,
    // and the ring closes on itself: cell 1 lies next to cell 2 and cell kRingCells.
    if (cell == kCentreCell)
        return gap >= 1 && gap <= kRingCells;
    const int previous = cell == 1 ? kRingCells : cell - 1;
    const int next = cell == kRingCells ? 1 : cell + 1;
    return gap == previous || gap == next || gap == kCentreCell;
}

void ControlDownIceGameInLevel6ObsControl::changeTheImagPos(int ball)
{
    if (ball < 1 || ball > static_cast<int>(balls.size()))
        return;
    PonitImagStructDownIceJiGuanLevel6& moving = balls[ball - 1];
    const int from = moving.index;
    const int gap = getKongPosTag();
    if (!isNextTo(from, gap)) {
        // No slide follows, so touch has to be given back here.
        setTheTouchEnabled(true);
        return;
    }
    // The ball's state is copied into the gap before its old cell is emptied; the other way round
    // the colour would be lost. The board is thus up to date while the picture is still sliding.
    cells[gap - 1].state = cells[from - 1].state;
    cells[from - 1].state = Cell::EMPTY;
    moving.index = gap;
    playTheSound(kSlideSound);
    moving.imag->runAction(
        engine::sequence(engine::moveTo(kSlideSeconds, cells[gap - 1].pos), engine::call([this] { isPassGame(); })));
}

bool ControlDownIceGameInLevel6ObsControl::isPassGame()
{
    for (int i = 0; i < kCellCount; ++i) {
        // Only the colours count, so any ball of the right colour may lie in a cell.
        if (cells[i].state != targets[i].state) {
            setTheTouchEnabled(true);
            return false;
        }
    }
    solved = true;
    passGameCall();
    return true;
}

void ControlDownIceGameInLevel6ObsControl::passGameCall()
{
    if (auto* pillar = findSolid<GameDownIceInLevel6ObsControl>(downIceName))
        pillar->gameDownIceFallDown();
}
