/*
 * Runs the story viewer: a page view with one StoryNode for each chapter, arrows beside it and the
 * chapter's lines below. The page index doubles as the chapter number, and StoryNode::isUnlocked
 * decides for the pages, the lines and sharing alike whether a chapter is open. The arrow handlers
 * scroll and set the arrows and lines themselves, while a swipe is followed up by updateArrows
 * after a short delay. Pictures are chosen by a folder prefix for the player's language.
 */
#include "GUI/Menu/StoryForm.h"

#include "Actions/Actions.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/SharePicture.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/PageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kLockHint = "item19";
constexpr const char* kStoryText = "story";
constexpr menu::LanguagePicture kIllustration{
    "Story/ui_chahua_1.png", "english/Story/ui_chahua_1.png", "korean/Story/ui_chahua_1.png"};
// The language folders of the chapter pictures and level names.
constexpr menu::LanguagePicture kFolder{"", "english/", "korean/"};

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

// The folder prefix of the player's language; null outside the three.
const char* folder()
{
    return menu::pictureFor(kFolder, menu::currentLanguage());
}
} // namespace

// The chapter number is used directly as the level's id. Without a player each chapter counts as
// locked.
bool StoryNode::isUnlocked(int chapter)
{
    Player* p = player();
    return p && p->getLevelPropNum(static_cast<ELevelID>(chapter), LEVEL_TYPE_DISPEL) > 0;
}

bool StoryNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    auto* picture = findWidget<engine::ImageView>(content, "Image_bg");
    auto* name = picture ? findWidget<engine::ImageView>(picture, "Image_level") : nullptr;
    if (picture) {
        // The page takes the picture's size and the content moves to its middle: a picture of 600
        // by 400 puts the content at (300, 200).
        setContentSize(picture->getContentSize());
        content->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    bool locked = !isUnlocked(chapter);
    if (auto* lock = findWidget<engine::ImageView>(content, "Image_lock")) {
        lock->setVisible(locked);
        if (locked)
            if (auto* tips = findWidget<engine::Text>(lock, "Text_tips")) {
                ConfigTable texts = ConfigDataCenter::instance()->Text();
                // This takes two lookups: the chapter's row in the pass table gives a key in
                // "passName", and that key's row in the text table gives the level's name. The
                // name then replaces the "X" of the hint.
                std::string level = texts.text(ConfigDataCenter::instance()->pass().text(chapter, "passName"), "text");
                tips->setString(getMessageString(texts.text(kLockHint, "text"), {{"X", FontStyle{level}}}));
            }
    }
    // Outside the three languages there is no prefix, and the pictures of the layout stay as they
    // are. In English, chapter 0 loads "english/Story/Pass_1.png".
    if (const char* prefix = folder()) {
        if (picture)
            picture->loadTexture(std::string(prefix) + "Story/Pass_" + std::to_string(chapter + 1) + ".png");
        if (name)
            name->loadTexture(
                std::string(prefix) + "Select/" + ConfigDataCenter::instance()->pass().text(chapter, "nameImg"));
    }
    return true;
}

StoryForm::StoryForm()
    : Creatable(kWindowId)
{ }

// An unknown language falls back to the folder without a prefix. Chapter 0 in English gives
// "english/Story/Pass_01.png"; the zero sets these files apart from the pages' own "Pass_1.png".
std::string StoryForm::sharePicture(int chapter, int language)
{
    const char* prefix = menu::pictureFor(kFolder, static_cast<EGameFontType>(language));
    return std::string(prefix ? prefix : "") + "Story/Pass_0" + std::to_string(chapter + 1) + ".png";
}

bool StoryForm::init()
{
    if (!Form::init())
        return false;
    // Without a layout the form still opens, with its widget pointers null; the methods below test
    // them for this reason.
    if (!rootNode)
        return true;
    for (const char* name : {"Panel_bg", "Image_1", "Image_2", "Button_left", "Button_right", "Button_retrun",
             "Button_share", "PageView_1"})
        menu::placeAtOwn(widget<engine::Node>(name));
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);

    left = widget<engine::Button>("Button_left");
    right = widget<engine::Button>("Button_right");
    menu::onRelease(left, [this] { onLeftButtonClicked(); });
    menu::onRelease(right, [this] { onRightButtonClicked(); });
    menu::onRelease(
        widget<engine::Button>("Button_retrun"), [this] { onRetrunButtonClicked(); }, menu::Acting::Once);
    auto* share = widget<engine::Button>("Button_share");
    menu::onRelease(share, [this] { onShareButtonClicked(); });
    // The viewer starts at chapter 0, which has nothing to its left.
    if (left)
        left->setVisible(false);
    if (share)
        share->setVisible(menu::sharesPictures(SDKMgr::instance()->getPlatfrom()));

    pages = widget<engine::PageView>("PageView_1");
    if (pages) {
        // A swipe has turned the page by the time the arrows look.
        pages->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType event) {
            if (event == engine::Widget::TouchEventType::Ended)
                runAction(
                    engine::sequence(engine::delayTime(kArrowUpdateDelay), engine::call([this] { updateArrows(); })));
        });
        // Pages must be added in chapter order, as currentChapter returns the page index and the
        // rest of the form reads it as a chapter.
        for (int chapter = 0; chapter < kChapters; ++chapter)
            if (StoryNode* page = StoryNode::createInst(chapter))
                pages->addPage(page);
    }
    menu::loadForLanguage(widget<engine::ImageView>("Image_2"), kIllustration);
    storyLines = widget<engine::Text>("Text_story");
    // Must follow the lookup of the text widget, since showStoryLines does nothing while that is
    // null.
    showStoryLines(0);
    return true;
}

long StoryForm::currentChapter() const
{
    return pages ? pages->getCurrentPageIndex() : 0;
}

void StoryForm::onLeftButtonClicked()
{
    // The index is read once, before scrolling, and the target is worked out from it, so the lines
    // and arrows do not depend on when the page view updates its index.
    long p = currentChapter();
    if (!pages || p <= 0)
        return;
    pages->scrollToPage(p - 1);
    showStoryLines(p - 1);
    if (left && p - 1 == 0)
        left->setVisible(false);
    if (right)
        right->setVisible(true);
}

void StoryForm::onRightButtonClicked()
{
    long p = currentChapter();
    if (!pages || p >= kChapters - 1)
        return;
    pages->scrollToPage(p + 1);
    showStoryLines(p + 1);
    // With ten chapters this holds at p = 8: the viewer is moving to chapter 9, the last, so the
    // right arrow goes.
    if (right && p == kChapters - 2)
        right->setVisible(false);
    if (left)
        left->setVisible(true);
}

// Sets both arrows afresh from the page now shown, as a swipe may have gone either way or not
// turned the page at all. An index outside 0 to 9 leaves arrows and lines unchanged.
void StoryForm::updateArrows()
{
    long p = currentChapter();
    if (p < 0 || p >= kChapters)
        return;
    if (left)
        left->setVisible(p > 0);
    if (right)
        right->setVisible(p < kChapters - 1);
    showStoryLines(p);
}

// A chapter tells its lines only once it is open: a locked one keeps its story under the lock.
void StoryForm::showStoryLines(long chapter)
{
    if (!storyLines)
        return;
    bool open = StoryNode::isUnlocked(static_cast<int>(chapter));
    // Table rows count from 1, so chapter 0 reads "story1". A locked chapter clears the text,
    // which would otherwise keep the lines of the chapter shown before.
    storyLines->setString(open
            ? ConfigDataCenter::instance()->Text().text(kStoryText + std::to_string(chapter + 1), "text")
            : std::string());
    // The paper strip under the lines goes with them.
    if (auto* strip = widget<engine::Panel>("Panel_bg"))
        strip->setVisible(open);
}

void StoryForm::onRetrunButtonClicked()
{
    // The parent may hold the last reference to the form, so no member should be used after this
    // call.
    removeFromParent();
}

void StoryForm::onShareButtonClicked()
{
    // The lock is checked at the press, for the chapter then on show; the button itself stays
    // visible on locked chapters.
    if (!StoryNode::isUnlocked(static_cast<int>(currentChapter()))) {
        showMessageBoxID(kLockedShareMessage);
        return;
    }
    if (Form* share = UIFactory::instance()->showShareForm(this))
        addChild(share, kShareZOrder);
}

engine::RenderTexture* StoryForm::getPictureRender()
{
    return menu::renderSharePicture(
        this, sharePicture(static_cast<int>(currentChapter()), menu::currentLanguage()), menu::PictureFit::AsDrawn);
}
