#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Form.h"
#include "Ui/Widget.h"

namespace engine {
class Button;
class LabelWidget;
class PageView;
} // namespace engine

// One page of the diary, between two covers: page 1 is the front cover, the last the back cover, the rest
// the diary's pages, each opened by one more chip.
class BooksNode : public vuq::Creatable<BooksNode, engine::Widget> {
public:
    static constexpr const char* kLayoutFile = "Books/BooksNode.csb";
    static constexpr const char* kCover = "Books/fengpi.png";
    static constexpr const char* kBackCoverText = "item35";
    static constexpr const char* kBackCoverFont = "res/Dialogue/FZYTK.TTF";
    static constexpr float kBackCoverFontSize = 30;
    static constexpr float kBackCoverTextHeight = 0.3f;

    explicit BooksNode(int number)
        : number(number)
    { }

    bool init();

private:
    int number = 1;
    // A child of the page.
    engine::Node* content = nullptr;
};

// The diary over the home screen. It opens on the first page not yet looked at, or where the player left
// it, and on leaving counts the pages looked at, which stops the home screen's diary button pulsing.
class BooksForm : public vuq::Creatable<BooksForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_BOOKS;
    static constexpr float kTurnDelay = 0.001f;
    static constexpr int kShareZOrder = 10;
    static constexpr const char* kLockedShareMessage = "Share1";

    BooksForm();

    bool init() override;
    void update(float dt) override;
    engine::RenderTexture* getPictureRender() override;

    void InitScollToPage();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    void onRetrunButtonClicked();
    void onShareButtonClicked();

    // The share picture of a page index: the cover, or the drawing of a diary page with its writing.
    static std::string sharePicture(int page, int language);

    engine::PageView* getPageView() const { return pages; }
    long currentPage() const;

private:
    // Children of the layout.
    engine::PageView* pages = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Button* share = nullptr;
    engine::LabelWidget* pageNumber = nullptr;
    engine::LabelWidget* pageTotal = nullptr;
    // The paper strip under the page number, shown with it.
    engine::Node* numberStrip = nullptr;
    int totalPages = 0;
};
