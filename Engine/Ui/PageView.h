#pragma once

#include "Ui/ScrollView.h"

#include <vector>

namespace engine {

// Pages side by side, one view wide each, turned by a swipe or by code. A release after a drag of more
// than a fifth of the width, or a quick flick, turns one page; the current page index changes on the
// release and the turning event (0) fires when the page has slid into place.
class PageView : public ScrollView {
public:
    enum class EventType { Turning = 0 };
    using PageCallback = std::function<void(Widget*, EventType)>;

    static constexpr float kTurnShare = 0.2f;
    static constexpr float kFlickSpeed = 600; // Units a second.
    static constexpr float kTurnSeconds = 0.3f;

    PageView();
    static PageView* create() { return make<PageView>(); }

    void addPage(Widget* page);
    const std::vector<Widget*>& getPages() const { return pages; }
    Widget* getPage(size_t index) const { return index < pages.size() ? pages[index] : nullptr; }

    long getCurrentPageIndex() const { return current; }
    // Shows a page at once, without the turning event.
    void setCurrentPageIndex(long index);
    // Slides to a page; the turning event fires on arrival.
    void scrollToPage(long index);

    using ScrollView::addEventListener;
    void addEventListener(PageCallback callback) { pageCallback = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    void handleRelease(Touch* touch) override;
    void onAutoScrollEnded() override;
    void onInnerChildrenChanged() override;
    Widget* createCloneInstance() const override { return PageView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    void layoutPages();
    long clampIndex(long index) const;

    std::vector<Widget*> pages;
    long current = 0;
    bool turning = false;
    PageCallback pageCallback;
};

} // namespace engine
