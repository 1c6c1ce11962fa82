#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"

#include "Common/VuqLayout.h"
#include "Core/Director.h"
#include "GUI/Form.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Ui/LayoutLoader.h"

namespace panel {

bool open(engine::Node* panel)
{
    PuzzleGameForm* form = puzzleForm();
    if (!panel || !form || !form->getUiLayer2())
        return false;
    if (engine::Node* backdrop = form->getStopTouchLayer2())
        backdrop->setVisible(true);
    form->getUiLayer2()->addChild(panel, kPanelZ);
    return true;
}

void closed()
{
    PuzzleGameForm* form = puzzleForm();
    if (form && form->getStopTouchLayer2())
        form->getStopTouchLayer2()->setVisible(false);
}

} // namespace panel

namespace panel {

Look loadInto(engine::Node* form, const std::string& file, std::function<void(engine::Frame*)> onFrame)
{
    Look look;
    look.root = engine::loadLayout(file);
    if (!look.root || !form)
        return {};
    form->addChild(look.root);
    look.timeline = engine::loadTimeline(file);
    if (look.timeline) {
        look.timeline->setFrameEventCallFunc(std::move(onFrame));
        look.root->runAction(look.timeline.get());
    }
    if (auto* blocker = findWidget<engine::Node>(look.root, "stopTouchLayer"))
        VuqLayout::setRelativePos(blocker, {0, 0}, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    if (auto* base = findWidget<engine::Node>(look.root, "gameBaseNode"))
        VuqLayout::setRelativePos(base, base->getPosition(), VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_NONE);
    return look;
}

Finger::~Finger()
{
    if (listener)
        engine::Director::instance().getEventDispatcher().removeEventListener(listener.get());
}

void Finger::listenOn(engine::Node* node, std::function<bool(engine::Touch*)> began,
    std::function<void(engine::Touch*)> moved, std::function<void(engine::Touch*)> ended)
{
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), node);
    listener->setEnabled(false);
}

void Finger::setEnabled(bool on)
{
    if (listener)
        listener->setEnabled(on);
}

bool Finger::isEnabled() const
{
    return listener && listener->isEnabled();
}

} // namespace panel
