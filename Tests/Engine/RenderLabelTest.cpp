/*
 * Measures and draws text labels from a cell font, a character strip and a system TrueType face,
 * then packs glyphs into an atlas directly. The fixture writes the cell font before its tests,
 * with colours that tell which cell landed at a pixel. Size and line checks read the label
 * straight after it is built or changed; colour checks first need it under the scene and a draw().
 * Broken fonts are judged by an empty label and a log line that names the file.
 */
#include "RenderTestSupport.h"

#include "Render/BitmapFont.h"
#include "Render/GlyphAtlas.h"
#include "Render/Label.h"
#include "Render/TrueTypeFont.h"

#include <map>
#include <vector>

using namespace engine;
using namespace rendertest;

namespace {

class RenderLabelTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Ten 10 × 10 cells "abcdefghij": a red, b green, c blue, the rest white; 12 high lines.
        writePicture("fonts/cells.png",
            makeSurface(100, 10, 10, 1, {kRed, kGreen, kBlue, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}));
        // The space has no cell but an advance of 10, so it takes room without drawing. The
        // characters given by id after it reuse the cell at x=0: they are 10 wide like the letters
        // and differ only in where a line may break beside them.
        writeFile("fonts/cells.fnt",
            "info face=cells\ncommon lineHeight=12 base=10\npage id=0 file=\"cells.png\"\n"
            "strip x=0 y=0 width=10 height=10 chars=\"abcdefghij\"\n"
            "char id=32 x=0 y=0 width=0 height=0 xadvance=10\n"
            "char id=65292 x=0 y=0 width=10 height=10\nchar id=12290 x=0 y=0 width=10 height=10\n" // "，" "。"
            "char id=44032 x=0 y=0 width=10 height=10\nchar id=45208 x=0 y=0 width=10 height=10\n" // Hangul
            "char id=20013 x=0 y=0 width=10 height=10\nchar id=25991 x=0 y=0 width=10 height=10\n"); // Chinese
    }
    // False means no font was found, which callers turn into a failure with a hint. copy_file
    // throws when its target exists, so call this once per test.
    bool copySystemFont()
    {
        std::string font = installedFont();
        if (font.empty())
            return false;
        std::filesystem::create_directories(folder / "fonts");
        std::filesystem::copy_file(font, folder / "fonts/wqy-microhei.ttc");
        return true;
    }
    // Whether anything but the black background was drawn inside a rectangle of design space.
    bool inked(const Rect& area) const
    {
        // One sample per design unit, with the far edges left out. The tolerance of 40 keeps faint
        // smoothing near black from counting as ink; an area without width or height gives false.
        for (float y = area.getMinY(); y < area.getMaxY(); y += 1)
            for (float x = area.getMinX(); x < area.getMaxX(); x += 1)
                if (!near(at({x, y}), kBlack, 40))
                    return true;
        return false;
    }
};

TEST_F(RenderLabelTest, SizeIsValidAsSoonAsTheTextIsSet)
{
    auto* label = Label::createWithBMFont("fonts/cells.fnt", "abc");
    ASSERT_EQ(label->getKind(), Label::Kind::BitmapFont);
    EXPECT_EQ(label->getContentSize(), Size(30, 12));
    // The wider line sets the width: four cells make 40, and two lines of 12 make 24.
    label->setString("abcd\nab");
    EXPECT_EQ(label->getContentSize(), Size(40, 24));
    EXPECT_EQ(label->getStringNumLines(), 2);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    // The text is still empty here, so this size comes from the box alone.
    label->setDimensions(55, 40);
    EXPECT_EQ(label->getContentSize(), Size(55, 40)) << "a fixed box is the size";
}

// The cells are 10 wide, so a row can be counted by hand: at 35 three characters fit, and ten
// letters fall into lines of 3, 3, 3 and 1.
TEST_F(RenderLabelTest, LinesBreakBetweenWordsAndBetweenCharactersThatStandAlone)
{
    struct Row {
        const char* text;
        // Width a line may fill; 0 turns wrapping off.
        float width;
        int lines;
        // Width of the widest line. A space at a break does not count: "abc def" at 65 gives 30,
        // not 40.
        float textWidth;
    } rows[] = {
        {"abc def", 0, 1, 70}, {"abc def", 65, 2, 30}, // "def" would end at 70.
        {"abc def", 70, 1, 70}, // It fits exactly.
        {"abcdefghij", 35, 4, 30}, // A word longer than a line breaks between letters.
        {"ab\n\ncd", 100, 3, 20}, // Explicit breaks, an empty line included.
        {"abc   def", 40, 2, 30}, // Spaces do not start the wrapped line.
        {"ab cd\uff0c", 55, 2, 30}, // The comma does not start a line: "cd," wraps together.
        // Korean breaks between words, at spaces, never inside one: the second word goes down whole.
        {"\uac00\ub098 \uac00\ub098\uac00", 45, 2, 30}, {"\uac00\ub098\uac00\ub098 \uac00", 45, 2, 40},
        {"\uac00\ub098\uac00\ub098\uac00", 35, 2, 30}, // A Korean word longer than a line still breaks.
        // Chinese breaks between any two characters.
        {"\u4e2d\u6587\u4e2d\u6587\u4e2d", 35, 2, 30},
        {"\u4e2d\u6587 \u4e2d\u6587\u4e2d", 45, 2, 40}, // "中文 中" fills the line; a space does not hold a word.
        {"\u4e2d\u6587\uff0c\u4e2d", 25, 3, 20}, // "中", "文，", "中": the comma never starts a line.
        // A paragraph does not end on one character: the one before it comes down, when the two fit a line.
        {"\u4e2d\u6587\u4e2d\u6587", 35, 2, 20}, // "中文", "中文", not "中文中", "文".
        {"\u4e2d\u6587\u4e2d\u6587\u4e2d\u3002", 55, 2, 30}, // "中文中", "文中。", not "中文中文", "中。".
        {"\u4e2d\u6587\u4e2d\u6587\n\u4e2d", 35, 3, 20}, // "中文", "中文", then the explicit line "中".
        {"\u4e2d\u6587\u4e2d\u3002", 25, 2, 20}, // "中文", "中。": "文中。" would not fit.
    };
    for (const Row& row : rows) {
        auto* label = Label::createWithBMFont("fonts/cells.fnt", row.text, TextHAlignment::Left, row.width);
        EXPECT_EQ(label->getStringNumLines(), row.lines) << row.text << " in " << row.width;
        EXPECT_EQ(label->getTextWidth(), row.textWidth) << row.text << " in " << row.width;
        EXPECT_EQ(label->getContentSize().height, 12.f * row.lines) << row.text;
    }
}

TEST_F(RenderLabelTest, AlignmentPlacesTheTextInItsBox)
{
    // Label space starts at the bottom left with y upwards. At top left the cell spans 0 to 10
    // across and 50 to 60 up, centre (5, 55). At bottom right the text starts at 80 and the cell
    // lies at 2 to 12 in its line, centre (85, 7).
    struct Row {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 firstCell; // Centre of the red "a" in the label's space.
    } rows[] = {
        {TextHAlignment::Left, TextVAlignment::Top, {5, 55}},
        {TextHAlignment::Center, TextVAlignment::Center, {45, 35}},
        {TextHAlignment::Right, TextVAlignment::Bottom, {85, 7}},
    };
    for (const Row& row : rows) {
        // A 100 × 60 box; "ab" is 20 wide and one 12 high line, the cell at its top.
        auto* label = Label::createWithBMFont("fonts/cells.fnt", "ab");
        label->setDimensions(100, 60);
        label->setAlignment(row.h, row.v);
        // With the anchor at the corner, label space and scene differ just by the position, which
        // the sum below relies on.
        label->setAnchorPoint({0, 0});
        label->setPosition(200, 200);
        scene->addChild(label);
        draw();
        Vec2 red = Vec2{200, 200} + row.firstCell;
        EXPECT_TRUE(near(at(red), kRed)) << at(red) << " at " << red.x << ", " << red.y;
        EXPECT_TRUE(near(at(red + Vec2{10, 0}), kGreen));
        label->removeFromParent();
    }
}

TEST_F(RenderLabelTest, CharacterMapDrawsCellsFromItsFirstCharacter)
{
    // The digit strip of the counters: ". / 0 1 2 ..." — here "." red, "/" green, "0" blue, "1" white.
    writePicture("digits.png", makeSurface(64, 28, 4, 1, {kRed, kGreen, kBlue, kWhite}));
    // A character's cell is its code less that of '.', 46: '/' takes cell 1, '0' cell 2 and '1'
    // cell 3.
    auto* label = Label::createWithCharMap("digits.png", 16, 28, '.');
    label->setString("10/.");
    EXPECT_EQ(label->getContentSize(), Size(64, 28));
    // 'x' would be cell 74 of a strip with four, so two cells of 16 remain.
    label->setString("1x0");
    EXPECT_EQ(label->getContentSize(), Size(32, 28)) << "a character outside the map takes no room";
    label->setString("10/.");
    // The anchor is half way up the left edge, so y 300 runs through the middle of the cells,
    // whose centres lie at 308, 324, 340 and 356.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(300, 300);
    // The tint multiplies per channel: yellow has no blue, so the blue cell goes black while green
    // and red stay as they are.
    label->setColor({255, 255, 0});
    scene->addChild(label);
    draw();
    EXPECT_TRUE(near(at({308, 300}), {255, 255, 0, 255})) << "white tinted yellow";
    EXPECT_TRUE(near(at({324, 300}), kBlack)) << "blue tinted yellow";
    EXPECT_TRUE(near(at({340, 300}), kGreen));
    EXPECT_TRUE(near(at({356, 300}), kRed));
}

TEST_F(RenderLabelTest, TrueTypeTextIsLegibleInChineseEnglishAndKorean)
{
    ASSERT_TRUE(copySystemFont()) << "the game's font is not installed (see packages.txt)";
    TrueTypeFont* font = TrueTypeFont::get("fonts/wqy-microhei.ttc", 24);
    ASSERT_NE(font, nullptr);
    for (char32_t c : std::u32string(U"开始游戏Start게임시작"))
        EXPECT_TRUE(font->hasCharacter(c)) << static_cast<uint32_t>(c);

    const char* texts[] = {"开始游戏", "Start game", "게임 시작"};
    float y = 500;
    for (const char* text : texts) {
        auto* label = Label::createWithTTF(text, "fonts/wqy-microhei.ttc", 24);
        EXPECT_GT(label->getContentSize().width, 24 * 3) << text;
        EXPECT_NEAR(label->getContentSize().height, font->lineHeight(), 0.01) << text;
        label->setAnchorPoint({0, 0});
        label->setPosition(100, y);
        scene->addChild(label);
        y -= 100;
    }
    draw();
    // These are the bottom edges of the three labels. The strip from 40 to 60 above each lies over
    // its single line and below the next label, so it must stay black.
    for (float top : {500.f, 400.f, 300.f}) {
        EXPECT_TRUE(inked({100, top, 60, 30})) << "text at " << top;
        EXPECT_FALSE(inked({100, top + 40, 60, 20})) << "nothing above the text at " << top;
    }
}

TEST_F(RenderLabelTest, TrueTypeLinesWrapInTheirWidth)
{
    ASSERT_TRUE(copySystemFont()) << "the game's font is not installed (see packages.txt)";
    // Ideographs are one em wide in this face, so eight of them at 20 points make 160.
    auto* label = Label::createWithTTF("一二三四五六七八", "fonts/wqy-microhei.ttc", 20);
    EXPECT_NEAR(label->getContentSize().width, 160, 0.5);
    // Three ideographs of 20 fit in 70 and a fourth would reach 80, so the lines hold 3, 3 and 2.
    // The height of 0 lets the box follow the text.
    label->setDimensions(70, 0);
    EXPECT_EQ(label->getStringNumLines(), 3);
    EXPECT_EQ(label->getContentSize().width, 70);
    EXPECT_NEAR(label->getContentSize().height, 3 * label->getLineHeight(), 0.01);
}

TEST_F(RenderLabelTest, BrokenFontsGiveEmptyLabels)
{
    writeFile("fonts/empty.ttf", "");
    writeFile("fonts/text.ttf", "not a font at all");
    // The explicit length keeps the zero bytes; without it the string would end at the first one
    // and repeat the empty file.
    writeFile("fonts/zero.ttf", std::string("\0\1\0\0\0\x10\0\0", 8));
    for (const char* name : {"fonts/empty.ttf", "fonts/text.ttf", "fonts/zero.ttf", "fonts/missing.ttf"}) {
        auto* label = Label::createWithTTF("abc", name, 24);
        EXPECT_EQ(label->getKind(), Label::Kind::None) << name;
        EXPECT_EQ(label->getContentSize(), Size()) << name;
        EXPECT_TRUE(logged(name)) << name;
        // On stage, so that the draw() at the end also passes over labels without a font.
        scene->addChild(label);
    }
    // Each text is spoilt in one place, such as a missing common line, a word for a number or a
    // quote left open. In outside.fnt the cell runs from 95 to 105 in a picture 100 wide.
    struct Row {
        const char* name;
        const char* text;
    } fonts[] = {
        {"fonts/nocommon.fnt", "page id=0 file=\"cells.png\"\nchar id=97 x=0 y=0 width=10 height=10\n"},
        {"fonts/badnumber.fnt",
            "common lineHeight=12\npage id=0 file=\"cells.png\"\nchar id=97 x=zero y=0 width=1 height=1\n"},
        {"fonts/outside.fnt",
            "common lineHeight=12\npage id=0 file=\"cells.png\"\nchar id=97 x=95 y=0 width=10 height=10\n"},
        {"fonts/nopage.fnt",
            "common lineHeight=12\npage id=0 file=\"none.png\"\nchar id=97 x=0 y=0 width=10 height=10\n"},
        {"fonts/wrongpage.fnt",
            "common lineHeight=12\npage id=0 file=\"cells.png\"\nchar id=97 x=0 y=0 width=1 height=1 page=3\n"},
        {"fonts/hugeline.fnt",
            "common lineHeight=99999999\npage id=0 file=\"cells.png\"\nchar id=97 x=0 y=0 width=1 height=1\n"},
        {"fonts/quote.fnt", "common lineHeight=12\npage id=0 file=\"cells.png\nchar id=97 x=0 y=0 width=1 height=1\n"},
    };
    for (const Row& row : fonts) {
        writeFile(row.name, row.text);
        // The text uses "a", the one character these files define (id 97), so an empty label means
        // that the font was refused, not that a glyph was missing.
        auto* label = Label::createWithBMFont(row.name, "aaa");
        EXPECT_EQ(label->getKind(), Label::Kind::None) << row.name;
        EXPECT_EQ(label->getContentSize(), Size()) << row.name;
        EXPECT_TRUE(logged(row.name)) << row.name;
    }
    auto* tooBig = Label::createWithCharMap("fonts/cells.png", 200, 10, '0');
    EXPECT_EQ(tooBig->getKind(), Label::Kind::None);
    EXPECT_TRUE(logged("do not fit"));
    draw();
}

TEST_F(RenderLabelTest, TextColourAndDisplayedOpacityMultiply)
{
    auto* parent = Node::create();
    // Without this the parent's opacity would stay its own and the label would draw in full green.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    auto* label = Label::createWithBMFont("fonts/cells.fnt", "d"); // A white cell.
    label->setTextColor({0, 255, 0, 255});
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    // At scale 3 the cell covers 100 to 130 across and 106 to 136 up, since it sits at the top of
    // its 12 high line; the sample lies inside.
    label->setScale(3);
    parent->addChild(label);
    draw();
    EXPECT_TRUE(near(at({115, 120}), {0, 128, 0, 255})) << at({115, 120});
}

TEST(GlyphAtlasTest, GlyphsArePackedWithoutOverlapOnASmallFirstPageThenOnFullPagesUpToTheLimit)
{
    GlyphAtlas atlas;
    std::vector<unsigned char> coverage(600 * 600, 200);
    std::map<Texture*, std::vector<Rect>> placed;
    // Rectangles are kept by texture because glyphs on different pages may share coordinates.
    // Refused glyphs, with a null texture, are not recorded.
    auto add = [&](int width, int height) {
        GlyphAtlas::Placed glyph = atlas.add(coverage.data(), width, height, width);
        if (glyph.texture)
            placed[glyph.texture].push_back(glyph.rect);
        return glyph;
    };

    GlyphAtlas::Placed first = add(10, 10);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture->getPixelsWide(), GlyphAtlas::kFirstPageSide);
    GlyphAtlas::Placed wide = add(300, 20);
    ASSERT_NE(wide.texture, nullptr);
    EXPECT_NE(wide.texture, first.texture) << "too wide for the first page";
    EXPECT_EQ(wide.texture->getPixelsWide(), GlyphAtlas::kPageSide);
    // A glyph as wide as the page's whole side is refused, and so is the zero width below, both by
    // a null texture.
    EXPECT_EQ(add(GlyphAtlas::kPageSide, 5).texture, nullptr) << "wider than any page";
    EXPECT_EQ(add(0, 5).texture, nullptr);

    // Ends only when a glyph is refused, so it relies on the page limit.
    while (add(90, 70).texture) { }
    EXPECT_EQ(atlas.getPageCount(), static_cast<size_t>(GlyphAtlas::kMaxPages));
    for (const auto& [texture, rects] : placed) {
        const Rect page(
            0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(page.containsPoint({rects[i].getMinX(), rects[i].getMinY()}));
            EXPECT_LE(rects[i].getMaxX(), page.getMaxX());
            EXPECT_LE(rects[i].getMaxY(), page.getMaxY());
            // Starting after i compares each pair once and no rectangle with itself.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersectsRect(rects[j])) << i << " and " << j << " overlap";
        }
    }
}

} // namespace
