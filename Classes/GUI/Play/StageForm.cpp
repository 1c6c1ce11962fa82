/*
 * Gives the stages their shared life cycle. Broadcast handlers are recorded by name and taken off
 * in the destructor, per-frame updates follow one flag, and waits are actions run on the form.
 * Playing again reruns init on the same object instead of making a new form.
 */
#include "GUI/Play/StageForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Ui/Button.h"
#include "Ui/LayoutLoader.h"

namespace {

constexpr float kStageHeight = 640;
constexpr const char* kBlackEdgeLayout = "Puzzle/PuzzleBlackEdgeNode.csb";

} // namespace

StageForm::StageForm()
    : Form(kWindowId)
{
    SceneManager::instance()->removeUnusedTextures();
}

StageForm::~StageForm()
{
    if (SoundManage::exists())
        SoundManage::instance()->stopSound(kMusic);
    for (const std::string& name : broadcastNames)
        engine::Notifications::instance().removeObserver(this, name);
}

void StageForm::listenTo(std::initializer_list<Broadcast> broadcasts)
{
    auto& hub = engine::Notifications::instance();
    for (const Broadcast& broadcast : broadcasts) {
        hub.addObserver(this, broadcast.first, broadcast.second);
        // The destructor removes the observers by these names; one left behind could still be
        // called for a destroyed form.
        broadcastNames.emplace_back(broadcast.first);
    }
}

void StageForm::setStepping(bool on)
{
    stepping = on;
    if (on)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void StageForm::delay(float seconds, std::function<void()> call)
{
    runAction(engine::sequence(engine::delayTime(seconds), engine::call(std::move(call))));
}

void StageForm::startMusic()
{
    SoundManage::instance()->playSound(kMusic);
}

void StageForm::buildAgainLater()
{
    delay(kAgainDelay, [this] {
        // The play data is reset before init, so the rebuilt stage starts from fresh counters.
        // Because init runs again on this object, an override must cope with what the earlier run
        // left in its members.
        if (Player* player = EntityMgr::instance()->pPlayer())
            player->initCurrData();
        init();
    });
}

float StageForm::tallMargin() const
{
    // A window 720 high gives 40, one of 640 gives 0, and a lower one gives a negative margin.
    return (windowSize.height - kStageHeight) * 0.5f;
}

void StageForm::wirePauseButton()
{
    engine::Button* button = widget<engine::Button>("Button_pause");
    if (!button)
        return;
    button->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onPauseBtnClicked(sender, event); });
    // The window's height is used as a z order, so the button draws above siblings of a lower
    // order.
    button->setLocalZOrder(static_cast<int>(windowSize.height));
    button->setVisible(true);
}

void StageForm::addBlackEdges()
{
    if (engine::Node* edges = engine::loadLayout(kBlackEdgeLayout)) {
        addChild(edges);
        edges->setPosition({0, tallMargin()});
    }
}

void StageForm::addToScene(engine::Node* form, int z)
{
    if (!form)
        return;
    // Without a current scene the form is not added anywhere.
    if (engine::Scene* scene = SceneManager::instance()->getCurrScene())
        scene->addChild(form, z);
}

void StageForm::setGoldNum()
{
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->addCurrGold(1);
}

void StageForm::onButtonTouch(engine::Widget::TouchEventType event, const std::function<void()>& onEnded)
{
    // Other touch events do nothing, so a touch that is cancelled makes the sound without running
    // the action.
    if (event == engine::Widget::TouchEventType::Began)
        SoundManage::instance()->playSound("button");
    else if (event == engine::Widget::TouchEventType::Ended && onEnded)
        onEnded();
}

void StageForm::onPauseBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    onButtonTouch(event, [] { engine::Notifications::instance().post("Not_Pause_Game"); });
}
