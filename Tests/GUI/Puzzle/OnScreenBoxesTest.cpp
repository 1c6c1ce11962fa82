// Every speech bubble, every tip box and the letterbox of level 1's tutorial, played whole on a fresh save,
// the first battle's tip, and every balloon of every battle's monsters are read whole inside the screen at each
// window size a player may have; a balloon also stays clear of the counters and the pause button. A hint's label
// covers no button but its own, no count, no other hint and not the heroine, on every screen a hint shows on.

#include "../Dispel/DispelStageSupport.h"
#include "../Parkour/ParkourGuideWalkthrough.h"
#include "../Parkour/ParkourStageSupport.h"
#include "Level1Walkthrough.h"
#include "PuzzleStageSupport.h"
#include "Stages.h"

#include "Animation/SkeletonAnimation.h"
#include "Core/Director.h"
#include "Core/Scheduler.h"
#include "GUI/Controls/BlackEdgeControl.h"
#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Form.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Play/StageHeroine.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Map/TMXLayer.h"
#include "Platform/LaunchSettings.h"
#include "Render/Label.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

using namespace puzzletest;

namespace {

// The driver's setup for a window of that size.
driver::GameDriver::Setup inWindow(driver::GameDriver::Setup setup, float width, float height)
{
    setup.width = static_cast<int>(width);
    setup.height = static_cast<int>(height);
    return setup;
}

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

// What a skeleton draws, on the screen.
engine::Rect drawnBox(const engine::SkeletonAnimation* skeleton)
{
    const engine::Rect box = skeleton->getBoundingBox();
    const engine::Vec2 a = skeleton->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 b = skeleton->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// More than a shared edge.
bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    constexpr float kTouching = 0.5f;
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > kTouching
        && std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > kTouching;
}

bool within(const engine::Node* node, const engine::Node* ancestor)
{
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

// The screen or dialog a node belongs to: a hint is read against what its own screen shows, not against a
// stage that lies dimmed under its dialog.
const Form* formOf(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (auto* form = dynamic_cast<const Form*>(node))
            return form;
    return nullptr;
}

// The faults a watcher found, a line each.
std::string linesOf(const std::vector<std::string>& faults)
{
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    return all;
}

std::string describe(const engine::Rect& box)
{
    std::ostringstream out;
    out << "(" << box.getMinX() << ", " << box.getMinY() << ") to (" << box.getMaxX() << ", " << box.getMaxY() << ")";
    return out.str();
}

// Looks at every step for speech bubbles ready to be read, tip boxes and letterbox bars, and remembers each
// that stands partly off the screen. A tip box is judged in its first second with its spot on the screen,
// before the camera may have followed her away from it: whole on the screen, and clear of what the player
// must see or press there. Its own button is the one it stands on, or the one whose face holds its spot.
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
    int tipBoxesOverHer = 0; // Tip boxes judged against the heroine on their screen, a step each.
    int bubblesOverCoins = 0; // Ready bubbles judged against the runner's coins, a step each.
    int barsIn = 0; // Frames with the letterbox in.
    std::vector<std::string> faults;

    std::string report() const { return linesOf(faults); }

private:
    void look()
    {
        screen = engine::Director::instance().getWinSize();
        buttons.clear();
        counts.clear();
        heroines.clear();
        tips.clear();
        readyBubbles.clear();
        drawn = 0;
        coinsDrawnAt.clear();
        bubbleDrawnAt.clear();
        if (engine::Node* scene = engine::Director::instance().getRunningScene())
            walk(scene);
        for (PuzzleDialogue* bubble : readyBubbles)
            lookAtBubbleOverCoins(bubble);
        for (TouchTiShiControl* tip : tips)
            lookAtTip(tip);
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
            tips.push_back(tip);
        else if (auto* bars = dynamic_cast<BlackEdgeControl*>(node))
            lookAtBars(bars);
        else if (auto* button = dynamic_cast<engine::Button*>(node); button && shown(button))
            buttons.push_back(button);
        else if (auto* count = dynamic_cast<engine::LabelWidget*>(node);
                 count && !dynamic_cast<engine::Text*>(node) && shown(count) && !count->getString().empty())
            counts.push_back(count);
        else if (engine::SkeletonAnimation* heroine = heroineSkeleton(node); heroine && shown(heroine))
            heroines.push_back({formOf(node), drawnBox(heroine)});
        // Children in the order they are drawn: those below the node, the node, those above it. Hidden ones
        // count too, which keeps the order of the shown ones.
        std::vector<engine::Node*> children(node->getChildren().begin(), node->getChildren().end());
        std::stable_sort(children.begin(), children.end(),
            [](const engine::Node* a, const engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        auto above = std::find_if(
            children.begin(), children.end(), [](const engine::Node* child) { return child->getLocalZOrder() >= 0; });
        std::for_each(children.begin(), above, [this](engine::Node* child) { walk(child); });
        ++drawn;
        if (auto* layer = dynamic_cast<engine::TMXLayer*>(node);
            layer && layer->getLayerName() == "coin" && shown(layer))
            coinsDrawnAt.push_back(drawn);
        if (auto* bubble = dynamic_cast<PuzzleDialogue*>(node))
            bubbleDrawnAt[bubble] = drawn;
        std::for_each(above, children.end(), [this](engine::Node* child) { walk(child); });
    }

    // A bubble is drawn over the coins of the runner's track, which may stand where it shows.
    void lookAtBubbleOverCoins(PuzzleDialogue* bubble)
    {
        for (int coins : coinsDrawnAt) {
            ++bubblesOverCoins;
            if (coins > bubbleDrawnAt[bubble])
                remember("the bubble \"" + bubble->getDialogueText()->getString() + "\" is drawn under the coins");
        }
    }

    void lookAtBubble(PuzzleDialogue* bubble)
    {
        if (!bubble->getTouchLayer() || !bubble->getTouchLayer()->isTouchEnabled() || !shown(bubble))
            return;
        ++bubbles;
        judge(screenBox(bubble->getDialogueBG()), "the bubble \"" + bubble->getDialogueText()->getString() + "\"");
        readyBubbles.push_back(bubble);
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
        const std::string what = "the tip box \"" + tip->getTextLabel()->getString() + "\"";
        const engine::Rect area = screenBox(box);
        judge(area, what);
        const Form* screenOfTip = formOf(tip);
        for (engine::Button* button : buttons)
            if (formOf(button) == screenOfTip && !within(tip, button) && !screenBox(button).containsPoint(spot)
                && overlap(area, screenBox(button)))
                remember(what + " at " + describe(area) + " covers the button " + button->getName() + " at "
                    + describe(screenBox(button)));
        for (engine::LabelWidget* count : counts)
            if (formOf(count) == screenOfTip && !within(count, tip) && overlap(area, screenBox(count)))
                remember(what + " at " + describe(area) + " covers the count " + count->getName() + " at "
                    + describe(screenBox(count)));
        for (TouchTiShiControl* other : tips) {
            if (other == tip || formOf(other) != screenOfTip)
                continue;
            engine::Node* otherBox = other->getTextBox() ? other->getTextBox()->getChildByName("Panel_1") : nullptr;
            if (otherBox && shown(otherBox) && overlap(area, screenBox(otherBox)))
                remember(
                    what + " at " + describe(area) + " covers another hint's box at " + describe(screenBox(otherBox)));
            if (shown(other->getHand()) && overlap(area, screenBox(other->getHand())))
                remember(what + " at " + describe(area) + " covers another hint's hand at "
                    + describe(screenBox(other->getHand())));
        }
        for (const auto& [screenOfHer, heroine] : heroines) {
            if (screenOfHer != screenOfTip)
                continue;
            ++tipBoxesOverHer;
            if (overlap(area, heroine))
                remember(what + " at " + describe(area) + " covers the heroine at " + describe(heroine));
        }
    }

    static engine::SkeletonAnimation* heroineSkeleton(engine::Node* node)
    {
        if (auto* adventure = dynamic_cast<PuzzleRole*>(node))
            return adventure->getSkeleton();
        if (auto* stage = dynamic_cast<StageHeroine*>(node))
            return stage->getSkeleton();
        return nullptr;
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
    // What this step shows.
    std::vector<engine::Button*> buttons;
    // The numbers drawn from digit pictures and bitmap fonts: every label widget but plain text.
    std::vector<engine::LabelWidget*> counts;
    std::vector<std::pair<const Form*, engine::Rect>> heroines;
    std::vector<TouchTiShiControl*> tips;
    std::vector<PuzzleDialogue*> readyBubbles;
    // Where things stand in this step's drawing, counted node by node from the first drawn.
    int drawn = 0;
    std::vector<int> coinsDrawnAt;
    std::map<const PuzzleDialogue*, int> bubbleDrawnAt;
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
        EXPECT_GT(watcher.tipBoxesOverHer, 0);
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
    static driver::GameDriver::Setup windowSetup() { return inWindow(sampleSetup(), Size::width, Size::height); }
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

// The runner on a fresh save: her first run's guide, whose bubbles stand over the coins of the track and whose
// hints point at the jump and slide buttons, and the hint on the result's next button; then a later run's
// deaths, whose revive dialogs point at the free revive.
template <class Size> class RunnerHintsOnScreenTest : public parkourtest::ParkourStageTest {
protected:
    RunnerHintsOnScreenTest()
        : ParkourStageTest(windowSetup())
    { }
    static driver::GameDriver::Setup windowSetup() { return inWindow(sampleSetup(), Size::width, Size::height); }
    static constexpr engine::Size window{Size::width, Size::height};

    Player* player() const { return EntityMgr::instance()->pPlayer(); }
    ReviveForm* reviveForm() const { return UIManager::instance()->findForm<ReviveForm>(WINDOW_ID_REVIVE); }

    // She runs without a press into the first hazard; the dialog that opens is read for a second.
    void dieAndLookAtTheDialog()
    {
        ASSERT_TRUE(this->play.waitUntil(
            [&] { return reviveForm() != nullptr; }, kFramesPerSecond * 20, "her death and the revive dialog"));
        this->play.step(kFramesPerSecond);
    }
    // Revives by a button of the dialog, and waits until she runs again.
    void reviveBy(const char* button)
    {
        this->play.tap(button);
        ASSERT_TRUE(this->play.waitUntil(
            [&] { return !reviveForm() && this->state() == ROLE_STATE_RUN; }, kFramesPerSecond * 5, "the revive"));
    }
};

TYPED_TEST_SUITE(RunnerHintsOnScreenTest, Windows, WindowNames);

TYPED_TEST(RunnerHintsOnScreenTest, TheGuidesBubblesStandOverTheCoinsAndNoHintCoversAnotherButtonOrHer)
{
    ASSERT_NO_FATAL_FAILURE(this->openStage(LEVEL_ID_1, 0, TestFixture::window));
    ScreenWatcher watcher;
    parkourtest::ParkourGuideWalkthrough guide(this->play);
    ASSERT_NO_FATAL_FAILURE(guide.run());
    const int guideBoxes = watcher.tipBoxes;
    EXPECT_GT(watcher.tipBoxesOverHer, 0);
    EXPECT_GT(watcher.bubblesOverCoins, 0);
    // The result's hint comes four seconds after the form.
    this->play.step(TestFixture::kFramesPerSecond * 6);
    EXPECT_GT(watcher.tipBoxes, guideBoxes) << "the result's hint was read";
    EXPECT_TRUE(watcher.faults.empty()) << watcher.report();
}

TYPED_TEST(RunnerHintsOnScreenTest, TheReviveDialogsHintCoversNoOtherButtonAtAnyDeath)
{
    ASSERT_NO_FATAL_FAILURE(this->openStage(LEVEL_ID_5, -1, TestFixture::window));
    ScreenWatcher watcher;
    // The run's first dialog offers the video revive, which keeps the free revive for later.
    ASSERT_NO_FATAL_FAILURE(this->dieAndLookAtTheDialog());
    ASSERT_TRUE(this->reviveForm()->isVideoReviveOffered());
    ASSERT_NO_FATAL_FAILURE(this->reviveBy("reviveVideoBtn"));
    // The second offers it again by chance; the third does not, and points at the free revive.
    for (int chance : {100, 0}) {
        this->player()->setReviveVideoRate(chance);
        ASSERT_NO_FATAL_FAILURE(this->dieAndLookAtTheDialog());
        ASSERT_EQ(this->reviveForm()->isVideoReviveOffered(), chance > 0);
        ASSERT_NO_FATAL_FAILURE(this->reviveBy(chance > 0 ? "reviveVideoBtn" : "reviveBtn"));
    }
    EXPECT_GT(watcher.tipBoxes, 0);
    EXPECT_TRUE(watcher.faults.empty()) << watcher.report();
}

// Watches a battle at every step. A shown balloon, its picture and its sign together, stands inside the 640
// high band of the stage, which the black bars frame in a taller window: only the left edge, which monsters
// come in by, may cut it, and only while its monster is coming in. It never covers anything of the head-up
// display. A balloon wholly inside and clear is readable; the watcher counts how long each has been, and how
// long the player waited, talks aside, before the first monster's sign could be read.
class BalloonWatcher {
public:
    static constexpr int kComingInFrames = 3 * 60;
    static constexpr float kStageHeight = 640;

    explicit BalloonWatcher(std::function<DisForm*()> form)
        : form(std::move(form))
    {
        engine::Director::instance().getScheduler().scheduleUpdate(
            this, 0, [this](float) { look(); }, false);
    }
    ~BalloonWatcher() { engine::Director::instance().getScheduler().unscheduleUpdate(this); }
    BalloonWatcher(const BalloonWatcher&) = delete;
    BalloonWatcher& operator=(const BalloonWatcher&) = delete;

    int balloonsRead = 0; // Balloons that came readable.
    int firstWait = -1; // Frames from the start, talks aside, until the first monster's sign was readable.
    float firstLeft = -1; // Frames that monster then still had to fly before it reached her.
    std::vector<std::string> faults;

    std::string report() const { return linesOf(faults); }

    // The sign of a balloon readable for `frames` at least, on the living monster nearest her; -1 when none.
    int signReadFor(int frames) const
    {
        DisForm* f = form();
        if (!f)
            return -1;
        int sign = -1;
        float nearest = -std::numeric_limits<float>::max();
        for (DisMonster* monster : f->getMonsters()) {
            if (monster->getMonsterState() == DIS_MONSTER_DIE || monster->getPositionX() <= nearest)
                continue;
            for (const auto& [id, balloon] : monster->getBalloons()) {
                auto seen = balloons.find(balloon);
                if (seen != balloons.end() && seen->second.readFrames >= frames) {
                    nearest = monster->getPositionX();
                    sign = id;
                    break;
                }
            }
        }
        return sign;
    }

private:
    struct Balloon {
        int readFrames = 0;
        bool seenNow = false;
    };
    struct Monster {
        int age = 0;
        bool seenNow = false;
    };

    void look()
    {
        DisForm* f = form();
        if (!f || !f->getRole() || !f->getRootNode())
            return;
        const engine::Size screen = engine::Director::instance().getWinSize();
        band = {0, (screen.height - kStageHeight) / 2, screen.width, kStageHeight};
        lookAtDisplay(f);
        if (!f->getChildByTag(DisForm::kDialogueTag) && firstWait < 0)
            ++waited;
        for (DisMonster* monster : f->getMonsters()) {
            if (!first)
                first = monster;
            Monster& m = monsters[monster];
            m.seenNow = true;
            ++m.age;
            for (const auto& [sign, balloon] : monster->getBalloons())
                if (shown(balloon))
                    lookAtBalloon(f, monster, m, sign, balloon);
        }
        forgetUnseen(monsters);
        forgetUnseen(balloons);
    }

    // Everything the layout's root holds is the head-up display: the pause button, the round counter and its
    // monster icon, the gold and revive counters.
    void lookAtDisplay(DisForm* f)
    {
        display.clear();
        for (engine::Node* item : f->getRootNode()->getChildren()) {
            engine::Rect box;
            if (shown(item) && extent(item, box))
                display.emplace_back(nameOf(f, item), box);
        }
    }

    void lookAtBalloon(DisForm* f, DisMonster* monster, const Monster& m, int sign, BalloonControl* balloon)
    {
        Balloon& b = balloons[balloon];
        b.seenNow = true;
        engine::Rect box = screenBox(balloon->getSignImg());
        if (balloon->getBgImg())
            box = box.unionWith(screenBox(balloon->getBgImg()));
        const std::string what = "monster " + std::to_string(monster->getId()) + "'s balloon of sign "
            + std::to_string(sign) + " stands at " + describe(box);
        bool readable = true;
        if (box.getMaxY() > band.getMaxY() || box.getMinY() < band.getMinY() || box.getMaxX() > band.getMaxX()) {
            remember(monster, "edge", what + ", cut by the top, bottom or right of the screen");
            readable = false;
        }
        if (box.getMinX() < band.getMinX()) {
            if (m.age > kComingInFrames)
                remember(monster, "left", what + ", cut by the left edge " + std::to_string(m.age) + " steps in");
            readable = false;
        }
        for (const auto& [name, item] : display) {
            if (box.intersectsRect(item)) {
                remember(monster, name, what + ", over " + name + " at " + describe(item));
                readable = false;
            }
        }
        if (!readable) {
            b.readFrames = 0;
            return;
        }
        if (b.readFrames++ == 0)
            ++balloonsRead;
        if (monster == first && firstWait < 0) {
            firstWait = waited;
            const float speed = monster->getXSpeed();
            const float reach = f->getRole()->getRolePosition().x - monster->getMonsterBox().getMaxX();
            firstLeft = speed > 0 ? reach / speed : 0;
        }
    }

    // The box of a node and everything shown under it that has a size; false when none has.
    static bool extent(engine::Node* node, engine::Rect& box)
    {
        bool found = false;
        if (node->getContentSize().width > 0 && node->getContentSize().height > 0) {
            box = screenBox(node);
            found = true;
        }
        for (engine::Node* child : node->getChildren()) {
            engine::Rect inner;
            if (child->isVisible() && extent(child, inner)) {
                box = found ? box.unionWith(inner) : inner;
                found = true;
            }
        }
        return found;
    }

    static std::string nameOf(DisForm* f, engine::Node* item)
    {
        if (item == f->getRoundLabel())
            return "the round counter";
        if (dynamic_cast<GoldControl*>(item))
            return "the gold counter";
        if (dynamic_cast<ReviveControl*>(item))
            return "the revive counter";
        if (dynamic_cast<engine::Button*>(item))
            return "the button " + item->getName();
        return "the round counter's monster icon";
    }

    // Once for each kind of monster and each way it goes wrong.
    void remember(const DisMonster* monster, const std::string& kind, const std::string& fault)
    {
        if (told.insert({monster->getId(), kind}).second)
            faults.push_back(fault);
    }

    template <class Seen> static void forgetUnseen(std::map<const void*, Seen>& seen)
    {
        for (auto it = seen.begin(); it != seen.end();)
            it = it->second.seenNow ? std::next(it) : seen.erase(it);
        for (auto& [key, entry] : seen)
            entry.seenNow = false;
    }

    std::function<DisForm*()> form;
    engine::Rect band;
    std::vector<std::pair<std::string, engine::Rect>> display;
    // Keyed by node, and forgotten the step a node is not seen, before its memory can serve another.
    std::map<const void*, Monster> monsters;
    std::map<const void*, Balloon> balloons;
    const DisMonster* first = nullptr;
    int waited = 0;
    std::set<std::pair<int, std::string>> told;
};

struct BattleWindow {
    int level; // As the ring counts, 1 to 10.
    int width;
    int height;
};

void PrintTo(const BattleWindow& battle, std::ostream* out)
{
    *out << "battle " << battle.level << " at " << battle.width << "x" << battle.height;
}

std::string battleName(const ::testing::TestParamInfo<BattleWindow>& info)
{
    return "Battle" + std::to_string(info.param.level) + "At" + std::to_string(info.param.width) + "x"
        + std::to_string(info.param.height);
}

class BattleBalloonsOnScreenTest : public dispeltest::DispelStageTest,
                                   public ::testing::WithParamInterface<BattleWindow> {
protected:
    BattleBalloonsOnScreenTest()
        : DispelStageTest(windowSetup())
    { }
    static driver::GameDriver::Setup windowSetup()
    {
        return inWindow(sampleSetup(), GetParam().width, GetParam().height);
    }

    // The battle of the ring's level, its guide done, in the parameter's window.
    void openBattle()
    {
        ASSERT_NO_FATAL_FAILURE(
            launchToHome({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}));
        player()->setCurrLevel(static_cast<ELevelID>(GetParam().level - 1));
        player()->setCurrLevelType(LEVEL_TYPE_DISPEL);
        player()->initCurrData();
        SaveManager::instance()->SaveDataIntegerForKey(DisForm::kGuideKey, DisForm::GUIDE_DONE);
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        ASSERT_TRUE(play.waitUntil([&] { return role() != nullptr; }, kFramesPerSecond * 6, "the battle form"));
    }
};

// Each battle in each of the windows.
std::vector<BattleWindow> everyBattleIn(std::initializer_list<std::pair<int, int>> windows)
{
    std::vector<BattleWindow> all;
    for (int level = 1; level <= 10; ++level)
        for (const auto& [width, height] : windows)
            all.push_back({level, width, height});
    return all;
}

// A careful player reads each sign for a second before drawing it; every balloon must let her, to the end.
TEST_P(BattleBalloonsOnScreenTest, EveryMonstersBalloonsAreReadWholeClearOfTheCountersAndThePauseButton)
{
    constexpr int kReadingFrames = kFramesPerSecond;
    ASSERT_NO_FATAL_FAILURE(openBattle());
    BalloonWatcher watcher([&] { return form(); });
    dispeltest::DispelAutopilot pilot(
        play, [&] { return form(); }, [&](DisForm*) { return watcher.signReadFor(kReadingFrames); });
    EXPECT_TRUE(pilot.playToTheEnd(kFramesPerSecond * 240))
        << pilot.deaths << " deaths after " << pilot.strokes << " strokes";
    EXPECT_GT(watcher.balloonsRead, 0);
    EXPECT_TRUE(watcher.faults.empty()) << watcher.report();
}

INSTANTIATE_TEST_SUITE_P(Every, BattleBalloonsOnScreenTest,
    ::testing::ValuesIn(everyBattleIn({{1136, 640}, {1280, 800}, {1024, 768}, {2340, 1080}})), battleName);

class BattleFirstMonsterTest : public BattleBalloonsOnScreenTest { };

// The walk to the battle point and the first spawn are short, and the first monster's sign, once it can be
// read, leaves time to draw it without hurry.
TEST_P(BattleFirstMonsterTest, ComesSoonAndLeavesTimeToDrawItsSign)
{
    constexpr int kLongestWait = 6 * kFramesPerSecond;
    constexpr float kTimeToDraw = 4 * kFramesPerSecond;
    ASSERT_NO_FATAL_FAILURE(openBattle());
    BalloonWatcher watcher([&] { return form(); });
    int frames = 0;
    ASSERT_TRUE(play.waitUntil(
        [&] {
            if (form()->getChildByTag(DisForm::kDialogueTag) && ++frames % 30 == 0)
                play.tapAt({568, 420});
            return watcher.firstWait >= 0;
        },
        kFramesPerSecond * 30, "a readable sign"));
    EXPECT_LE(watcher.firstWait, kLongestWait);
    EXPECT_GE(watcher.firstLeft, kTimeToDraw);
    EXPECT_TRUE(watcher.faults.empty()) << watcher.report();
}

INSTANTIATE_TEST_SUITE_P(Every, BattleFirstMonsterTest, ::testing::ValuesIn(everyBattleIn({{1136, 640}})), battleName);

} // namespace
