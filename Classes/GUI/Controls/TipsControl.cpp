/*
 * Builds a floating message and starts its whole life inside init. The text is looked up by key,
 * centred on the frame picture, and the control then adds itself to the current scene. From there
 * one action sequence on the frame lifts it, holds it and removes it together with its text.
 */
#include "GUI/Controls/TipsControl.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Io/FileUtils.h"
#include "Render/Label.h"
#include "Scene/Scene.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kFramePicture = "res/Play/suipiantishikuang.png";
constexpr const char* kFont = "res/Dialogue/FZYTK.TTF";
constexpr float kFontSize = 24;
// Where the message first stands, in design space: above the middle of the reference screen.
constexpr engine::Vec2 kPlace{568, 416};

// The dialogue face where the resources carry it, else the game's own font.
std::string tipFont()
{
    return engine::FileUtils::instance().isFileExist(kFont) ? kFont : engine::Text::getDefaultFont();
}
} // namespace

TipsControl::TipsControl(std::string textKey)
    : textKey(std::move(textKey))
{ }

bool TipsControl::init()
{
    if (!BaseControl::init())
        return false;
    engine::ImageView* picture = engine::ImageView::create(kFramePicture);
    // If the picture cannot be made, an empty view takes its place, so the text still has a parent
    // to hang from.
    if (!picture)
        picture = engine::ImageView::create();
    addChild(picture);
    frame = picture;

    const std::string message = ConfigDataCenter::instance()->Text().text(textKey, "text");
    engine::Label* label = engine::Label::createWithTTF(message, tipFont(), kFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = picture->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    picture->addChild(label);
    text = label;

    setContentSize(size);
    // The frame stands at half the control's size, which is also where the control's centre anchor
    // lies, so kPlace marks the same point for both.
    picture->setPosition(size.width / 2, size.height / 2);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(kPlace);

    // Without a scene the control stays unattached, yet init goes on and still reports success.
    if (engine::Scene* scene = SceneManager::instance()->getCurrScene())
        scene->addChild(this, kSceneZ, kSceneTag);
    else
        engine::logAssert(false, "TipsControl: there is no scene to show the message on");

    // The frame rises by 100 in the first second, stands still for two and is gone after three.
    picture->runAction(engine::sequence(
        engine::moveBy(kRiseSeconds, {0, kRise}), engine::delayTime(kStillSeconds), engine::removeSelf()));
    return true;
}
