#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Form.h"
#include "Ui/Widget.h"

namespace engine {
class Button;
class PageView;
class Text;
} // namespace engine

// One chapter of the story: its picture once the level's gesture battle is won, else a lock that names the
// level.
class StoryNode : public vuq::Creatable<StoryNode, engine::Widget> {
public:
    static constexpr const char* kLayoutFile = "Story/StoryNode.csb";

    explicit StoryNode(int chapter)
        : chapter(chapter)
    { }

    bool init();
    // The chapter of a level opens with a prop won in the level's gesture battle.
    static bool isUnlocked(int chapter);

private:
    int chapter = 0;
    // A child of the page.
    engine::Node* content = nullptr;
};

// The story viewer over the home screen: the ten chapters, one a page, turned by the arrows or a swipe.
// An opened chapter can be shared on the editions that share.
class StoryForm : public vuq::Creatable<StoryForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_STORY;
    static constexpr int kChapters = 10;
    static constexpr float kArrowUpdateDelay = 0.1f;
    static constexpr int kShareZOrder = 10;
    static constexpr const char* kLockedShareMessage = "Share1";

    StoryForm();

    bool init() override;
    engine::RenderTexture* getPictureRender() override;

    void onLeftButtonClicked();
    void onRightButtonClicked();
    void onRetrunButtonClicked();
    void onShareButtonClicked();

    // The share picture of a chapter (0 to 9) in a language: its number follows "Pass_0" as it is, so the
    // tenth is Pass_010.png.
    static std::string sharePicture(int chapter, int language);

    engine::PageView* getPageView() const { return pages; }
    long currentChapter() const;

private:
    void updateArrows();
    // The chapter's lines of the story under the frame.
    void showStoryLines(long chapter);

    // Children of the layout.
    engine::PageView* pages = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Text* storyLines = nullptr;
};
