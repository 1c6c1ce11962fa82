/*
 * Drives a dialog through its layout's timeline. openWith starts the show animation, close starts
 * the hide animation, and the frame events "endShow" and "endHide" report back through
 * onFrameEvent to lift the blocker or to begin removal.
 */
#include "GUI/Menu/TimelineDialog.h"

#include "Actions/Actions.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Widget.h"

engine::Node* TimelineDialog::addOwnLayout(const std::string& file)
{
    engine::LayoutRoot* content = engine::loadLayout(file);
    if (content)
        addChild(content);
    return content;
}

bool TimelineDialog::openWith(engine::Node* content, const std::string& file, Opening how)
{
    if (!content)
        return false;
    opening = how;
    blocker = findWidget<engine::Widget>(content, kBlockerName);
    menu::stretchToScreen(blocker, VUQ_ALIGN_BOTTOM_LEFT);
    setBlocking(opening == Opening::Blocked);

    timeline = engine::loadTimeline(file);
    if (!timeline)
        return false;
    content->runAction(timeline.get());
    // Attached before the first animation plays, so that none of its events is missed.
    timeline->setFrameEventCallFunc([this](engine::Frame* frame) { onFrameEvent(frame); });
    playOnce(kShowAnim);
    return true;
}

void TimelineDialog::playOnce(const std::string& animation)
{
    if (timeline)
        timeline->play(animation, false);
}

void TimelineDialog::close()
{
    setBlocking(true);
    if (timeline && timeline->hasAnimation(kHideAnim)) {
        playOnce(kHideAnim);
        return;
    }
    // A dialog whose layout gives no hide animation (the loader has said why) still goes, so that it never
    // keeps the screen blocked.
    hidden();
}

void TimelineDialog::hidden()
{
    // onHidden runs at once, beforeRemoval only after the delay. The delayed call runs as an
    // action of the dialog itself, and removeFromParent comes last because it may destroy the
    // dialog.
    onHidden();
    runAction(engine::sequence(engine::delayTime(kRemovalDelay), engine::call([this] {
        beforeRemoval();
        removeFromParent();
    })));
}

void TimelineDialog::setBlocking(bool on)
{
    if (blocker)
        blocker->setVisible(on);
}

void TimelineDialog::onFrameEvent(engine::Frame* frame)
{
    // Frames that carry no event name are ignored.
    auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    const std::string& name = event->getEvent();
    if (name == kEndShow) {
        if (opening == Opening::Blocked)
            setBlocking(false);
    } else if (name == kEndHide) {
        hidden();
    } else {
        onTimelineEvent(name);
    }
}
