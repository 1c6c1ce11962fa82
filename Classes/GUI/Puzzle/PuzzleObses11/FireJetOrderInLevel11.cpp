/*
 * Four jets have to be tapped in a fixed order, and one controller keeps the count for them. A jet
 * passes its number to the controller through ClinckNum() and then asks IsRight() whether to lower
 * its cover; on a wrong tap the controller finds the jets counted so far by name and raises their
 * covers. A jet's coverDown decides whether landing on it kills.
 */
#include "GUI/Puzzle/PuzzleObses11/FireJetOrderInLevel11.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <cstdio>

std::string PenHuoJiGuanKongZhiQiInLevel11ObsControl::jetName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, kJetNameFormat, number + 1);
    return name;
}

void PenHuoJiGuanKongZhiQiInLevel11ObsControl::ClinckNum(int number)
{
    // Written before it is judged; a tap that does not count leaves tapCount alone or at zero, so
    // the slot is written over later. The modulo below keeps the index within 0 to 3.
    taps[tapCount] = number;
    // The jet tapped last, tapped again, neither counts nor breaks the order.
    if (tapCount > 0 && taps[tapCount - 1] == number)
        return;
    if (number == kOrder[tapCount]) {
        right = true;
        if (tapCount == kJets - 1)
            pass = true;
        tapCount = (tapCount + 1) % kJets;
        return;
    }
    // With 3 and 0 counted, a tap on 2 where 1 is due raises jets 3 and 0, and the order starts
    // again from 3. A wrong first tap raises none.
    for (int i = 0; i < tapCount; ++i)
        if (auto* jet = findSolid<PenHuoJiGuanInLevel11ObsControl>(jetName(taps[i])))
            jet->zhaoziUp();
    tapCount = 0;
    right = false;
}

void PenHuoJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    oneSelfNum = mapvalue::readInt(values, "oneSelfNum");
    controllerName = mapvalue::readText(values, "chufaqiName");
    tapPicture = childByPath(getImageNode(), "HuoYanNode/Image_3");

    flame = LayoutWithTimeline::load(kFlameLayout);
    if (engine::Node* holder = childByPath(getImageNode(), "huo"); holder && flame.root) {
        if (engine::Node* eye = childByPath(flame.root, "YanJingImage"))
            eye->setVisible(false);
        holder->addChild(flame.root);
        flame.root->setScale(kFlameScale);
        flame.play("huoyanAnim", true);
    }

    setTheTouchEnabled(true);
    setActionTimeLineCallLinstener(
        byFrameEvent({{"endDown", [this] { coverCameDown(); }}, {"endUp", [this] { coverWentUp(); }}}));
    // Landing on a burning jet kills; she is held at its sides, and stands on it once its cover is down.
    // The jet stays armed through the death.
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_TOP && !coverDown)
            stage().killHeroine(hazard::kReviveDelay);
    });
    hazard::rearmOnEveryCheckPoint(this);
    playLook(this, "huoyanchixuAnim", true);
}

bool PenHuoJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!drag::touchOnBox(tapPicture, touch))
        return false;
    auto* controller = findSolid<PenHuoJiGuanKongZhiQiInLevel11ObsControl>(controllerName);
    if (!controller)
        return false;
    // Read before the tap is counted, so the tap that completes the order still returns false.
    const bool solved = controller->IsPass();
    if (solved)
        setTheTouchEnabled(false);
    controller->ClinckNum(oneSelfNum);
    if (controller->IsRight() && !coverDown) {
        zhaoziDown();
        setTheTouchEnabled(false);
    }
    return solved;
}

void PenHuoJiGuanInLevel11ObsControl::zhaoziDown()
{
    if (!playLookUntil(this, "zhaozidownAnim", "endDown"))
        coverCameDown();
}

void PenHuoJiGuanInLevel11ObsControl::zhaoziUp()
{
    // Cleared before the cover moves, while coverCameDown() sets it only once the lowering is
    // over: landing during either movement kills.
    coverDown = false;
    if (!playLookUntil(this, "zhaoziupAnim", "endUp"))
        coverWentUp();
}

void PenHuoJiGuanInLevel11ObsControl::coverCameDown()
{
    coverDown = true;
    setTheTouchEnabled(true);
}

void PenHuoJiGuanInLevel11ObsControl::coverWentUp()
{
    coverDown = false;
    setTheTouchEnabled(true);
    playLook(this, "huoyanchixuAnim", true);
}
