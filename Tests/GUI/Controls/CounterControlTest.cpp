/*
 * Checks the on-screen counters against the player's live data: where they stand, what they read
 * and how they redraw. Tests build most counters through the fixture's counter(), which hangs them
 * on the stage, then change a count through player and read the text back. No frame is stepped
 * between the change and the reading, so the redraw has to happen inside the call that changes the
 * count. Frames are stepped for the pulse animation and for the release of a counter that was
 * given no parent.
 */
#include "ControlTestSupport.h"

#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/PropControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TipControl.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"

#include <functional>

namespace {

using controltest::near;
using engine::Vec2;

class CounterControlTest : public controltest::ControlTest {
protected:
    // T is named by the caller and Args are deduced, so one helper serves controls whose
    // createInst takes a kind and those that take nothing. The stage holds the control after
    // addChild; the returned pointer is borrowed and good only while the control stays attached.
    template <class T, class... Args> T* counter(Args... args)
    {
        T* made = T::createInst(args...);
        EXPECT_NE(made, nullptr);
        stage->addChild(made);
        return made;
    }
};

TEST_F(CounterControlTest, RunGoldCounterSitsTopRightAndPulsesWhenGoldIsPickedUp)
{
    GoldControl* gold = counter<GoldControl>(GOLD_CTR_RUN);
    EXPECT_EQ(gold->getText(), "0");
    EXPECT_TRUE(near(gold->getPosition(), {965.6f, 601.6f}));

    player->addCurrGold(5);
    EXPECT_EQ(gold->getText(), "5");
    // Twelve frames in, the scale must be 1.2; eighteen frames in, it must be back at 1.
    play.step(12);
    EXPECT_FLOAT_EQ(gold->getScale(), 1.2f);
    play.step(6);
    EXPECT_FLOAT_EQ(gold->getScale(), 1);
    shoot("gold_counter");

    // Pick-ups faster than the pulse still end at the normal size.
    player->addCurrGold(1);
    // Six frames fall inside the 18-frame pulse, so the second coin arrives while the first pulse
    // is running. A pulse that took the current scale as its normal size would end above 1 here.
    play.step(6);
    player->addCurrGold(1);
    play.step(30);
    EXPECT_EQ(gold->getText(), "7");
    EXPECT_FLOAT_EQ(gold->getScale(), 1);
}

TEST_F(CounterControlTest, TotalGoldCounterFollowsTheWindowWidth)
{
    struct Case {
        engine::Size design;
        Vec2 place;
    };
    // The expected place is 85% of the design width and 94% of its height: 0.85 * 1136 = 965.6 and
    // 0.94 * 640 = 601.6, while 0.94 * 710 = 667.4.
    const Case cases[] = {
        {{1136, 640}, {965.6f, 601.6f}},
        {{1386.67f, 640}, {1178.67f, 601.6f}},
        {{1136, 710}, {965.6f, 667.4f}},
    };
    for (const Case& c : cases) {
        engine::Director::instance().setDesignResolutionSize(c.design.width, c.design.height);
        GoldControl* gold = counter<GoldControl>(GOLD_CTR_TOTAL);
        EXPECT_TRUE(near(gold->getPosition(), c.place, 0.01f)) << gold->getPosition();
        EXPECT_EQ(gold->getText(), std::to_string(player->getGameGold()));
    }
}

TEST_F(CounterControlTest, InventoryCountersRedrawOnTheirBroadcasts)
{
    struct Case {
        const char* what;
        std::function<CounterControl*()> make;
        // Takes a difference, not a new total. That is why -(count + 2) below lands on -2 whatever
        // the count was: 3 - 5 = -2.
        std::function<void(int)> change;
        std::function<int()> count;
    };
    const Case cases[] = {
        {"gold", [this] { return counter<GoldControl>(GOLD_CTR_TOTAL); }, [this](int d) { player->setGameGold(d); },
            [this] { return player->getGameGold(); }},
        {"revive", [this] { return counter<ReviveControl>(); }, [this](int d) { player->setGameRevive(d); },
            [this] { return player->getGameRevive(); }},
        {"hint", [this] { return counter<TipControl>(); }, [this](int d) { player->setGameTips(d); },
            [this] { return player->getGameTips(); }},
    };
    for (const Case& c : cases) {
        CounterControl* shown = c.make();
        EXPECT_EQ(shown->getText(), std::to_string(c.count())) << c.what;
        c.change(3);
        EXPECT_EQ(shown->getText(), std::to_string(c.count())) << c.what;
        // The strip has no minus sign: a count the player has overspent shows as nothing left.
        c.change(-(c.count() + 2));
        EXPECT_EQ(c.count(), -2) << c.what << " is not clamped";
        EXPECT_EQ(shown->getText(), "0") << c.what;
    }
}

TEST_F(CounterControlTest, NumberStandsRightOfTheIconCentreAndABitBelow)
{
    for (CounterControl* shown : std::initializer_list<CounterControl*>{counter<GoldControl>(GOLD_CTR_RUN),
             counter<PropControl>(PROP_CTR_TOTAL), counter<ReviveControl>(), counter<TipControl>()}) {
        engine::ImageView* icon = shown->getIcon();
        const engine::Size size = icon->getContentSize();
        EXPECT_GT(size.width, 0);
        EXPECT_EQ(icon->getPosition(), Vec2(0, 0));
        EXPECT_EQ(shown->getLabel()->getParent(), icon);
        // Anchored at the middle of its left edge, the number grows to the right as digits are
        // added and its start stays put.
        EXPECT_EQ(shown->getLabel()->getAnchorPoint(), Vec2(0, 0.5f));
        // The label is a child of the icon, so this is in the icon's own space, measured from its
        // lower left corner. For an icon of 60 by 40 it gives (60, 15): 30 right of the centre and
        // 5 below it.
        EXPECT_EQ(shown->getLabel()->getPosition(), Vec2(30 + size.width / 2, size.height / 2 - 5));
        EXPECT_FLOAT_EQ(shown->getLabel()->getContentSize().height, 28);
    }
}

TEST_F(CounterControlTest, LevelPropCounterAddsTheRunToWhatTheLevelSavedOverItsTotal)
{
    // The third level holds three props in its adventure stage; an earlier run kept the first.
    player->setCurrLevel(LEVEL_ID_3);
    player->setCurrLevelType(LEVEL_TYPE_PUZZLE);
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::levelProps(LEVEL_TYPE_PUZZLE, LEVEL_ID_3), 0b001);
    player->initCurrData();
    // This is the number after the slash in the texts below, so the test stops here if the level's
    // data holds another total.
    ASSERT_EQ(player->getCurrLevelPropTota(), 3);

    PropControl* level = counter<PropControl>(PROP_CTR_LEVEL);
    PropControl* total = counter<PropControl>(PROP_CTR_TOTAL);
    EXPECT_EQ(level->getText(), "1/3");
    player->addCurrProp(1, 1);
    EXPECT_EQ(level->getText(), "2/3");
    EXPECT_EQ(total->getText(), std::to_string(player->getGameProp()));
    EXPECT_EQ(total->getText().find('/'), std::string::npos);
}

TEST_F(CounterControlTest, CounterThatIsGoneHearsNoMore)
{
    engine::WeakPtr<GoldControl> gone(GoldControl::createInst(GOLD_CTR_RUN));
    play.step();
    // Without a parent nothing holds the counter past the frame, and the weak pointer doesn't
    // either. The check has to come before the broadcasts, which would prove nothing if the
    // counter were still alive.
    ASSERT_FALSE(gone);
    // Had the counter kept its subscription, these would reach freed memory.
    player->addCurrGold(2);
    engine::Notifications::instance().post("Not_Game_Gold");
}

} // namespace
