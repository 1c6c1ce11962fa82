// The ring of the level selection: what each card shows, the turns, and the press on the centre card.
#include "GUI/Menu/SelectForm.h"

#include "Actions/Actions.h"
#include "Common/SoundManage.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "Render/ParticleSystem.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kParticles = "Particle/select.plist";
constexpr float kChooseSlide = 300;
constexpr float kChooseDrop = 100;
constexpr uint8_t kChosenSideOpacity = 128;
// Shorter than kTurnSeconds, so a card has its new shade after 0.1 s of a turn that lasts 0.5 s.
constexpr float kTintSeconds = 0.1f;

// The level names are pictures with words, found under a language's folder by the table's file name.
const char* nameFolder(EGameFontType language)
{
    switch (language) {
    case FONT_TYPE_ENGLISH:
        return "english/Select/";
    case FONT_TYPE_KOREAN:
        return "korean/Select/";
    default:
        return "";
    }
}

// Null when there is no player yet, so each caller in this file tests the result before using it.
Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

ConfigTable passTable()
{
    return ConfigDataCenter::instance()->pass();
}

// Equality is enough: where passNum is 30, 30 props pass and 29 do not. Without a player the
// answer is false, which makes cardState report Locked.
bool enoughProps(ELevelID level)
{
    Player* p = player();
    return p && static_cast<float>(p->getGameProp()) >= passTable().number(level, "passNum");
}

// Accepts null, so refreshCard can pass on whatever its layout lookups gave without testing each
// node.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

// The props are tested first, so a level within the unlocked range still counts as Locked while
// props are short. With enough props and a highest unlocked level of 3, levels up to 3 are
// Unlocked, 4 is Unlockable and 5 is Locked.
SelectForm::CardState SelectForm::cardState(ELevelID level)
{
    Player* p = player();
    if (!p || !enoughProps(level))
        return CardState::Locked;
    if (level <= p->getCurrMaxUnLockLevel())
        return CardState::Unlocked;
    // Lower levels have already returned, so this holds only for the level right after the highest
    // unlocked one. Levels are therefore unlocked strictly one after another.
    if (level - 1 <= p->getCurrMaxUnLockLevel())
        return CardState::Unlockable;
    return CardState::Locked;
}

int SelectForm::propPercent(int collected, int total)
{
    // Guards the division below against a level whose table total is zero.
    if (total <= 0)
        return 0;
    // The integer division drops anything below a tenth of a percent, then the half rounds to the
    // nearest whole. For 2 of 3 this gives 666, then 66.6 + 0.5 = 67.1, so 67; for 1 of 3 it gives
    // 333 and so 33.
    int permille = collected * 1000 / total;
    return static_cast<int>(permille / 10.0 + 0.5);
}

int SelectForm::propPercent(ELevelID level)
{
    Player* p = player();
    if (!p)
        return 0;
    int collected = 0;
    // Props are counted per stage type, while the table holds one total for the whole level, so
    // the types are summed before the share is taken.
    for (int type = 0; type < kLevelTypeCount; ++type)
        collected += p->getLevelPropNum(level, static_cast<ELevelType>(type));
    return propPercent(collected, passTable().integer(level, "totaNum"));
}

// Draws the three cards from the current level and ends the turn, which lets the centre card react
// to touches again. Each card calls it when its turn animation finishes, so it may run several
// times per turn; that does no harm, as it only sets the cards from the current state.
void SelectForm::RefreshLevels()
{
    refreshCard(UI_LEVEL_FRONT, getPreLevelType());
    refreshCard(UI_LEVEL_CURRENT, level);
    refreshCard(UI_LEVEL_NEXT, getNextLevelType());
    turning = false;
}

// The widgets keep their roles: after a turn each one jumps back to its own place and takes the
// picture of the level that now belongs there. The jump goes unseen because the neighbour that
// slid in had the same scale and shade.
void SelectForm::refreshCard(EUILevelIndexType index, ELevelID shown)
{
    LevelWidget& card = cards[index];
    if (!card.widget)
        return;
    ConfigTable pass = passTable();
    Player* p = player();
    // A card at rest stands where it began and whole, even when a turn cut short the fade of a return.
    card.widget->setPosition(card.initialPosition);
    card.widget->setOpacity(255);
    card.widget->loadTexture(pass.text(shown, "passImg"));
    if (index == UI_LEVEL_CURRENT) {
        card.widget->setColor({255, 255, 255});
        card.widget->setScale(1);
    } else {
        card.widget->setEnabled(false);
        card.widget->setColor({kSideShade, kSideShade, kSideShade});
        card.widget->setScale(kSideScale);
    }
    // The name picture is looked up in the language's folder, while the card picture above is the
    // same for each language.
    if (nameImage[index])
        nameImage[index]->loadTexture(nameFolder(menu::currentLanguage()) + pass.text(shown, "nameImg"));
    // At first the lock follows the props alone. A level with enough props that lies too far
    // beyond the highest unlocked one gets its lock further down.
    show(lockImage[index], !enoughProps(shown));

    engine::Node* numbers = numberPanel[index];
    auto* propsNode = findWidget<engine::Node>(numbers, "PropShowNode");
    auto* goldNode = findWidget<engine::Node>(numbers, "TakeMoneyNode");
    auto* percentNode = findWidget<engine::Node>(numbers, "PropPercentNode");
    CardState state = cardState(shown);
    if (state == CardState::Unlocked) {
        show(unlockTag[index], false);
        show(propsNode, false);
        show(goldNode, false);
        show(percentNode, true);
        auto* label = findWidget<engine::LabelWidget>(percentNode, "percentNumText");
        auto* sign = findWidget<engine::Node>(percentNode, "percentImag");
        if (label && percentNode) {
            label->setString(std::to_string(propPercent(shown)));
            // The width is read after setString so that it belongs to the new number. With the
            // label at x 10, a width of 40 and a sign 20 wide, left is -30, half the sign is 10,
            // and the node goes to x 10. A longer number moves it further right, which keeps
            // number and sign centred as a pair.
            float left = label->getPositionX() - label->getContentSize().width;
            float signHalf = sign ? sign->getContentSize().width / 2 : 0;
            percentNode->setPositionX(-(left + signHalf) / 2);
        }
        // An unlocked card needs neither price nor tag, and its lock is already hidden because
        // Unlocked implies enough props.
        return;
    }
    show(percentNode, false);
    show(propsNode, true);
    if (auto* label = findWidget<engine::LabelWidget>(propsNode, "AtlasLabel_num")) {
        int owned = p ? p->getGameProp() : 0;
        label->setString(std::to_string(owned) + "/" + std::to_string(pass.integer(shown, "passNum")));
        menu::centreCountGroup(propsNode, label);
    }
    // A price of 0 hides the gold node. The press handler reads that visibility to tell a free
    // unlock from a paid one, so the two must stay in step.
    int price = pass.integer(shown, "unlockTakeGold");
    show(goldNode, price > 0);
    if (price > 0)
        if (auto* label = findWidget<engine::LabelWidget>(goldNode, "takeGold_num")) {
            label->setString(std::to_string(price));
            menu::centreCountGroup(goldNode, label);
        }
    if (state == CardState::Unlockable) {
        show(unlockTag[index], true);
    } else {
        show(lockImage[index], true);
        show(unlockTag[index], false);
    }
}

void SelectForm::TurnLeft(ELevelID& shown)
{
    // Wraps at the end of the ring: with ten levels, 9 becomes (9 + 1) % 10 = 0. The turning flag
    // set here stays up until RefreshLevels clears it.
    shown = static_cast<ELevelID>((shown + 1) % kRingLevelCount);
    turning = true;
}

void SelectForm::TurnRight(ELevelID& shown)
{
    // The count is added before the remainder is taken because % keeps a negative sign in C++:
    // with ten levels, 0 becomes 9 and not -1.
    shown = static_cast<ELevelID>((shown + kRingLevelCount - 1) % kRingLevelCount);
    turning = true;
}

ELevelID SelectForm::getPreLevelType() const
{
    return static_cast<ELevelID>((level + kRingLevelCount - 1) % kRingLevelCount);
}

ELevelID SelectForm::getNextLevelType() const
{
    return static_cast<ELevelID>((level + 1) % kRingLevelCount);
}

// The level changes at once, but the cards keep their old pictures while they slide; RefreshLevels
// puts in the new ones at the end. The next card is the one that grows into the centre.
void SelectForm::HandleArrowLeft()
{
    TurnLeft(level);
    WidgetTurnEffect(UI_LEVEL_FRONT, true, false);
    WidgetTurnEffect(UI_LEVEL_CURRENT, true, false);
    WidgetTurnEffect(UI_LEVEL_NEXT, true, true);
    SoundManage::instance()->playSound(menu::kButtonSound);
}

// Mirror of HandleArrowLeft: the level goes down by one and the front card moves into the centre.
void SelectForm::HandleArrowRight()
{
    TurnRight(level);
    WidgetTurnEffect(UI_LEVEL_FRONT, false, true);
    WidgetTurnEffect(UI_LEVEL_CURRENT, false, false);
    WidgetTurnEffect(UI_LEVEL_NEXT, false, false);
    SoundManage::instance()->playSound(menu::kButtonSound);
}

void SelectForm::WidgetTurnEffect(const EUILevelIndexType& index, bool toNext, bool toCentre)
{
    LevelWidget& card = cards[index];
    if (!card.widget)
        return;
    const engine::Vec2& p0 = cards[UI_LEVEL_FRONT].initialPosition;
    const engine::Vec2& p1 = cards[UI_LEVEL_CURRENT].initialPosition;
    const engine::Vec2& p2 = cards[UI_LEVEL_NEXT].initialPosition;
    // The card that leaves the ring slides along it without dropping or rising.
    engine::Vec2 by;
    // With the resting places at x 100, 300 and 500, a turn to the next level moves the centre
    // card to 100, the next card to 300, and the front card 200 further left, out of the ring.
    if (toNext) {
        if (index == UI_LEVEL_FRONT)
            by = {p0.x - p1.x, 0};
        else if (index == UI_LEVEL_CURRENT)
            by = p0 - p1;
        else
            by = p1 - p2;
    } else {
        if (index == UI_LEVEL_FRONT)
            by = p1 - p0;
        else if (index == UI_LEVEL_CURRENT)
            by = p2 - p1;
        else
            by = {p2.x - p1.x, 0};
    }
    uint8_t shade = toCentre ? 255 : kSideShade;
    // moveBy is relative, so an unfinished action is stopped and the card put back at its resting
    // place first; otherwise the slide would end beside its target.
    card.widget->stopAllActions();
    card.widget->setPosition(card.initialPosition);
    card.widget->runAction(engine::sequence(
        engine::spawn(engine::moveBy(kTurnSeconds, by), engine::scaleTo(kTurnSeconds, toCentre ? 1.0f : kSideScale),
            engine::tintTo(kTintSeconds, shade, shade, shade)),
        engine::call([this] { RefreshLevels(); })));
}

void SelectForm::onLevelSelectBtnClick(engine::Widget*, TouchEvent event)
{
    engine::ImageView* centre = cards[UI_LEVEL_CURRENT].widget;
    // During a turn, and after a level has been chosen, touches are ignored, so a release that
    // ends a swipe while the cards still move does not count as a press.
    if (turning || !centre)
        return;
    switch (event) {
    case TouchEvent::Began:
        touchStart = centre->getTouchBeganPosition();
        centre->setScale(kPressedScale);
        break;
    case TouchEvent::Moved:
    case TouchEvent::Canceled: {
        engine::Vec2 at = centre->getTouchMovePosition();
        // Measured from the last start point: from x 500 a finger at 390 gives -110 and turns to
        // the next level, while 450 gives -50 and does nothing yet.
        float dx = at.x - touchStart.x;
        if (dx < -kCardSwipeDistance) {
            centre->setScale(1);
            HandleArrowLeft();
            // Restarting from here means that a finger that stays down must travel the full
            // distance again before it causes another turn.
            touchStart = at;
        } else if (dx > kCardSwipeDistance) {
            centre->setScale(1);
            HandleArrowRight();
            touchStart = at;
        } else if (event == TouchEvent::Canceled) {
            // A press that slid off without turning lets go of the card.
            centre->setScale(1);
        }
        break;
    }
    case TouchEvent::Ended: {
        SoundManage::instance()->playSound(menu::kButtonSound);
        UIFactory* factory = UIFactory::instance();
        auto* goldNode = findWidget<engine::Node>(numberPanel[UI_LEVEL_CURRENT], "TakeMoneyNode");
        // The choice rests on what refreshCard has made visible, so the press does what the card
        // shows.
        bool locked = lockImage[UI_LEVEL_CURRENT] && lockImage[UI_LEVEL_CURRENT]->isVisible();
        bool unlockable = unlockTag[UI_LEVEL_CURRENT] && unlockTag[UI_LEVEL_CURRENT]->isVisible();
        Form* dialog = nullptr;
        if (locked) {
            dialog = factory->showLockLevelTipForm(level);
        } else if (unlockable && goldNode && goldNode->isVisible()) {
            // The dialog holds only a weak pointer to the form, so its callback does nothing if
            // the form has gone by then.
            engine::WeakPtr<SelectForm> self(this);
            dialog = factory->showUnlockLevelForm(level, [self] {
                if (SelectForm* form = self.get()) {
                    form->sparkle(form->cards[UI_LEVEL_CURRENT].widget);
                    form->RefreshData();
                }
            });
        } else if (unlockable) {
            // Only the level after the highest unlocked one carries the tag, so this raises the
            // limit by one. It is stored before the refresh, as cardState reads it.
            if (Player* p = player())
                p->setCurrMaxUnLockLevel(level);
            sparkle(centre);
            RefreshData();
            break;
        } else {
            chooseLevel();
            break;
        }
        // The card stays pressed while its dialog is open, until the next refresh.
        if (dialog)
            addChild(dialog, kDialogZOrder);
        else
            centre->setScale(1);
        break;
    }
    }
}

void SelectForm::chooseLevel()
{
    // Nothing in this method clears the flag again, so the ring stays still until the next
    // RefreshLevels. The caller has already checked that the centre card exists.
    turning = true;
    engine::ImageView* centre = cards[UI_LEVEL_CURRENT].widget;
    centre->stopAllActions();
    auto slideAway = [](engine::Node* card, float dx) {
        if (!card)
            return;
        // Two separate actions on one card run side by side, so it slides and fades at the same
        // time.
        card->runAction(engine::easeExponentialIn(engine::moveBy(kTurnSeconds, {dx, 0})));
        card->runAction(engine::fadeTo(kTurnSeconds, kChosenSideOpacity));
    };
    slideAway(cards[UI_LEVEL_FRONT].widget, -kChooseSlide);
    slideAway(cards[UI_LEVEL_NEXT].widget, kChooseSlide);
    // The steps last 0.1 + 0.1 + 0.3 = 0.5 s, the same as the side cards' slide, so the type
    // buttons come up just as the sides have finished. The first step also undoes the pressed
    // scale.
    centre->runAction(engine::sequence(engine::scaleTo(0.1f, 1), engine::delayTime(0.1f),
        engine::moveBy(0.3f, {0, -kChooseDrop}), engine::call([this] { LevelSelectComplete(); })));
    centre->setTouchEnabled(false);
    sparkle(centre);
}

void SelectForm::sparkle(engine::Node* card)
{
    if (!card)
        return;
    // The effect is found by its tag and replaced, so repeated presses do not pile up particle
    // systems on one card.
    if (engine::Node* old = card->getChildByTag(kParticleTag))
        old->removeFromParent();
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kParticles);
    if (!particles)
        return;
    engine::Size size = card->getContentSize();
    particles->setPosition(size.width / 2, size.height / 2);
    card->addChild(particles, 0, kParticleTag);
}
