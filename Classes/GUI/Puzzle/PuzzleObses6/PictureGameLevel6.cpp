/*
 * Drives the picture board by the events of its own animations. The end of the opening animation
 * lets touches in, taps then step picStates until they equal targetStates, and both a solved board
 * and the exit button play the hiding animation. Only the end of that animation closes the board
 * and reports to the ice block, with isSolved carrying the outcome across the wait.
 */
#include "GUI/Puzzle/PuzzleObses6/PictureGameLevel6.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/PuzzleObses6/IceBlockInLevel6.h"
#include "Input/Touch.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Timeline.h"

namespace {

// Indexed by state - 1, as states count from 1.
constexpr const char* kStatePictures[] = {"Map/map5/dj2_2_6.png", "Map/map5/dj2_2_7.png", "Map/map5/dj2_2_8.png"};

} // namespace

CorrectImagGameLevel6Class::CorrectImagGameLevel6Class(DownTouchMoveIceInLevel6ObsControl* owner)
    : Creatable(kWindowId, kLayout, "gameBaseNode")
    , owner(owner)
{ }

bool CorrectImagGameLevel6Class::init()
{
    if (!MiniGamePanel::init())
        return false;
    // The board cannot do without this node, while a missing picture or exit button is passed
    // over: its pointer stays null and is tested before use.
    gameNode = findWidget<engine::Node>(layout, "gameNode");
    if (!gameNode)
        return false;
    gameNode->setVisible(false);
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        pictures[picture - 1] = findWidget<engine::ImageView>(gameNode, "gameImag" + std::to_string(picture));
        if (pictures[picture - 1])
            pictures[picture - 1]->setTag(picture);
        changeGameImag(picture, picStates[picture - 1]);
    }
    if (auto* exit = findWidget<engine::Button>(gameNode, "exitBtn"))
        exit->addTouchEventListener(
            [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onExitBtnTouched(sender, event); });
    listenOn(gameNode);
    isSolved = false;
    return true;
}

void CorrectImagGameLevel6Class::showGameCall()
{
    gameNode->setVisible(true);
    playPanel("showAnim", "endShowAnim");
}

void CorrectImagGameLevel6Class::hideGameCall()
{
    playPanel("hideAnim", "endHideAnim");
}

void CorrectImagGameLevel6Class::changeGameImag(int picture, int state)
{
    if (picture < 1 || picture > kPictureCount || state < 1 || state > kStates || !pictures[picture - 1])
        return;
    pictures[picture - 1]->loadTexture(kStatePictures[state - 1]);
}

void CorrectImagGameLevel6Class::frameCall(engine::Frame* frame)
{
    const auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    if (event->getEvent() == "endShowAnim") {
        // Not earlier, so that no picture is turned while the board is still sliding in.
        setTakingTouches(true);
    } else if (event->getEvent() == "endHideAnim") {
        gameNode->setVisible(false);
        closeAndReport([this] {
            // The owner is held weakly, so a block that went away while the board was open gets no
            // report.
            if (DownTouchMoveIceInLevel6ObsControl* block = owner.get()) {
                if (isSolved)
                    block->passIceGameCall();
                else
                    block->exitIceGameCall();
            }
        });
    }
}

void CorrectImagGameLevel6Class::onExitBtnTouched(engine::Widget* /*sender*/, engine::Widget::TouchEventType event)
{
    if (event == engine::Widget::TouchEventType::Began) {
        playSound("button");
    } else if (event == engine::Widget::TouchEventType::Ended) {
        resumeSounds();
        // Touches stop before the board slides out; a tap that still counted could finish the
        // pattern and turn an exit into a pass.
        setTakingTouches(false);
        hideGameCall();
    }
}

int CorrectImagGameLevel6Class::pictureUnder(engine::Touch* touch) const
{
    // Where pictures overlap the lowest number wins; 0 means that none was hit, which is why
    // pictures count from 1.
    for (int picture = 1; picture <= kPictureCount; ++picture)
        if (pictures[picture - 1] && drag::touchOnNode(pictures[picture - 1], touch))
            return picture;
    return 0;
}

bool CorrectImagGameLevel6Class::onTouchBegan(engine::Touch* touch)
{
    touchedPicture = pictureUnder(touch);
    return touchedPicture != 0;
}

// A tap turns a picture to its next drawing; the board is solved when every picture shows its clue's.
void CorrectImagGameLevel6Class::onTouchEnded(engine::Touch* touch)
{
    const int picture = touchedPicture;
    touchedPicture = 0;
    // A tap counts only if the finger lifts over the picture it went down on.
    if (picture == 0 || pictureUnder(touch) != picture)
        return;
    playSound("button");
    // Steps 1 to 2, 2 to 3 and 3 back to 1 (3 % 3 + 1). From 1, 1, 1 the targets 1, 2, 3 take
    // three taps at least: one on the second picture and two on the third.
    picStates[picture - 1] = picStates[picture - 1] % kStates + 1;
    changeGameImag(picture, picStates[picture - 1]);
    if (picStates != targetStates)
        return;
    isSolved = true;
    setTakingTouches(false);
    hideGameCall();
}
