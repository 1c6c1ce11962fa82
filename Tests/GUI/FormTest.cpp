/*
 * Starts the real game up to its logo scene and checks how forms and the form registry keep in
 * step. A form takes the slot of its window id while it is being constructed and clears it when it
 * is destroyed, so form(id) doubles as a test of whether a window is open. The show operations
 * rely on that slot to refuse a second form. Steps between the checks matter, because a form that
 * nobody holds or has added goes only when a step ends.
 */
#include "GameTestSupport.h"

#include "GUI/Menu/LogoForm.h"
#include "GUI/Menu/WaitForm.h"
#include "GUI/UIFactory.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Render/Sprite.h"

using namespace guitest;

namespace {

// A form of a window that the layout table does not list.
class BareForm : public vuq::Creatable<BareForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_UNUSED_26;
    BareForm()
        : Creatable(kWindowId)
    { }
};

class FormTest : public GameTest {
protected:
    void SetUp() override
    {
        start();
        play.step();
    }
    UIFactory* factory() { return UIFactory::instance(); }
};

TEST_F(FormTest, AFormIsRegisteredForExactlyAsLongAsItLives)
{
    engine::RefPtr<BareForm> bare = BareForm::createInst();
    ASSERT_TRUE(bare);
    EXPECT_EQ(form(WINDOW_ID_UNUSED_26), bare.get());
    EXPECT_FALSE(bare->getRootNode()) << "a window the table does not list has no layout";
    EXPECT_EQ(bare->getWindowSize(), engine::Director::instance().getWinSize());
    bare.reset();
    // Dropping the last reference held here is followed by a step before the slot is read, since a
    // form that was made but not added lasts until the step ends.
    play.step();
    EXPECT_FALSE(form(WINDOW_ID_UNUSED_26));
}

TEST_F(FormTest, AShowOperationMakesNothingWhileItsWindowIsOpen)
{
    EXPECT_FALSE(factory()->showLogoForm()) << "the logo scene's logo form is open";
    WaitForm* first = UIFactory::show<WaitForm>();
    ASSERT_TRUE(first) << "made, not yet added anywhere";
    EXPECT_FALSE(UIFactory::show<WaitForm>()) << "the first registered itself as it was made";
    play.step();
    EXPECT_FALSE(form(WINDOW_ID_WAITING)) << "a form nobody added goes when the step ends";
    // The slot is empty again, so the same call that returned null above now makes a new form.
    EXPECT_TRUE(UIFactory::show<WaitForm>());
}

TEST_F(FormTest, TheNoWindowIdIsIgnoredByTheRegistry)
{
    UIManager* registry = UIManager::instance();
    Form* logo = form(WINDOW_ID_LOGO);
    // A live form is passed on purpose: neither registering nor releasing under this id may store
    // it or disturb the slot the logo form already holds.
    registry->createForm(WINDOW_ID_NONE, logo);
    EXPECT_FALSE(registry->findForm(WINDOW_ID_NONE));
    registry->releaseForm(WINDOW_ID_NONE);
    EXPECT_EQ(form(WINDOW_ID_LOGO), logo);
}

TEST_F(FormTest, TheLastFormOfAnIdHoldsTheSlotAndTheFirstToGoClearsIt)
{
    engine::RefPtr<BareForm> older = BareForm::createInst();
    engine::RefPtr<BareForm> newer = BareForm::createInst();
    EXPECT_EQ(form(WINDOW_ID_UNUSED_26), newer.get());
    // The slot is cleared by id, not by comparing forms, so the newer form lives on here but can
    // no longer be found.
    older.reset();
    play.step();
    EXPECT_TRUE(newer);
    EXPECT_FALSE(form(WINDOW_ID_UNUSED_26)) << "whichever form of the id goes clears the slot";
}

TEST_F(FormTest, TheLogoFormIsBuiltFromItsLayout)
{
    auto* logo = UIManager::instance()->findForm<LogoForm>(WINDOW_ID_LOGO);
    ASSERT_TRUE(logo);
    ASSERT_TRUE(logo->getRootNode());
    EXPECT_EQ(logo->getRootNode()->getParent(), logo);
    EXPECT_TRUE(logo->widget<engine::Node>("Image_logo"));
}

TEST_F(FormTest, AMissingWidgetIsLoggedWithItsLayoutAndReadsAsNull)
{
    // The expected message is announced before the lookup that logs it.
    play.expectLog("has no widget \"Image_none\"");
    auto* logo = UIManager::instance()->findForm<LogoForm>(WINDOW_ID_LOGO);
    EXPECT_FALSE(logo->widget<engine::Node>("Image_none"));
    EXPECT_TRUE(play.logged("res/UILogoLayer.csb: has no widget \"Image_none\""));
}

TEST_F(FormTest, OneWaitingFormAboveTheScreenUntilAMomentAfterItIsHidden)
{
    WaitForm* waiting = factory()->showWaitingForm();
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(factory()->showWaitingForm()) << "one at a time";
    EXPECT_EQ(waiting->getParent(), engine::Director::instance().getRunningScene());
    EXPECT_EQ(waiting->getLocalZOrder(), UIFactory::kWaitingZOrder);

    factory()->hideWaitingForm();
    // At 60 frames a second 0.2 s is 12 frames: after 11 the form is still open, and after the
    // 13th it is gone.
    play.step(11);
    EXPECT_TRUE(form(WINDOW_ID_WAITING)) << "it stays for 0.2 s";
    EXPECT_FALSE(factory()->showWaitingForm()) << "a show meanwhile finds the old one still open";
    play.step(2);
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
}

TEST_F(FormTest, HidingWithNoWaitingFormDoesNothing)
{
    factory()->hideWaitingForm();
    // Twenty frames outlast the 0.2 s delay, so a removal left pending by the hide would have run
    // before the next show.
    play.step(20);
    EXPECT_FALSE(form(WINDOW_ID_WAITING));
    EXPECT_TRUE(factory()->showWaitingForm());
}

TEST_F(FormTest, TheWaitingRingTurnsAndTheFormKeepsTouchesFromBelow)
{
    factory()->showWaitingForm();
    play.step();
    auto* ring = dynamic_cast<engine::Sprite*>(play.find("Sprite_1"));
    ASSERT_TRUE(ring);
    float before = ring->getRotation();
    play.step(30);
    EXPECT_NE(ring->getRotation(), before);

    bool heard = false;
    auto* below = engine::EventListenerTouchOneByOne::create();
    // The assignment both records the touch and returns true, which would claim it. The listener
    // hangs on the logo form, beneath the waiting form, so the tap must be swallowed before it
    // gets there.
    below->onTouchBegan = [&](engine::Touch*) { return heard = true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        below, form(WINDOW_ID_LOGO));
    play.tapAt({300, 300});
    EXPECT_FALSE(heard);
}

} // namespace
