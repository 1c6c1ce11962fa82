// Every speech bubble, every tip box and the letterbox of level 1's tutorial, played whole on a fresh save,
// and the first battle's tip, are read whole inside the screen at each window size a player may have.

#include "../Dispel/DispelStageSupport.h"
#include "Level1Walkthrough.h"
#include "PuzzleStageSupport.h"
#include "Stages.h"

#include "Core/Director.h"
#include "Core/Scheduler.h"
#include "GUI/Controls/BlackEdgeControl.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "Platform/LaunchSettings.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <map>
#include <sstream>

using namespace puzzletest;

namespace {

// A node's box on the screen, from two opposite corners of its content.
engine::Rect screenBox(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool shown(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

std::string describe(const engine::Rect& box)
{
    std::ostringstream out;
    out << "(" << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX() << ", " << box.getMaxY() << ")";
    return out.str();
}

// Looks at every step for speech bubbles ready to be read, tip boxes and letterbox bars, and remembers each
// that stands partly off the screen. A tip box is judged in its first second with its spot on the screen,
// before the camera may have followed her away from it.
class ScreenWatcher {
public:
    static constexpr int kTipFrames = 60;

    ScreenWatcher()
    {
        engine::Director::instance().getScheduler().scheduleUpdate(
            this, 0, [this](float) { look(); }, false);
    }
    ~ScreenWatcher() { engine::Director::instance().getScheduler().unscheduleUpdate(this); }
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    int bubbles = 0; // Frames with a bubble ready.
    int tipBoxes = 0; // Frames with a tip box judged.
    int barsIn = 0; // Frames with the letterbox in.
    std::vector<std::string> faults;

    std::string report() const
    {
        std::string all;
        for (const std::string& fault : faults)
            all += fault + "\n";
        return all;
    }

private:
    void look()
    {
        screen = engine::Director::instance().getWinSize();
        if (engine::Node* scene = engine::Director::instance().getRunningScene())
            walk(scene);
        for (auto it = tipAge.begin(); it != tipAge.end();)
            it = it->second.seenNow ? std::next(it) : tipAge.erase(it);
        for (auto& [tip, age] : tipAge)
            age.seenNow = false;
    }

    void walk(engine::Node* node)
    {
        if (auto* bubble = dynamic_cast<PuzzleDialogue*>(node))
            lookAtBubble(bubble);
        else if (auto* tip = dynamic_cast<TouchTiShiControl*>(node))
            lookAtTip(tip);
        else if (auto* bars = dynamic_cast<BlackEdgeControl*>(node))
            lookAtBars(bars);
        for (engine::Node* child : node->getChildren())
            walk(child);
    }

    void lookAtBubble(PuzzleDialogue* bubble)
    {
        if (!bubble->getTouchLayer() || !bubble->getTouchLayer()->isTouchEnabled() || !shown(bubble))
            return;
        ++bubbles;
        judge(screenBox(bubble->getDialogueBG()), "the bubble \"" + bubble->getDialogueText()->getString() + "\"");
    }

    void lookAtTip(TouchTiShiControl* tip)
    {
        engine::Node* box = tip->getTextBox() ? tip->getTextBox()->getChildByName("Panel_1") : nullptr;
        const engine::Vec2 spot = tip->convertToWorldSpace({0, 0});
        if (!box || !shown(box) || !engine::Rect({0, 0}, screen).containsPoint(spot))
            return; // A hint whose spot is off the screen waits there for her.
        Age& age = tipAge[tip];
        age.seenNow = true;
        if (++age.frames > kTipFrames)
            return;
        ++tipBoxes;
        judge(screenBox(box), "the tip box \"" + tip->getTextLabel()->getString() + "\"");
    }

    void lookAtBars(BlackEdgeControl* bars)
    {
        if (!bars->getFrontLayer()->isVisible() || bars->getUpperBar()->getNumberOfRunningActions() > 0)
            return; // Not in, or still sliding.
        ++barsIn;
        const engine::Rect upper = screenBox(bars->getUpperBar());
        const engine::Rect lower = screenBox(bars->getLowerBar());
        for (const engine::Rect& bar : {upper, lower})
            if (bar.getMinX() > 0 || bar.getMaxX() < screen.width)
                remember("a letterbox bar spans " + describe(bar));
        if (upper.getMaxY() < screen.height || lower.getMinY() > 0)
            remember(
                "the letterbox bars stand short of the top or bottom: " + describe(upper) + ", " + describe(lower));
        const engine::Rect front = screenBox(bars->getFrontLayer());
        if (front.getMinX() > 0 || front.getMinY() > 0 || front.getMaxX() < screen.width
            || front.getMaxY() < screen.height)
            remember("the letterbox's front layer, which keeps touches off the stage, covers " + describe(front));
    }

    void judge(const engine::Rect& box, const std::string& what)
    {
        if (box.getMinX() < 0 || box.getMinY() < 0 || box.getMaxX() > screen.width || box.getMaxY() > screen.height)
            remember(what + " stands at " + describe(box));
    }

    void remember(const std::string& fault)
    {
        if (std::find(faults.begin(), faults.end(), fault) == faults.end())
            faults.push_back(fault);
    }

    struct Age {
        int frames = 0;
        bool seenNow = false;
    };
    engine::Size screen;
    std::map<const TouchTiShiControl*, Age> tipAge;
};

template <int Width, int Height> struct Window {
    static constexpr float width = Width;
    static constexpr float height = Height;
};

template <class Size> class OnScreenBoxesTest : public PuzzleStageTest {
public:
    static void SetUpTestSuite() { window = {Size::width, Size::height}; }
    static void TearDownTestSuite() { window = {1136, 640}; }

protected:
    void TearDown() override
    {
        PuzzleStageTest::TearDown();
        LaunchSettings::current() = LaunchSettings();
    }

    // The whole tutorial in one language, watched.
    void playLevel1In(EGameFontType language)
    {
        LaunchSettings::current().language = language;
        ASSERT_NO_FATAL_FAILURE(openStage(LEVEL_ID_1, 1));
        ScreenWatcher watcher;
        ASSERT_NO_FATAL_FAILURE(Level1Walkthrough(play).run());
        EXPECT_GT(watcher.barsIn, 0);
        EXPECT_GT(watcher.bubbles, 0);
        EXPECT_GT(watcher.tipBoxes, 0);
        EXPECT_TRUE(watcher.faults.empty()) << watcher.report();
    }
};

using Windows = ::testing::Types<Window<1136, 640>, Window<1280, 800>, Window<1024, 768>, Window<2340, 1080>>;

class WindowNames {
public:
    template <class Size> static std::string GetName(int)
    {
        return std::to_string(static_cast<int>(Size::width)) + "x" + std::to_string(static_cast<int>(Size::height));
    }
};

TYPED_TEST_SUITE(OnScreenBoxesTest, Windows, WindowNames);

// The languages' texts differ in length, and so do their bubbles and boxes.
TYPED_TEST(OnScreenBoxesTest, Level1sBubblesTipBoxesAndLetterboxAreReadWholeInChinese)
{
    this->playLevel1In(FONT_TYPE_CHINESE);
}

TYPED_TEST(OnScreenBoxesTest, Level1sBubblesTipBoxesAndLetterboxAreReadWholeInEnglish)
{
    this->playLevel1In(FONT_TYPE_ENGLISH);
}

TYPED_TEST(OnScreenBoxesTest, Level1sBubblesTipBoxesAndLetterboxAreReadWholeInKorean)
{
    this->playLevel1In(FONT_TYPE_KOREAN);
}

// The first battle on a fresh save: its talk, then the V hint that freezes the field.
template <class Size> class BattleTipOnScreenTest : public guitest::GameRunTest {
protected:
    BattleTipOnScreenTest()
        : GameRunTest(windowSetup())
    { }
    static driver::GameDriver::Setup windowSetup()
    {
        driver::GameDriver::Setup s = sampleSetup();
        s.width = static_cast<int>(Size::width);
        s.height = static_cast<int>(Size::height);
        return s;
    }
    void TearDown() override
    {
        GameRunTest::TearDown();
        LaunchSettings::current() = LaunchSettings();
    }
};

TYPED_TEST_SUITE(BattleTipOnScreenTest, Windows, WindowNames);

TYPED_TEST(BattleTipOnScreenTest, TheFirstBattlesTalkAndVHintAreReadWholeInEveryLanguage)
{
    for (EGameFontType language : {FONT_TYPE_CHINESE, FONT_TYPE_ENGLISH, FONT_TYPE_KOREAN}) {
        // Each language is a new start of the game.
        engine::Director::instance().reset();
        this->app.reset();
        LaunchSettings::current().language = language;
        ASSERT_NO_FATAL_FAILURE(this->launchToHome({TypeParam::width, TypeParam::height}));
        Player* player = EntityMgr::instance()->pPlayer();
        player->setCurrLevel(LEVEL_ID_1);
        player->setCurrLevelType(LEVEL_TYPE_DISPEL);
        player->initCurrData();
        SaveManager::instance()->SaveDataIntegerForKey(DisForm::kGuideKey, DisForm::GUIDE_NOT_SHOWN);
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        ScreenWatcher watcher;
        auto battle = [] { return dynamic_cast<DisForm*>(UIManager::instance()->findForm(WINDOW_ID_PLAY)); };
        int frames = 0;
        ASSERT_TRUE(this->play.waitUntil(
            [&] {
                if (battle() && battle()->getChildByTag(DisForm::kDialogueTag) && ++frames % 30 == 0)
                    this->play.tapAt({568, 420});
                return battle() && battle()->getGuideState() == DisForm::GUIDE_SHOWING;
            },
            TestFixture::kFramesPerSecond * 60, "the V hint"));
        this->play.step(TestFixture::kFramesPerSecond / 2);
        EXPECT_GT(watcher.bubbles, 0) << language;
        EXPECT_GT(watcher.tipBoxes, 0) << language;
        EXPECT_TRUE(watcher.faults.empty()) << language << "\n" << watcher.report();
    }
}

} // namespace
