/*
 * Builds the diary as a page view in which index 0 is the front cover, indices 1 to the total are
 * the diary's pages and the index after them is the back cover. Each page node settles its look
 * once, when it is made, from the player's chips and looked pages. The form jumps to its opening
 * page shortly after init, adjusts arrows, numbers and share button on each update, and writes the
 * reading position back to the player when it is left through the return button.
 */
#include "GUI/Menu/BooksForm.h"

#include "Actions/Actions.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/SharePicture.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Io/FileUtils.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/PageView.h"
#include "Ui/Text.h"

namespace {
constexpr menu::LanguagePicture kTitle{
    "Books/biaoti.png", "english/Books/yingwen_biaoti.png", "korean/Books/biaoti.png"};
constexpr menu::LanguagePicture kLockedPicture{
    "Books/zhongwenweijiesuo.png", "english/Books/yingwenweijiesuo.png", "korean/Books/yingwenweijiesuo.png"};
// Folder prefixes rather than whole pictures; the first language has none because its pictures lie
// at the root.
constexpr menu::LanguagePicture kFolder{"", "english/", "korean/"};

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

int chips()
{
    Player* p = player();
    return p ? p->getGameChip() : 0;
}

void show(engine::Node* node, bool on)
{
    if (node)
        node->setVisible(on);
}
} // namespace

bool BooksNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    auto* picture = findWidget<engine::ImageView>(content, "Image_bg");
    if (picture) {
        setContentSize(picture->getContentSize());
        content->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    Player* p = player();
    int total = p ? p->getTotalBookPages() : 0;
    int looked = p ? p->getLookedPages() : 0;
    // number counts from 1 with the front cover, so k is both the page's index in the view and its
    // diary number: number 4 is diary page 3.
    int k = number - 1;
    auto* writing = findWidget<engine::ImageView>(content, "Image_bgzi");
    auto* lock = findWidget<engine::ImageView>(content, "Image_lock");
    auto* lockPicture = lock ? findWidget<engine::ImageView>(lock, "Image_1") : nullptr;
    auto* fresh = findWidget<engine::ImageView>(content, "NewImg");
    // A page not yet opened shows its drawing faintly through the veil, never its lines.
    bool locked = chips() < k;
    // A page needs as many chips as its number: with 3 chips pages 1 to 3 are open and page 4 is
    // locked.
    show(lock, locked);
    show(writing, !locked);
    // Goes by the looked count alone: with 2 pages looked at, the mark is on from page 3 onwards.
    show(fresh, looked < k);

    bool front = number == 1;
    // With 20 diary pages the back cover is number 22, index 21 in the view.
    bool back = number == total + 2;
    if (front || back) {
        if (picture)
            picture->loadTexture(kCover);
        // The covers override the states set above: neither has writing or a new mark, and the
        // back cover alone keeps the lock layer, without its picture.
        show(writing, false);
        show(lockPicture, false);
        show(fresh, false);
        show(lock, back);
        if (back) {
            // The dialogue face where the resources carry it, else the game's own font.
            const std::string font = engine::FileUtils::instance().isFileExist(kBackCoverFont)
                ? kBackCoverFont
                : engine::Text::getDefaultFont();
            engine::Text* words = engine::Text::create(
                ConfigDataCenter::instance()->Text().text(kBackCoverText, "text"), font, kBackCoverFontSize);
            if (words) {
                words->setAnchorPoint({0.5f, 0.5f});
                words->setPosition(getContentSize().width / 2, getContentSize().height * kBackCoverTextHeight);
                addChild(words);
            }
        }
        return true;
    }
    if (picture)
        picture->loadTexture("Books/riji_" + std::to_string(k) + ".png");
    if (const char* prefix = menu::pictureFor(kFolder, menu::currentLanguage())) {
        if (writing)
            writing->loadTexture(std::string(prefix) + "Books/rijizi_" + std::to_string(k) + ".png");
        menu::loadForLanguage(lockPicture, kLockedPicture);
    }
    return true;
}

BooksForm::BooksForm()
    : Creatable(kWindowId)
{ }

std::string BooksForm::sharePicture(int page, int language)
{
    if (page == 0)
        return BooksNode::kCover;
    // Page 3 in English gives "english/Books/riji_3.png"; a language without a prefix falls back
    // to the plain folder.
    const char* prefix = menu::pictureFor(kFolder, static_cast<EGameFontType>(language));
    return std::string(prefix ? prefix : "") + "Books/riji_" + std::to_string(page) + ".png";
}

bool BooksForm::init()
{
    if (!Form::init())
        return false;
    // Without a layout the form still counts as made; the page view stays null, and the methods
    // that use it check for that.
    if (!rootNode)
        return true;
    for (const char* name :
        {"Panel_bg", "Image_2", "Button_left", "Button_right", "Button_retrun", "Button_share", "PageView_1"})
        menu::placeAtOwn(widget<engine::Node>(name));
    menu::stretchToScreen(widget<engine::ImageView>("Image_bg"), VUQ_ALIGN_CENTER);

    left = widget<engine::Button>("Button_left");
    right = widget<engine::Button>("Button_right");
    share = widget<engine::Button>("Button_share");
    menu::onRelease(left, [this] { onLeftButtonClicked(); });
    menu::onRelease(right, [this] { onRightButtonClicked(); });
    menu::onRelease(
        widget<engine::Button>("Button_retrun"), [this] { onRetrunButtonClicked(); }, menu::Acting::Once);
    menu::onRelease(share, [this] { onShareButtonClicked(); });
    show(left, false);

    pageNumber = widget<engine::LabelWidget>("NowText");
    pageTotal = widget<engine::LabelWidget>("TotalText");
    numberStrip = widget<engine::Node>("Panel_bg");
    Player* p = player();
    totalPages = p ? p->getTotalBookPages() : 0;
    if (pageTotal)
        pageTotal->setString("/" + std::to_string(totalPages));
    pages = widget<engine::PageView>("PageView_1");
    // The two extra pages are the covers. They go in by rising number, which is what makes a
    // page's index equal its diary number.
    if (pages)
        for (int n = 1; n <= totalPages + 2; ++n)
            if (BooksNode* page = BooksNode::createInst(n))
                pages->addPage(page);
    menu::loadForLanguage(widget<engine::ImageView>("Image_2"), kTitle);

    scheduleUpdate();
    // The jump runs as an action after init has returned, not while the form is still being built.
    runAction(engine::sequence(engine::delayTime(kTurnDelay), engine::call([this] { InitScollToPage(); })));
    return true;
}

long BooksForm::currentPage() const
{
    return pages ? pages->getCurrentPageIndex() : 0;
}

void BooksForm::InitScollToPage()
{
    Player* p = player();
    if (!p || !pages)
        return;
    int owned = p->getGameChip();
    int looked = p->getLookedPages();
    // With 2 pages looked at and 5 owned it opens on page 3 and counts that page as looked at
    // straight away. With nothing new it returns to the stored page, unless that is negative.
    if (looked < owned) {
        pages->setCurrentPageIndex(looked + 1);
        p->setShowPages(looked + 1);
        p->setLookedPages(looked + 1);
    } else if (p->getShowPages() >= 0) {
        pages->setCurrentPageIndex(p->getShowPages());
    }
}

void BooksForm::update(float)
{
    long p = currentPage();
    // The covers carry no page number, so the number, the total and the strip go away together.
    bool cover = p == 0 || p == totalPages + 1;
    show(pageNumber, !cover);
    show(pageTotal, !cover);
    show(numberStrip, !cover);
    if (p == 0)
        show(left, false);
    else if (p == totalPages + 1)
        show(right, false);
    else {
        show(left, true);
        show(right, true);
    }
    // The share button needs an edition that shares pictures and a page already opened; the front
    // cover, index 0, needs no chip.
    show(share, menu::sharesPictures(SDKMgr::instance()->getPlatfrom()) && chips() >= p);
    if (pageNumber)
        pageNumber->setString(std::to_string(p));
}

void BooksForm::onLeftButtonClicked()
{
    long p = currentPage();
    // currentPage gives 0 when there is no page view, so this also stops at the front cover.
    if (!pages || p <= 0)
        return;
    pages->scrollToPage(p - 1);
    // update only hides the right arrow on the back cover and does not bring it back on index 0,
    // so it is shown here.
    show(right, true);
}

void BooksForm::onRightButtonClicked()
{
    long p = currentPage();
    // The last index is the total plus 1: with 20 pages nothing lies beyond 21.
    if (!pages || p + 1 >= totalPages + 2)
        return;
    show(left, true);
    pages->scrollToPage(p + 1);
}

void BooksForm::onRetrunButtonClicked()
{
    // The local variable hides the helper of the same name, even in its own initialiser, so the
    // global qualifier is needed.
    if (Player* player = ::player()) {
        int owned = player->getGameChip();
        int looked = player->getLookedPages();
        int p = static_cast<int>(currentPage());
        // Leaving counts all owned pages as looked at, even those not turned to: with 3 looked at,
        // 5 owned and page 4 open, the count becomes 5 and the diary reopens on page 5.
        if (looked < owned) {
            player->setLookedPages(p > owned ? p : owned);
            player->setShowPages(owned);
        } else {
            // With 20 pages and 5 owned, leaving on page 3 stores 3, leaving on locked page 8
            // keeps the stored page, and leaving on the back cover, index 21, stores 0, the front
            // cover.
            if (p <= owned)
                player->setShowPages(p);
            if (p == totalPages + 1)
                player->setShowPages(0);
        }
    }
    // The home screen compares looked pages with chips, so it is refreshed after the counts above
    // are stored. Removal comes last because it may release this form.
    if (auto* home = UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME))
        home->refreshChip();
    removeFromParent();
}

void BooksForm::onShareButtonClicked()
{
    // Checked again at the press, since the button's visibility dates from the last update and the
    // page may have changed since.
    if (chips() < currentPage()) {
        showMessageBoxID(kLockedShareMessage);
        return;
    }
    if (Form* form = UIFactory::instance()->showShareForm(this))
        addChild(form, kShareZOrder);
}

engine::RenderTexture* BooksForm::getPictureRender()
{
    return menu::renderSharePicture(this, sharePicture(static_cast<int>(currentPage()), menu::currentLanguage()),
        menu::PictureFit::StretchToWindow);
}
