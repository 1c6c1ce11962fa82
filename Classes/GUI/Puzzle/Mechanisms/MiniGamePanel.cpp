/*
 * Builds a mini-game window from a layout and routes its frame events and board touches to virtual
 * methods. init fills the layout and timeline that playPanel works with. listenOn creates the
 * touch listener switched off, and setTakingTouches then turns it on and off. closeAndReport takes
 * the panel away and calls the owner's callback once.
 */
#include "GUI/Puzzle/Mechanisms/MiniGamePanel.h"

#include "Common/SoundManage.h"
#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Timeline.h"

MiniGamePanel::MiniGamePanel(WINDOW_ID id, std::string layoutFile, std::string baseNodeName)
    : Form(id)
    , layoutFile(std::move(layoutFile))
    , baseNodeName(std::move(baseNodeName))
{ }

MiniGamePanel::~MiniGamePanel()
{
    // The listener's callbacks capture this panel, so it must leave the dispatcher before the
    // panel is gone.
    if (touchListener)
        engine::Director::instance().getEventDispatcher().removeEventListener(touchListener.get());
}

bool MiniGamePanel::init()
{
    if (!Form::init())
        return false;
    layout = engine::loadLayout(layoutFile);
    if (!layout)
        return false;
    addChild(layout);
    timeline = engine::loadTimeline(layoutFile);
    // A layout without a timeline still makes a usable panel; playPanel then delivers the end
    // event itself.
    if (timeline) {
        timeline->setFrameEventCallFunc([this](engine::Frame* frame) { frameCall(frame); });
        layout->runAction(timeline.get());
    }
    if (auto* blocker = findWidget<engine::Node>(layout, "stopTouchLayer"))
        VuqLayout::setRelativePos(blocker, {0, 0}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    if (auto* base = findWidget<engine::Node>(layout, baseNodeName))
        VuqLayout::setRelativePos(base, base->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    return true;
}

void MiniGamePanel::listenOn(engine::Node* board)
{
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touchListener.get(), board);
    touchListener->setEnabled(false);
}

bool MiniGamePanel::isTakingTouches() const
{
    // Before listenOn has run there is no listener, and the answer is false.
    return touchListener && touchListener->isEnabled();
}

void MiniGamePanel::setTakingTouches(bool on)
{
    if (touchListener)
        touchListener->setEnabled(on);
}

void MiniGamePanel::playPanel(const std::string& animation, const std::string& endEvent)
{
    if (carriesEvent(timeline.get(), animation, endEvent)) {
        timeline->play(animation, false);
        return;
    }
    engine::logResourceError(
        "panel layout \"" + layoutFile + "\"", "has no animation \"" + animation + "\" ending in \"" + endEvent + "\"");
    // This frame lives on the stack, so a frameCall override must not keep its pointer after it
    // returns.
    engine::EventFrame end(0, layout, endEvent);
    frameCall(&end);
}

void MiniGamePanel::closeAndReport(const std::function<void()>& report)
{
    if (reported)
        return;
    // Set before the removal and the report, so that a nested call from either returns at once.
    reported = true;
    // Removal may drop the last reference to the panel; this one keeps it alive until the report
    // has returned.
    engine::RefPtr<MiniGamePanel> keep(this);
    removeFromParentAndCleanup(true);
    if (report)
        report();
}

void MiniGamePanel::playSound(const std::string& name)
{
    SoundManage::instance()->playSound(name);
}

void MiniGamePanel::resumeSounds()
{
    SoundManage::instance()->resumeSound();
}
