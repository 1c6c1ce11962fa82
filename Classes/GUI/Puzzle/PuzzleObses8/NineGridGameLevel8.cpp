/*
 * Shuffles nine picture pieces over a board and lets the player swap them until each is home.
 * cells holds the piece standing in each place and homePos the place itself, so a swap exchanges
 * two entries of cells and then moves both pieces to match. The endShowJiuGong event lets taps in;
 * the first is remembered in firstCell, a second on another piece completes the swap, and
 * judgePassGame looks at the whole board. Once solved, the board slides out, and endHideJiuGong
 * reports to the octopus if it still exists.
 */
#include "GUI/Puzzle/PuzzleObses8/NineGridGameLevel8.h"

#include "Core/Clock.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"
#include "Ui/Timeline.h"

#include <utility>

JiuGongGameInLevel8Class::JiuGongGameInLevel8Class(ZhangYuJiGuanInLevel8ObsControl* owner)
    : Creatable(kWindowId, kLayout, "jiuGongBaseNode")
    , owner(owner)
{ }

bool JiuGongGameInLevel8Class::init()
{
    if (!MiniGamePanel::init())
        return false;
    auto* board = findWidget<engine::Node>(layout, "jiugongGameNode");
    if (!board)
        return false;
    findWidget<engine::Node>(board, "bgImag");
    for (int piece = 1; piece <= kCells; ++piece) {
        auto* image = findWidget<engine::ImageView>(board, "pintuImag" + std::to_string(piece));
        if (!image)
            return false;
        image->setTag(piece);
        homePos[piece - 1] = image->getPosition();
        cells[piece - 1] = image;
    }
    for (int cell = 0; cell < kCells; ++cell)
        showSelected(cell, false);
    // Each piece in turn draws one of the cells still free.
    std::array<engine::ImageView*, kCells> pieces = cells;
    std::array<int, kCells> freeCells{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int remaining = kCells;
    int last = kCells - 1;
    for (int piece = 0; piece < kCells; ++piece) {
        // The drawn cell is swapped to the end of the shrinking range, so no cell is given out
        // twice. If piece 1 draws index 2, it gets cell 2 and the list becomes 0 1 8 3 4 5 6 7 2
        // with eight left; a draw of 2 for piece 2 then gives cell 8.
        const int draw = engine::Random::instance().rand() % remaining;
        cells[freeCells[draw]] = pieces[piece];
        std::swap(freeCells[draw], freeCells[last]);
        --remaining;
        --last;
    }
    for (int cell = 0; cell < kCells; ++cell)
        cells[cell]->setPosition(homePos[cell]);
    listenOn(board);
    isSolved = false;
    return true;
}

bool JiuGongGameInLevel8Class::judgePassGame() const
{
    // Tags count from 1 and cells from 0: piece 5 is home in cell 4.
    for (int cell = 0; cell < kCells; ++cell)
        if (cells[cell]->getTag() != cell + 1)
            return false;
    return true;
}

void JiuGongGameInLevel8Class::passGameCall()
{
    isSolved = true;
    hideGameCall();
}

void JiuGongGameInLevel8Class::frameCall(engine::Frame* frame)
{
    const auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    if (event->getEvent() == "endShowJiuGong") {
        setTakingTouches(true);
    } else if (event->getEvent() == "endHideJiuGong") {
        closeAndReport([this] {
            if (ZhangYuJiGuanInLevel8ObsControl* cage = owner.get())
                cage->jiuGongGameResultCall(isSolved);
        });
    }
}

void JiuGongGameInLevel8Class::showSelected(int cell, bool shown) const
{
    if (auto* mark = findWidget<engine::Node>(cells[cell], "selectedImag"))
        mark->setVisible(shown);
}

int JiuGongGameInLevel8Class::cellUnder(engine::Touch* touch) const
{
    for (int cell = 0; cell < kCells; ++cell)
        if (drag::touchOnNode(cells[cell], touch))
            return cell;
    return kNoCell;
}

bool JiuGongGameInLevel8Class::onTouchBegan(engine::Touch* touch)
{
    touchedCell = cellUnder(touch);
    return touchedCell != kNoCell;
}

// The first tap picks a piece; the next swaps it with the piece tapped, or drops it when that is the same.
void JiuGongGameInLevel8Class::onTouchEnded(engine::Touch* touch)
{
    const int cell = std::exchange(touchedCell, kNoCell);
    if (cell == kNoCell || !drag::touchOnNode(cells[cell], touch))
        return;
    // Touches stop while the tap is handled; each path that leaves the board in play allows them
    // again, and a solved board keeps them off as it slides out.
    setTakingTouches(false);
    if (firstCell == kNoCell) {
        firstCell = cell;
        showSelected(cell, true);
        setTakingTouches(true);
        return;
    }
    secondCell = cell;
    // The mark belongs to the piece, not to the cell, so it is cleared before the swap below;
    // afterwards this cell would hold the other piece.
    showSelected(firstCell, false);
    const int first = std::exchange(firstCell, kNoCell);
    const int second = std::exchange(secondCell, kNoCell);
    if (second == first) {
        setTakingTouches(true);
        return;
    }
    if (ZhangYuJiGuanInLevel8ObsControl* cage = owner.get())
        cage->playTheSound(kSwapSound);
    std::swap(cells[first], cells[second]);
    cells[first]->setPosition(homePos[first]);
    cells[second]->setPosition(homePos[second]);
    if (judgePassGame())
        passGameCall();
    else
        setTakingTouches(true);
}
