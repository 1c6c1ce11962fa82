/*
 * Builds a card of working widgets, section by section, at fixed places measured from the card's
 * lower left corner. The button and the bar are required and decide whether building succeeds.
 * Some sections go on moving afterwards: the button's listener and the bar's scheduled step reach
 * their texts through members, so those texts are made before the callbacks are registered. The
 * strip and the pages scroll by themselves once built.
 */
#include "Workshop.h"

#include "Palette.h"

#include "Render/Label.h"
#include "Render/Sprite.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/ListView.h"
#include "Ui/LoadingBar.h"
#include "Ui/PageView.h"
#include "Ui/ScrollView.h"
#include "Ui/Text.h"

#include <array>
#include <cmath>
#include <string>

namespace showcase {

using namespace engine;

namespace {
// Every position below is chosen for this size; a change here does not move the sections.
constexpr Size kCard{336, 520};

// The shared style for texts on the card: the common font in an opaque colour. The caller still
// has to place the result and add it to a parent.
Text* text(const std::string& words, float size, Color3B colour)
{
    Text* t = Text::create(words, kFont, size);
    t->setTextColor(opaque(colour));
    return t;
}
} // namespace

Workshop* Workshop::create()
{
    auto* workshop = make<Workshop>();
    return workshop->build() ? workshop : nullptr;
}

// The background goes in at order -1, beneath the sections. If its picture is missing, nothing
// else is built.
bool Workshop::build()
{
    setContentSize(kCard);
    // The card itself: one small picture nine-sliced to the whole size.
    ImageView* card = ImageView::create("Ui/card.png");
    if (!card)
        return false;
    card->setScale9Enabled(true);
    // The outer 28 units on each side keep their shape while the middle stretches, so the corners
    // do not distort.
    card->setCapInsets({28, 28, 28, 28});
    card->setContentSize(kCard);
    card->setPosition({kCard.width / 2, kCard.height / 2});
    addChild(card, -1);

    addHeader();
    addButton();
    addBar();
    addChips();
    addList();
    addPages();
    // addButton and addBar leave their member null on failure, and that is how it is noticed here.
    // The list can be left out without failing the card.
    return button && bar;
}

void Workshop::addHeader()
{
    Text* header = text("小工坊 · Workshop · 공방", 22, kInk);
    header->setPosition({kCard.width / 2, 484});
    addChild(header);
}

void Workshop::addButton()
{
    button = Button::create("Ui/button.png", "Ui/button_p.png");
    if (!button)
        return;
    button->setScale9Enabled(true);
    button->setCapInsets({16, 16, 16, 16});
    button->setContentSize({140, 52});
    button->setPosition({92, 424});
    button->setTitleFontName(kFont);
    button->setTitleText("按 · Press");
    button->setTitleFontSize(20);
    button->setTitleColor(kCream);
    button->setPressedActionEnabled(true);
    addChild(button);

    pressedText = text("Not pressed yet", 17, kInk);
    pressedText->setPosition({248, 424});
    addChild(pressedText);
    // The listener captures this and writes to pressedText, which therefore has to live as long as
    // the button can be clicked.
    button->addClickEventListener([this](Widget*) {
        ++presses;
        pressedText->setString("Pressed ×" + std::to_string(presses));
        pressedText->setTextColor(opaque(kTeal));
    });
}

void Workshop::addBar()
{
    // The groove is added before the bar and so lies under it. Both are centred on (130, 362); 224
    // by 26 around 212 by 14 leaves a rim of 6 on every side. A missing groove is skipped, as the
    // bar works without it.
    if (ImageView* groove = ImageView::create("Ui/track.png")) {
        groove->setScale9Enabled(true);
        groove->setCapInsets({10, 10, 10, 10});
        groove->setContentSize({224, 26});
        groove->setPosition({130, 362});
        addChild(groove);
    }

    bar = LoadingBar::create("Ui/bar.png", 20);
    if (!bar)
        return;
    bar->setScale9Enabled(true);
    bar->setCapInsets({4, 4, 4, 4});
    bar->setContentSize({212, 14});
    bar->setPosition({130, 362});
    addChild(bar);

    percent = Label::createWithBMFont("Digits/digits.fnt", "20%");
    percent->setPosition({290, 362});
    addChild(percent);
    // The bar fills over four seconds and starts again; the number follows it.
    schedule(
        [this](float dt) {
            // 25 percent a second gives four seconds for a full pass. The first begins at 20 and
            // so takes 3.2 seconds.
            float next = bar->getPercent() + dt * 25;
            // Past 100 the bar restarts at 0 and the excess is dropped: 99.8 plus 0.4 gives 0, not
            // 0.2. Exactly 100 is still shown.
            bar->setPercent(next > 100 ? 0 : next);
            // The number is read back from the bar, so the two agree after a restart too; 41.6 is
            // shown as "42%".
            percent->setString(std::to_string(static_cast<int>(std::lround(bar->getPercent()))) + "%");
        },
        "fill");
}

void Workshop::addChips()
{
    ScrollView* strip = ScrollView::create();
    strip->setDirection(ScrollView::Direction::Horizontal);
    strip->setContentSize({300, 62});
    strip->setPosition({18, 284});
    strip->setBackGroundImage("Ui/track.png");
    strip->setBackGroundImageScale9Enabled(true);
    strip->setBackGroundImageCapInsets({10, 10, 10, 10});
    constexpr int kChips = 8;
    // Eight chips at a spacing of 64, plus 8, make the inner width 520 against a window of 300, so
    // there is something to scroll.
    strip->setInnerContainerSize({kChips * 64.f + 8, 62});
    static constexpr std::array<const char*, kChips - 1> kTitles = {"春", "夏", "秋", "冬", "봄", "Sun", "Rain"};
    Button* first = nullptr;
    for (int i = 0; i < kChips - 1; ++i) {
        Button* chip = Button::create("Ui/chip.png");
        chip->setTitleFontName(kFont);
        chip->setTitleText(kTitles[static_cast<size_t>(i)]);
        chip->setTitleFontSize(18);
        chip->setTitleColor(kCream);
        // The centres run 36, 100, 164 and on to 420; the cloned chip takes the eighth place at
        // 484.
        chip->setPosition({36 + i * 64.f, 31});
        chip->setPressedActionEnabled(true);
        strip->addChild(chip);
        // Keeps the first chip made, as the source for the clone below.
        first = first ? first : chip;
    }
    // The last chip is the first one cloned, title and all, then renamed.
    auto* copy = static_cast<Button*>(first->clone());
    copy->setTitleText("Snow");
    copy->setPosition({36 + (kChips - 1) * 64.f, 31});
    strip->addChild(copy);
    addChild(strip);
    // Slide along the strip slowly, so that it is seen to scroll.
    float end = strip->getContentSize().width - strip->getInnerContainerSize().width;
    // The offset is that of the inner container, so it is negative: 300 - 520 = -220 moves the
    // content left until its right end shows.
    strip->scrollTo({end, 0}, 5, false);
}

// Six rows of 40 with five gaps of 6 come to 270, more than the height of 236, so the list can
// scroll.
void Workshop::addList()
{
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::Vertical);
    list->setContentSize({146, 236});
    list->setPosition({18, 28});
    list->setItemsMargin(6);

    // One model row; every item is a copy of it.
    ImageView* model = ImageView::create("Ui/row.png");
    if (!model)
        return;
    model->setScale9Enabled(true);
    model->setCapInsets({12, 12, 12, 12});
    model->setContentSize({146, 40});
    model->setTouchEnabled(true);
    Text* words = text("", 17, kInk);
    // The name is how each clone's own text is found again below; the two strings must stay the
    // same.
    words->setName("words");
    words->setPosition({80, 20});
    model->addChild(words);

    static constexpr std::array<const char*, 6> kRows
        = {"苹果 · Apple", "Pear · 배", "葡萄 · 포도", "Plum · 李子", "복숭아 · Peach", "无花果 · Fig"};
    for (const char* row : kRows) {
        // The model is only a template and is never put in the list. Each clone brings its own
        // copy of the text, so setting one row leaves the others alone.
        Widget* item = model->clone();
        if (auto* label = item->getChildByName<Text>("words"))
            label->setString(row);
        list->pushBackCustomItem(item);
    }
    addChild(list);
}

// Pages are numbered from 0 in the order of the table, so the later scrollToPage(1) turns to "Page
// two".
void Workshop::addPages()
{
    PageView* pages = PageView::create();
    pages->setContentSize({144, 236});
    pages->setPosition({174, 28});
    struct Page {
        Color3B colour;
        const char* words;
        const char* picture;
    };
    static constexpr std::array<Page, 3> kPages = {Page{kTeal, "第一页", "pinwheel.png"},
        Page{kMoss, "Page two", "flower.png"}, Page{kPlum, "셋째 쪽", "leaf.png"}};
    for (const Page& page : kPages) {
        Panel* sheet = Panel::create();
        sheet->setContentSize({144, 236});
        sheet->setBackGroundColor(page.colour);
        Text* title = text(page.words, 20, kCream);
        title->setPosition({72, 196});
        sheet->addChild(title);
        // These are sprite frames looked up by name, not files. The sheet that Village::build
        // loads has to be in the frame cache before this runs.
        Sprite* picture = Sprite::createWithSpriteFrameName(page.picture);
        picture->setPosition({72, 100});
        picture->setScale(1.4f);
        sheet->addChild(picture);
        pages->addPage(sheet);
    }
    addChild(pages);
    // Turn to the second page after a moment, as a swipe would.
    scheduleOnce([pages](float) { pages->scrollToPage(1); }, 0.6f, "turn");
}

// Half the content size is the centre in the button's own space, (70, 26) for 140 by 52, which the
// button then converts to world space. Without a button the result is the zero vector.
Vec2 Workshop::buttonCentre() const
{
    if (!button)
        return {};
    const Size& size = button->getContentSize();
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace showcase
