/*
 * Lays pages out in a row inside the scroll view's container and shows one by moving the container
 * to minus the page index times the view width. A drag's release picks a target and slides there
 * through scrollToPage. The turning flag marks such slides, so onAutoScrollEnded can tell them
 * from other scrolling.
 */
#include "Ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

PageView::PageView()
{
    setDirection(Direction::Horizontal);
    setInertiaScrollEnabled(false);
}

void PageView::addPage(Widget* page)
{
    if (insertOrdered(pages, page, pages.size()))
        layoutPages();
}

void PageView::onInnerChildrenChanged()
{
    syncOrdered(pages);
    layoutPages();
}

long PageView::clampIndex(long index) const
{
    // With no pages the upper limit would be -1, below the lower one, which std::clamp does not
    // allow.
    return pages.empty() ? 0 : std::clamp(index, 0L, static_cast<long>(pages.size()) - 1);
}

void PageView::layoutPages()
{
    const Size& view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(std::max<size_t>(pages.size(), 1)), view.height});
    for (size_t i = 0; i < pages.size(); ++i) {
        Rect box = pages[i]->getBoundingBox();
        pages[i]->setPosition(pages[i]->getPosition() - box.origin + Vec2{view.width * static_cast<float>(i), 0});
    }
    current = clampIndex(current);
    // A drag or slide under way is left alone; otherwise the container snaps to the current page,
    // for instance x = -640 for page 2 at a width of 320.
    if (!isScrolling())
        setInnerContainerPosition({-view.width * static_cast<float>(current), 0});
}

void PageView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::setCurrentPageIndex(long index)
{
    current = clampIndex(index);
    // Cleared before stopping, so an interrupted slide cannot report a turn.
    turning = false;
    stopAutoScroll();
    setInnerContainerPosition({-getContentSize().width * static_cast<float>(current), 0});
}

void PageView::scrollToPage(long index)
{
    current = clampIndex(index);
    turning = true;
    scrollTo({-getContentSize().width * static_cast<float>(current), 0}, kTurnSeconds);
}

void PageView::handleRelease(Touch* touch)
{
    // Read before the base class handles the release, which may end the drag.
    bool dragged = isDragging();
    ScrollView::handleRelease(touch);
    if (!dragged)
        return;
    float width = getContentSize().width;
    float dx = getDragDistance().x;
    float speed = releaseVelocity().x;
    long target = current;
    // A flick counts only in the direction of the drag. At a width of 300, dx = -70 turns forward
    // by distance and dx = -20 at speed -700 by speed, while dx = -20 at speed -100 slides back.
    // scrollToPage clamps the target at both ends.
    if (dx < -width * kTurnShare || (dx < 0 && speed < -kFlickSpeed))
        target = current + 1;
    else if (dx > width * kTurnShare || (dx > 0 && speed > kFlickSpeed))
        target = current - 1;
    scrollToPage(target);
}

void PageView::onAutoScrollEnded()
{
    if (!turning)
        return;
    // Cleared before the callback, which may itself start another slide.
    turning = false;
    if (!pageCallback)
        return;
    RefPtr<Widget> hold(this);
    PageCallback callback = pageCallback;
    callback(this, EventType::Turning);
}

void PageView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (auto* view = dynamic_cast<const PageView*>(model)) {
        pageCallback = view->pageCallback;
        current = view->current;
    }
}

void PageView::copyClonedWidgetChildren(const Widget* model)
{
    if (auto* view = dynamic_cast<const PageView*>(model)) {
        long keep = view->current;
        for (Widget* page : view->pages)
            addPage(page->clone());
        // Adding the first page clamps current to 0, so the model's index is set again once all
        // pages exist.
        setCurrentPageIndex(keep);
    }
}

} // namespace engine
