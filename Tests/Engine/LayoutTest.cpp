/*
 * Checks how text layout files become node trees and timelines, and what is logged when they are
 * wrong. Most tests write a file, load it through the loader and examine the resulting nodes; a
 * table of faulty texts runs through one shared test, and two tests call the parser directly
 * without building nodes. Logged messages are collected in `problems`, which the tests use both to
 * find an expected fault and to show that a good file logged none. Files are looked up by name and
 * results outlast one load, so a test that rewrites a file under the same name must purge the
 * layout cache first.
 */
#include "UiTestSupport.h"

#include "Render/Sprite.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutParser.h"
#include "Ui/ListView.h"
#include "Ui/LoadingBar.h"
#include "Ui/NodeLookup.h"
#include "Ui/PageView.h"
#include "Ui/Text.h"

#include <chrono>

using namespace uitest;

namespace {

class LayoutTest : public UiTest { };

TEST_F(LayoutTest, ATypicalFileBuildsItsTreeWithUsualDefaults)
{
    picture("ui/panel.png");
    picture("ui/ok.png");
    picture("ui/bar.png");
    // Indentation makes the tree: title, okBtn and bar are two spaces deeper than bgImag and so
    // become its children, while hidden_one is back at the level of bgImag.
    LayoutRoot* root = layout("dialog.csb", R"(# A dialog with a title, a button and a bar.
layout size=1136,640
  panel stopTouchLayer size=1136,640 bg=#000000 bgopacity=0 touch
  image bgImag pos=568,320 picture=ui/panel.png size=400,300 slice=6 tag=7
    text title pos=200,260 text="Well done" fontsize=30 color=#ffcc00
    button okBtn pos=200,60 normal=ui/ok.png title=OK zoom
    loadingbar bar pos=200,120 picture=ui/bar.png percent=40 direction=right
  node hidden_one hidden z=-2 opacity=128 rotation=30 scale=2,0.5
)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getLayoutFile(), "dialog.csb");
    EXPECT_EQ(root->getContentSize(), Size(1136, 640));

    auto* blocker = root->getChildByName<Panel>("stopTouchLayer");
    // ASSERT ends the test here on a null pointer, which a missing node or one of another type
    // would give, before the lines below use it.
    ASSERT_TRUE(blocker);
    EXPECT_TRUE(blocker->isTouchEnabled());
    EXPECT_EQ(blocker->getAnchorPoint(), Vec2(0, 0)) << "containers sit by their lower left corner";
    EXPECT_EQ(blocker->getBackGroundColorOpacity(), 0);

    auto* image = root->getChildByName<ImageView>("bgImag");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "pictures sit by their centre";
    EXPECT_EQ(image->getContentSize(), Size(400, 300)) << "a set size stretches the picture";
    EXPECT_TRUE(image->isScale9Enabled());
    // The single number in slice=6 applies to all four edges.
    EXPECT_EQ(image->getCapInsets(), (CapInsets{6, 6, 6, 6}));
    EXPECT_EQ(image->getTag(), 7);
    EXPECT_FALSE(image->isTouchEnabled()) << "pictures take touches only when told";

    auto* title = image->getChildByName<Text>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Well done");
    EXPECT_EQ(title->getFontSize(), 30);
    // #ffcc00 reads as ff = 255, cc = 204 and 00 = 0; with no alpha written, the colour is opaque.
    EXPECT_EQ(title->getTextColor(), (Color4B{255, 204, 0, 255}));
    EXPECT_GT(title->getContentSize().width, 0) << "a text's size is valid as soon as it is loaded";

    auto* ok = image->getChildByName<Button>("okBtn");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isTouchEnabled()) << "buttons take touches by default";
    EXPECT_TRUE(ok->isPressedActionEnabled());
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getContentSize(), Size(20, 20)) << "a button's size follows its picture";

    auto* bar = image->getChildByName<LoadingBar>("bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::Right);

    Node* plain = root->getChildByName("hidden_one");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getLocalZOrder(), -2);
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getRotation(), 30);
    EXPECT_EQ(plain->getScaleX(), 2);
    EXPECT_EQ(plain->getScaleY(), 0.5f);

    // The picture and the title keep their own opacity of 255, so the root's 128 should arrive at
    // the title unchanged. One node on the way that did not cascade would leave it at 255.
    root->setOpacity(128);
    EXPECT_TRUE(plain->isCascadeOpacityEnabled()) << "nodes made from a layout cascade opacity";
    EXPECT_EQ(title->getDisplayedOpacity(), 128) << "through the root and the picture";
    // The message is evaluated only when the check fails, that is when there is a problem to show,
    // so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LayoutTest, EachLoadGivesANewTree)
{
    writeFile("one.csb", "layout\n  node a\n");
    LayoutRoot* first = loadLayout("one.csb");
    // The same name is loaded twice with no purge between, so whatever the loader remembers about
    // the file must not include the nodes themselves.
    LayoutRoot* second = loadLayout("one.csb");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getChildByName("a"), second->getChildByName("a"));
}

TEST_F(LayoutTest, WholeNumbersReadBackExactlyAsWritten)
{
    // Beyond 2^24 a float misses most ints, and the largest tag would round up past the int range.
    const std::pair<const char*, int> tags[]
        = {{"7", 7}, {"16777217", 16777217}, {"2147483647", 2147483647}, {"-2147483647", -2147483647}};
    std::string text = "layout\n";
    // The written tag is also part of the node's name, so each line can be found again: the first
    // row gives "node n7 tag=7 z=999999 opacity=255".
    for (const auto& [written, expected] : tags)
        text += "  node n" + std::string(written) + " tag=" + written + " z=999999 opacity=255\n";
    writeFile("tags.csb", text);
    LayoutRoot* root = loadLayout("tags.csb");
    ASSERT_TRUE(root);
    for (const auto& [written, expected] : tags) {
        engine::Node* node = root->getChildByName("n" + std::string(written));
        ASSERT_TRUE(node) << written;
        // A value that passed through a float would show here: 16777217 would come back as
        // 16777216.
        EXPECT_EQ(node->getTag(), expected);
        EXPECT_EQ(node->getLocalZOrder(), 999999);
        EXPECT_EQ(node->getOpacity(), 255);
    }
}

TEST_F(LayoutTest, AnIncludedLayoutIsItsOwnRootWithTheIncludingLinesPlacement)
{
    writeFile("parts/lamp.csb", "layout size=10,10\n  node glow\n");
    LayoutRoot* root = layout("room.csb", "layout\n  include lamp1 file=parts/lamp.csb pos=30,40 scale=2\n");
    ASSERT_TRUE(root);
    // The untyped lookup returns a plain Node, so the cast is what proves that the included part
    // is a LayoutRoot of its own.
    auto* lamp = dynamic_cast<LayoutRoot*>(root->getChildByName("lamp1"));
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->getLayoutFile(), "parts/lamp.csb");
    EXPECT_EQ(lamp->getPosition(), Vec2(30, 40));
    EXPECT_EQ(lamp->getScale(), 2);
    // The size comes from the included file, whereas the name, position and scale come from the
    // line that includes it.
    EXPECT_EQ(lamp->getContentSize(), Size(10, 10));
    EXPECT_TRUE(lamp->getChildByName("glow"));
}

TEST_F(LayoutTest, ScrollListAndPageChildrenGoWhereTheyBelong)
{
    // The three containers take their children in different ways, though the file nests them
    // alike: into an inner container, as list items and as pages.
    LayoutRoot* root = layout("views.csb", R"(layout
  scroll sv size=200,100 inner=600,100 dir=horizontal bar=false
    panel inside pos=300,0 size=10,10
  list lv size=100,300 gap=5
    panel row1 size=100,40
    panel row2 size=100,40
  page pv size=300,200
    panel p0 size=300,200
    panel p1 size=300,200
)");
    ASSERT_TRUE(root);
    auto* sv = root->getChildByName<ScrollView>("sv");
    ASSERT_TRUE(sv);
    EXPECT_EQ(sv->getInnerContainerSize(), Size(600, 100));
    EXPECT_EQ(sv->getDirection(), ScrollView::Direction::Horizontal);
    EXPECT_FALSE(sv->isScrollBarEnabled());
    Node* inside = sv->getChildByName("inside");
    ASSERT_TRUE(inside) << "lookups on a scroll view look into its inner container";
    // The child's real parent is the inner container, so code that walks up from it meets one more
    // node than the file shows.
    EXPECT_EQ(inside->getParent(), sv->getInnerContainer());

    auto* lv = root->getChildByName<ListView>("lv");
    ASSERT_TRUE(lv);
    ASSERT_EQ(lv->getItems().size(), 2u);
    EXPECT_EQ(lv->getItem(0)->getName(), "row1");
    EXPECT_EQ(lv->getItemsMargin(), 5);

    auto* pv = root->getChildByName<PageView>("pv");
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->getPages().size(), 2u);
    // Pages are laid side by side: page 1 starts one page width of 300 to the right, though the
    // file gives it no position.
    EXPECT_EQ(pv->getPage(1)->getPositionX(), 300);
}

struct BadLayout {
    // Also becomes the test's name, so two rows must still differ once everything but letters and
    // digits has turned into an underscore.
    const char* what;
    std::string text;
    const char* logged; // A part of what the log line says, beside the file's name.
};

// Adds the parameter to the ordinary fixture, so the faulty files get the same set-up as the good
// ones. The tests of LayoutTest are not repeated for each row.
class LayoutFaultTest : public LayoutTest, public ::testing::WithParamInterface<BadLayout> { };

TEST_P(LayoutFaultTest, IsLoggedByNameAndGivesNothing)
{
    const BadLayout& bad = GetParam();
    writeFile("bad.csb", bad.text);
    EXPECT_EQ(loadLayout("bad.csb"), nullptr);
    EXPECT_EQ(loadTimeline("bad.csb"), nullptr);
    // The tree and the timeline come from the same file, and both requests fail. The second must
    // not add another line to the log.
    ASSERT_EQ(problems.size(), 1u) << "logged once, though asked twice";
    EXPECT_NE(problems[0].find("bad.csb"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(bad.logged), std::string::npos) << problems[0];
}

// Each row holds one fault, and where the message names a line, counting starts at 1. The
// zero-byte row passes its length, 7 characters and 3 zeros, because a plain C string would end at
// the first zero. In the ragged row the indentation goes from 4 back to 2, a depth that no earlier
// line opened.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutFaultTest,
    ::testing::Values(BadLayout{"empty", "", "empty"}, BadLayout{"blank", "\n  \n# only a comment\n", "empty"},
        BadLayout{"truncated in a quote", "layout\n  text t text=\"Hello wor", "line 2: quoted text is not closed"},
        BadLayout{"zero bytes", std::string("layout\n\0\0\0", 10), "zero byte"},
        BadLayout{"no root", "  node a\n", "line 1"}, BadLayout{"two roots", "layout\nnode b\n", "line 2"},
        BadLayout{"unknown kind", "layout\n  widget w\n", "line 2: \"widget\" is no kind of node"},
        BadLayout{"unknown key", "layout\n  image i colour=#fff000\n", "takes no key 'colour'"},
        BadLayout{"not a number", "layout\n  node n pos=12a,3\n", "not a number"},
        BadLayout{"a hexadecimal number", "layout\n  node n rotation=0x10\n", "not a number"},
        BadLayout{"out of range", "layout\n  node n opacity=300\n", "outside 0 to 255"},
        BadLayout{"one of a pair", "layout\n  node n pos=4\n", "wants 2 numbers"},
        BadLayout{"not a choice", "layout\n  text t align=middle\n", "one of left center right"},
        BadLayout{"a key twice", "layout\n  node n z=1 z=2\n", "given twice"},
        BadLayout{"missing picture", "layout\n  button b title=Go\n", "needs key 'normal'"},
        BadLayout{"tab", "layout\n\tnode n\n", "tab"},
        BadLayout{"ragged indentation", "layout\n    node a\n  node b\n", "line 3: this line's indentation"},
        BadLayout{"children of an include", "layout\n  include i file=x.csb\n    node n\n", "line 3"},
        BadLayout{"unknown track", "layout\n  node a\ntimeline\n  track b\n    pos 0:0,0\n", "names no node"},
        BadLayout{"ambiguous track", "layout\n  node a\n  node a\ntimeline\n  track a\n    pos 0:0,0\n", "ambiguous"},
        BadLayout{
            "keys going back", "layout\n  node a\ntimeline\n  track a\n    pos 5:0,0 3:1,1\n", "key frames go up"},
        BadLayout{"huge frame", "layout\ntimeline\n  event e 99999999\n", "not a frame number"},
        BadLayout{"backward animation", "layout\ntimeline\n  animation a 9 2\n", "ends before it starts"},
        BadLayout{"timeline first", "timeline\nlayout\n", "comes after the node tree"},
        BadLayout{"nothing keyable", "layout\n  node a\ntimeline\n  track a\n    color 0:1\n", "cannot be keyed"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "a key twice" becomes
        // "a_key_twice".
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(LayoutTest, AMissingFileOrIncludeIsLoggedByName)
{
    EXPECT_EQ(loadLayout("nowhere.csb"), nullptr);
    EXPECT_TRUE(logged("nowhere.csb"));
    writeFile("outer.csb", "layout\n  include part file=gone.csb\n");
    EXPECT_EQ(loadLayout("outer.csb"), nullptr);
    // The log has to name the file that is absent, not just the outer one that asked for it.
    EXPECT_TRUE(logged("gone.csb"));
}

TEST_F(LayoutTest, AFileThatIncludesItselfIsRefused)
{
    // Each file is fine on its own; the circle shows only when the includes are followed from a to
    // b and back to a.
    writeFile("a.csb", "layout\n  include b file=b.csb\n");
    writeFile("b.csb", "layout\n  include a file=a.csb\n");
    EXPECT_EQ(loadLayout("a.csb"), nullptr);
    EXPECT_TRUE(logged("includes itself"));
}

TEST_F(LayoutTest, TheNodeCapHoldsForTheWholeTreeThatIncludesBuild)
{
    // Three levels of `fanOut` lines each: the top file includes the middle one fanOut times, which includes
    // the leaf fanOut times, which holds fanOut nodes.
    auto write = [&](int fanOut) {
        // No single file has more than fanOut lines below its root, so a count taken file by file
        // would stay far under the cap. Only the total over all includes can exceed it.
        std::string top = "layout\n", middle = "layout\n", leaf = "layout\n";
        for (int i = 0; i < fanOut; ++i) {
            top += "  include m" + std::to_string(i) + " file=fan/middle.csb\n";
            middle += "  include l" + std::to_string(i) + " file=fan/leaf.csb\n";
            leaf += "  node n" + std::to_string(i) + "\n";
        }
        writeFile("fan/top.csb", top);
        writeFile("fan/middle.csb", middle);
        writeFile("fan/leaf.csb", leaf);
    };
    // With 20 the total is 8421 nodes, under the cap of 20000; with 30 it is 27931, over it.
    struct Row {
        int fanOut;
        bool loads;
    } rows[] = {
        {20, true}, // 1 + 20 + 400 + 8000 nodes
        {30, false}, // 1 + 30 + 900 + 27000 nodes
    };
    for (const Row& row : rows) {
        // Both rows write the same three file names. Without the purge the second row could be
        // served the first row's layouts, and without the two resets its log check could be
        // answered by, or suffer from, earlier messages.
        purgeLayoutCache();
        problems.clear();
        resetResourceErrorLog();
        write(row.fanOut);
        LayoutRoot* root = loadLayout("fan/top.csb");
        EXPECT_EQ(root != nullptr, row.loads) << row.fanOut;
        // Checked in both directions: the message must be there when the load is refused and
        // absent when it succeeds.
        EXPECT_EQ(logged("fan/top.csb: builds more than 20000 nodes with the layouts it includes"), !row.loads)
            << row.fanOut;
    }
}

TEST_F(LayoutTest, AFanOutOfIncludesEndsAtTheFirstBrokenOne)
{
    // Each level includes the next forty times and the last is broken, so nothing is built to count against the
    // node cap: a loader that went on past the first broken include would read the broken file 40^3 times.
    constexpr int kFanOut = 40;
    const char* const levels[] = {"fan/top.csb", "fan/a.csb", "fan/b.csb", "fan/c.csb"};
    // Stops one short of the end, because a level's text names the next level. The last file is
    // written separately below, as the broken one.
    for (size_t level = 0; level + 1 < std::size(levels); ++level) {
        std::string text = "layout\n";
        for (int i = 0; i < kFanOut; ++i)
            text += "  include n" + std::to_string(i) + " file=" + levels[level + 1] + "\n";
        writeFile(levels[level], text);
    }
    writeFile("fan/c.csb", "layout\n  node leaf colour=1\n");
    // Taken after the files are written, so that only the load is timed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(loadLayout("fan/top.csb"), nullptr);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(logged("fan/c.csb: line 2"));
    // Reading the few files once takes milliseconds, even under the sanitizers.
    EXPECT_LT(took, std::chrono::seconds(2));
}

TEST_F(LayoutTest, AMissingPictureIsLoggedButTheLayoutStillLoads)
{
    LayoutRoot* root = layout("pic.csb", "layout\n  image i picture=nothing.png\n");
    ASSERT_TRUE(root);
    EXPECT_TRUE(logged("nothing.png"));
    // With neither a picture nor a size in the file, there is nothing to give the node an extent,
    // and it stays in the tree at zero size.
    EXPECT_EQ(root->getChildByName("i")->getContentSize(), Size(0, 0));
}

TEST_F(LayoutTest, NodeLinesAreShortWhereTheValuesAreUsual)
{
    picture("dot.png");
    // In "panel bg touch" the word `bg` is also a key, but without "=value" it is read as the
    // panel's name. `touch` needs no value and so is still taken as a flag.
    LayoutRoot* root
        = layout("short.csb", "layout\n  sprite s picture=dot.png\n  image i\n  text t\n  panel bg touch\n");
    ASSERT_TRUE(root);
    auto* sprite = root->getChildByName<Sprite>("s");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->getScale(), 1);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 255);
    auto* text = root->getChildByName<Text>("t");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getFontName(), Text::getDefaultFont());
    EXPECT_EQ(text->getFontSize(), Text::kDefaultFontSize);
    auto* panel = root->getChildByName<Panel>("bg");
    ASSERT_TRUE(panel) << "a word that is a key needing a value is a name";
    EXPECT_TRUE(panel->isTouchEnabled()) << "a flag alone is the flag";
}

} // namespace

namespace {

TEST_F(LayoutTest, NodesAreFoundByPathOrByNameAnywhereBelow)
{
    // Two panels share the name Panel_bg and differ in size, 10 against 5, so the size tells which
    // one a lookup found.
    LayoutRoot* root = layout("deep.csb", R"(layout
  node contentNode
    node ImagNode
      panel Panel_bg size=10,10
  scroll qiqiuScroll size=10,10
    node qiqiuNode
      panel Panel_bg size=5,5
)");
    ASSERT_TRUE(root);
    Node* first = findNodeByPath(root, "contentNode/ImagNode/Panel_bg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getContentSize(), Size(10, 10));
    EXPECT_EQ(findNodeByPath(root, "."), root);
    EXPECT_EQ(findNodeByPath(root, "contentNode/Panel_bg"), nullptr) << "a path goes one level per name";
    // The trailing slash leaves an empty last name, which must match no child rather than stand
    // for the node before it.
    EXPECT_EQ(findNodeByPath(root, "contentNode/ImagNode/"), nullptr);
    EXPECT_TRUE(findNodeByPath(root, "qiqiuScroll/qiqiuNode")) << "through a scroll view's inner container";
    EXPECT_EQ(root->getChildByName("ImagNode"), nullptr) << "a child lookup is one level deep";
    // The branch of contentNode comes first in the file, so its panel is met before the one inside
    // the scroll view.
    EXPECT_EQ(seekNodeByName(root, "Panel_bg"), first) << "the first in depth-first order";
    // A node of that name exists, but it is a plain one, so a search for a Panel must give null
    // and not a wrongly typed pointer.
    EXPECT_EQ(seekNodeByName<Panel>(root, "qiqiuNode"), nullptr) << "of the asked type";
}

} // namespace

namespace {

// Works on the parser's plan alone. The pictures and the included file named in the text need not
// exist, as no node is built.
TEST(LayoutParseTest, TheDocumentedExampleReads)
{
    const char* text = R"(# The revive dialog.
layout size=1136,640
  panel stopTouchLayer size=1136,640 bg=#000000 bgopacity=0 touch
  image bgImag pos=568,320 picture=Play/ditu.png size=400,300 slice=12
    text title pos=200,260 text="Come back?" fontsize=30 color=#ffcc00
    button reviveBtn pos=200,60 normal=Play/btn.png pressed=Play/btn_p.png title=Revive zoom
  include tip file=res/Tip.csb pos=100,0 hidden

timeline
  animation showAnim 0 20
  animation hideAnim 30 45
  event endShow 20
  event endHide 45
  track bgImag
    scale 0:0.2 14:1.1 20:1
    opacity 0:0 20:255 30:255 45:0
  track bgImag/reviveBtn
    visible 0:false 20:true
)";
    LayoutParseError error;
    auto plan = parseLayout("res/UIRevive.csb", text, error);
    ASSERT_TRUE(plan) << error.line << ": " << error.message;
    ASSERT_EQ(plan->root.children.size(), 3u);
    // The root's children are the panel, the image and the include, in file order, so index 1 is
    // bgImag and its first child is the title.
    EXPECT_EQ(plan->root.children[1].children[0].find("text")->text, "Come back?");
    const TimelineData& timeline = *plan->timeline;
    // Frame 45 is the highest number in the timeline, reached by the second animation, its event
    // and the last opacity key.
    EXPECT_EQ(timeline.lastFrame, 45);
    EXPECT_EQ(timeline.animations.size(), 2u);
    ASSERT_EQ(timeline.tracks.size(), 2u);
    // Frame 7 is halfway between the keys 0:0.2 and 14:1.1, so the value is 0.2 + 0.5 * 0.9 =
    // 0.65.
    EXPECT_FLOAT_EQ(timeline.tracks[0].properties[0].sampleValue(7).x, 0.65f);
    // Frame 19 is one before the key that shows the node. Blending as for scale would give 0.95
    // here, not 0.
    EXPECT_EQ(timeline.tracks[1].properties[0].sampleValue(19).x, 0) << "visibility holds until its next key";
}

TEST(LayoutParseTest, EveryTruncationOfAFileEitherReadsOrSaysWhereItIsWrong)
{
    const std::string text
        = "layout size=10,10\n  panel p bg=#102030 touch\n    text t text=\"a \\\"b\\\"\" fontsize=20\n"
          "  include i file=x.csb\ntimeline\n  animation a 0 10\n  event e 10\n  track p/t\n"
          "    pos 0:1,2 10:3,4\n    picture 0:\"x y.png\"\n";
    LayoutParseError whole;
    // The uncut text must read first; otherwise a failure on a shorter piece would say nothing
    // about the cut.
    ASSERT_TRUE(parseLayout("cut.csb", text, whole)) << whole.line << ": " << whole.message;
    // Tells whether the piece about to be parsed ends inside quoted text. It describes the
    // characters before `length`, so it is updated after the checks, from the character that the
    // next piece adds.
    bool inQuote = false;
    for (size_t length = 0; length < text.size(); ++length) {
        LayoutParseError error;
        auto plan = parseLayout("cut.csb", text.substr(0, length), error);
        // Many cuts still leave a valid file, for example one at the end of a line, so success is
        // allowed here. A refusal must come with a message.
        if (!plan) {
            EXPECT_FALSE(error.message.empty()) << length;
        }
        // An open quote is the one state in which a cut must always be refused.
        if (inQuote) {
            EXPECT_FALSE(plan) << "cut inside quoted text at " << length;
        }
        // Steps over the escaped character as well, so that the \" around b does not count as the
        // end of the quoted text.
        if (text[length] == '\\')
            ++length;
        else if (text[length] == '"')
            inQuote = !inQuote;
    }
}

} // namespace

namespace {

TEST_F(LayoutTest, ACharacterMapTextTakesOneCellACharacter)
{
    // The picture is 100 pixels wide and holds ten cells of 10 pixels, one for each digit, with
    // neighbouring cells in different colours.
    writePicture("digits.png",
        rendertest::makeSurface(100, 16, 10, 1,
            {rendertest::kRed, rendertest::kGreen, rendertest::kBlue, rendertest::kRed, rendertest::kGreen,
                rendertest::kBlue, rendertest::kRed, rendertest::kGreen, rendertest::kBlue, rendertest::kRed}));
    LayoutRoot* root = layout("count.csb", "layout\n  atlastext num charmap=digits.png glyph=10,16 text=307\n");
    ASSERT_TRUE(root);
    auto* num = root->getChildByName<TextAtlas>("num");
    ASSERT_TRUE(num);
    EXPECT_EQ(num->getString(), "307");
    // Three characters of 10 pixels make 30, and the height is that of one cell. After the change
    // to "12" below, the width must follow at once to 20.
    EXPECT_EQ(num->getContentSize(), Size(30, 16));
    num->setString("12");
    EXPECT_EQ(num->getContentSize(), Size(20, 16));
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
