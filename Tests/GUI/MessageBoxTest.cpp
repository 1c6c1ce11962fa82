/*
 * Opens message boxes in a running game, finds them again by window id, taps their buttons and
 * checks what was answered and what is left on screen. The fixture brings the game up before each
 * box test; tests that care about the answer pass an Answers as the handler's target. The
 * placeholder test at the end only compares text and needs no game.
 */
#include "GameTestSupport.h"

#include "GUI/Dialog.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

using namespace guitest;

namespace {

// Hears the answers of the boxes it is the target of.
class Answers : public engine::Ref {
public:
    void onClick(MBCLICK_TYPE click, void* data)
    {
        clicks.push_back(click);
        lastData = data;
        // Sampled inside the call, because once the tap returns the box is gone and the order can
        // no longer be told.
        stillOpen = UIManager::instance()->findForm(WINDOW_ID_MESSAGE) != nullptr;
    }
    std::vector<int> clicks;
    void* lastData = nullptr;
    bool stillOpen = false;
};

class MessageBoxTest : public GameTest {
protected:
    void SetUp() override
    {
        store().setBoolForKey("Screen", true);
        store().flush();
        start();
        play.step();
    }
    // Null when no form is open under the id; a dynamic_cast keeps it null, so one assertion after
    // the cast is enough.
    engine::Node* boxWidget(WINDOW_ID id, const std::string& name)
    {
        Form* box = form(id);
        return box ? findWidget<engine::Node>(box, name) : nullptr;
    }

    engine::RefPtr<Answers> answers{engine::make<Answers>()};
};

struct Kind {
    MT_TYPE type;
    WINDOW_ID window;
    bool twoButtons;

    // How a row reads in the test's name.
    friend void PrintTo(const Kind& k, std::ostream* out) { *out << "message type " << k.type; }
};

class MessageBoxKindTest : public MessageBoxTest, public ::testing::WithParamInterface<Kind> { };

TEST_P(MessageBoxKindTest, EachKindOpensUnderItsWindowWithItsButtons)
{
    const Kind& kind = GetParam();
    showMessageBox("Ready?", AlertHandler(), kind.type);
    Form* box = form(kind.window);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getParent(), engine::Director::instance().getRunningScene());
    EXPECT_EQ(box->getLocalZOrder(), UIFactory::kMessageBoxZOrder);
    EXPECT_EQ(dynamic_cast<Dialog_YesNo*>(box) != nullptr, kind.twoButtons);
    // Expected in the one-button box too, only hidden, so it must be found before its visibility
    // is asked.
    auto* no = boxWidget(kind.window, "Button_no");
    ASSERT_TRUE(no);
    EXPECT_EQ(no->isVisible(), kind.twoButtons);
}

// The last row casts a bare 7 and expects what MT_YES_NO gives: the ordinary message window with
// two buttons.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxKindTest,
    ::testing::Values(Kind{MT_YES, WINDOW_ID_MESSAGE, false}, Kind{MT_YES_NO, WINDOW_ID_MESSAGE, true},
        Kind{MT_YES_NO_THIRD, WINDOW_ID_MESSAGE_THIRD, true}, Kind{MT_EXIT, WINDOW_ID_MESSAGE_EXIT, true},
        Kind{static_cast<MT_TYPE>(7), WINDOW_ID_MESSAGE, true}));

TEST_F(MessageBoxTest, TheOneButtonBoxCentresItsButtonReportsYesAndCloses)
{
    int data = 0;
    showMessageBox("Saved.", AlertHandler(answers.get(), &Answers::onClick, &data), MT_YES);
    auto* background = dynamic_cast<engine::ImageView*>(boxWidget(WINDOW_ID_MESSAGE, "Image_bg"));
    auto* yes = dynamic_cast<engine::Button*>(boxWidget(WINDOW_ID_MESSAGE, "Button_yes"));
    ASSERT_TRUE(background && yes);
    EXPECT_EQ(yes->getPositionX(), background->getContentSize().width / 2);
    EXPECT_EQ(yes->getTitleText(), "确定");
    play.tap(yes);
    EXPECT_EQ(answers->clicks, std::vector<int>{MBCLICK_YES});
    EXPECT_EQ(answers->lastData, &data);
    EXPECT_TRUE(answers->stillOpen) << "the handler runs before the box goes";
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
}

TEST_F(MessageBoxTest, TheTwoButtonBoxReportsNoAndCloses)
{
    showMessageBox("Spend 100 gold?", AlertHandler(answers.get(), &Answers::onClick), MT_YES_NO);
    auto* no = dynamic_cast<engine::Button*>(boxWidget(WINDOW_ID_MESSAGE, "Button_no"));
    ASSERT_TRUE(no);
    EXPECT_EQ(no->getTitleText(), "取消");
    play.tap(no);
    EXPECT_EQ(answers->clicks, std::vector<int>{MBCLICK_NO});
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
}

TEST_F(MessageBoxTest, ATargetThatIsGoneHearsNothingAndTheBoxStillCloses)
{
    // Held by a bare pointer, so release() gives up the test's reference while the box is open;
    // nothing may be read through it afterwards.
    auto* gone = new Answers();
    showMessageBox("Ready?", AlertHandler(gone, &Answers::onClick), MT_YES);
    gone->release();
    play.tap("Button_yes");
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
}

TEST_F(MessageBoxTest, TwoBoxesOfOneIdOpenAndTheSecondToCloseFreesTheSlot)
{
    showMessageBox("first");
    Form* first = form(WINDOW_ID_MESSAGE);
    showMessageBox("second");
    Form* second = form(WINDOW_ID_MESSAGE);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Tapped through the second box, since both hold a Button_yes.
    play.tap(findWidget<engine::Node>(second, "Button_yes"));
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE)) << "the slot is free although the first box is still on screen";
    EXPECT_TRUE(play.find("Button_yes"));
}

TEST_F(MessageBoxTest, MessagesByIdComeFromTheTableInTheCurrentLanguage)
{
    store().setIntegerForKey("GameFontType", 1);
    showMessageBoxID("Item1", AlertHandler(), MT_EXIT);
    auto* words = dynamic_cast<engine::Text*>(boxWidget(WINDOW_ID_MESSAGE_EXIT, "Text_words"));
    auto* yes = dynamic_cast<engine::Button*>(boxWidget(WINDOW_ID_MESSAGE_EXIT, "Button_yes"));
    ASSERT_TRUE(words && yes);
    EXPECT_EQ(words->getString(), "Close the book and leave the game?");
    EXPECT_EQ(yes->getTitleText(), "OK");
    // Changed with the game running: the next lookup of the same id must already give the other
    // language.
    store().setIntegerForKey("GameFontType", 2);
    EXPECT_EQ(getMessageStringID("Item1"), "책을 덮고 게임을 종료할까요?");
}

struct Filling {
    const char* text;
    MessagePlaceholders placeholders;
    const char* result;
};

TEST(MessageStringTest, PlaceholdersAreReplacedEverywhereInKeyOrder)
{
    // Keys are taken in sorted order, each over the text the one before left. In the third row A
    // goes first although B is listed first: c and B, then c and A; in listed order it would end
    // as c and c. The last row shows that inserted text is not searched again for its own key.
    const Filling rows[] = {
        {"X of X pages", {{"X", {"3"}}}, "3 of 3 pages"},
        {"A and B", {{"A", {"B"}}, {"B", {"c"}}}, "c and c"},
        {"A and B", {{"B", {"A"}}, {"A", {"c"}}}, "c and A"},
        {"no change", {}, "no change"},
        {"Y wins", {{"Y", {"Y and Y"}}}, "Y and Y wins"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getMessageString(row.text, row.placeholders), row.result) << row.text;
}

} // namespace
