#include "GUI/Puzzle/PuzzleObses8/NineGridGameLevel8.h"

#include "Common/VuqLayout.h"
#include "Core/Clock.h"
#include "Core/Director.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Timeline.h"

#include <utility>

JiuGongGameInLevel8Class::JiuGongGameInLevel8Class(ZhangYuJiGuanInLevel8ObsControl* owner)
    : Creatable(kWindowId)
    , owner(owner)
{ }

JiuGongGameInLevel8Class::~JiuGongGameInLevel8Class()
{
    if (touchListener)
        engine::Director::instance().getEventDispatcher().removeEventListener(touchListener.get());
}

bool JiuGongGameInLevel8Class::init()
{
    if (!Form::init())
        return false;
    layout = engine::loadLayout(kLayout);
    if (!layout)
        return false;
    addChild(layout);
    if (auto* blocker = findWidget<engine::Node>(layout, "stopTouchLayer"))
        VuqLayout::setRelativePos(blocker, {0, 0}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    auto* base = findWidget<engine::Node>(layout, "jiuGongBaseNode");
    if (base)
        VuqLayout::setRelativePos(base, base->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    timeline = engine::loadTimeline(kLayout);
    if (timeline) {
        timeline->setFrameEventCallFunc([this](engine::Frame* frame) { frameCall(frame); });
        layout->runAction(timeline.get());
    }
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
        const int draw = engine::Random::instance().rand() % remaining;
        cells[freeCells[draw]] = pieces[piece];
        std::swap(freeCells[draw], freeCells[last]);
        --remaining;
        --last;
    }
    for (int cell = 0; cell < kCells; ++cell)
        cells[cell]->setPosition(homePos[cell]);
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    // On the board, which draws above the panel's blocker, so the blocker does not take the pieces' taps first.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touchListener.get(), board);
    touchListener->setEnabled(false);
    isSolved = false;
    return true;
}

bool JiuGongGameInLevel8Class::isTakingTouches() const
{
    return touchListener && touchListener->isEnabled();
}

void JiuGongGameInLevel8Class::showGameCall()
{
    if (timeline)
        timeline->play("showAnim", false);
}

void JiuGongGameInLevel8Class::hideGameCall()
{
    if (timeline)
        timeline->play("hideAnim", false);
}

bool JiuGongGameInLevel8Class::judgePassGame() const
{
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
        touchListener->setEnabled(true);
    } else if (event->getEvent() == "endHideJiuGong") {
        if (reported)
            return;
        reported = true;
        // The panel goes with this call: its owner may open the next one at once.
        engine::RefPtr<JiuGongGameInLevel8Class> keep(this);
        removeFromParentAndCleanup(true);
        if (ZhangYuJiGuanInLevel8ObsControl* cage = owner.get())
            cage->jiuGongGameResultCall(isSolved);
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

void JiuGongGameInLevel8Class::onTouchMoved(engine::Touch* /*touch*/)
{ }

// The first tap picks a piece; the next swaps it with the piece tapped, or drops it when that is the same.
void JiuGongGameInLevel8Class::onTouchEnded(engine::Touch* touch)
{
    const int cell = std::exchange(touchedCell, kNoCell);
    if (cell == kNoCell || !drag::touchOnNode(cells[cell], touch))
        return;
    touchListener->setEnabled(false);
    if (firstCell == kNoCell) {
        firstCell = cell;
        showSelected(cell, true);
        touchListener->setEnabled(true);
        return;
    }
    secondCell = cell;
    showSelected(firstCell, false);
    const int first = std::exchange(firstCell, kNoCell);
    const int second = std::exchange(secondCell, kNoCell);
    if (second == first) {
        touchListener->setEnabled(true);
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
        touchListener->setEnabled(true);
}
