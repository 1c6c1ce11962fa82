/*
 * Lets two trees take taps and uncover up to four symbols. A touch is remembered when it goes down
 * on a tree and counts as a tap only if it lifts on the same picture. The tap turns touch off,
 * moves that tree's counter on, shows a symbol and plays a shake; the shake's end event turns
 * touch on again, so further taps wait until the shake is over. The set-up must come first, since
 * it finds the pictures, hides the symbols and ties the end events to touch.
 */
#include "GUI/Puzzle/PuzzleObses8/TreeHintInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

#include <string>

namespace {

// A tree's look, put into its holder in the scene.
LayoutWithTimeline treeLookIn(engine::Node* holder, const char* file)
{
    if (!holder)
        return {};
    LayoutWithTimeline look = LayoutWithTimeline::load(file);
    if (look.root)
        holder->addChild(look.root);
    look.play("normalAnim", false);
    return look;
}

} // namespace

void ShowPaoTaiJiGuanTipInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* look = getImageNode();
    bigTree = childByPath(look, "bigTreeNode/bigTreeImag");
    smallTree = childByPath(look, "smallTreeNode/smallTreeImag");
    auto takeTouchAgain = [this] { setTheTouchEnabled(true); };
    auto leavesFall = [this] { playTheSound(kLeavesSound); };
    // A tap leaves touch off for both trees, and these end events are what turns it on again. A
    // shake that ended with a name not listed here would leave the trees without touch. The
    // yeziDown events only play a sound at their frame.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endBigShake1", takeTouchAgain},
        {"endBigShake2", takeTouchAgain},
        {"endBigShake3", takeTouchAgain},
        {"endBigShake4", takeTouchAgain},
        {"endSmallShake1", takeTouchAgain},
        {"yeziDown1", leavesFall},
        {"yeziDown2", leavesFall},
        {"yeziDown3", leavesFall},
        {"yeziDown4", leavesFall},
    }));
    smallTreeLook = treeLookIn(childByPath(look, "hideSmallTreeNode"), kSmallTreeLayout);
    bigTreeLook = treeLookIn(childByPath(look, "hideBigTreeNode"), kBigTreeLayout);
    // The scene counts symbols from 1 and the array from 0, so zifuImag4 goes to symbols[3]. A
    // child that is not found stays null, which showSymbol skips.
    for (int number = 1; number <= kSymbolCount; ++number) {
        symbols[number - 1] = childByPath(look, "zifuImag" + std::to_string(number));
        if (symbols[number - 1])
            symbols[number - 1]->setVisible(false);
    }
    playLook(this, "normalAnim");
    setCanCol(false);
    setTheTouchEnabled(true);
    setLocalZOrder(-1);
    // Read once, this is the fixed middle of the sway. Both moves go to absolute places, so the
    // sway cannot drift: from y 100 it runs to 103, then to 97, then back to 103.
    const engine::Vec2 at = getPosition();
    runAction(engine::repeatForever(engine::sequence(engine::moveTo(kSwaySeconds, at + engine::Vec2(0, kSway)),
        engine::moveTo(kSwaySeconds, at - engine::Vec2(0, kSway)))));
}

ShowPaoTaiJiGuanTipInLevel8ObsControl::Tree ShowPaoTaiJiGuanTipInLevel8ObsControl::treeUnder(
    const engine::Touch* touch) const
{
    if (bigTree && drag::touchOnNode(bigTree, touch))
        return Tree::Big;
    if (smallTree && drag::touchOnNode(smallTree, touch))
        return Tree::Small;
    return Tree::None;
}

bool ShowPaoTaiJiGuanTipInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    touchedTree = treeUnder(touch);
    return touchedTree != Tree::None;
}

void ShowPaoTaiJiGuanTipInLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    // Copied before the field is cleared, so that the early return below forgets the touch too.
    const Tree tree = touchedTree;
    touchedTree = Tree::None;
    engine::Node* picture = tree == Tree::Big ? bigTree : tree == Tree::Small ? smallTree : nullptr;
    // A finger that slid off its tree before lifting is no tap, even if it lifts on the other
    // tree.
    if (!picture || !drag::touchOnNode(picture, touch))
        return;
    // Must come before the shake: a shake that cannot play turns touch on at once, and turning it
    // off afterwards would leave it off.
    setTheTouchEnabled(false);
    if (tree == Tree::Big)
        touchBigTreeCall();
    else
        touchSmallTreeCall();
}

void ShowPaoTaiJiGuanTipInLevel8ObsControl::showSymbol(int number)
{
    for (engine::Node* symbol : symbols)
        if (symbol)
            symbol->setOpacity(255);
    // 0 shows no further symbol. Other numbers must lie between 1 and kSymbolCount, as they index
    // the array without a check.
    if (number > 0 && symbols[number - 1])
        symbols[number - 1]->setVisible(true);
}

void ShowPaoTaiJiGuanTipInLevel8ObsControl::shake(const std::string& animation, const std::string& endEvent)
{
    if (!playLookUntil(this, animation, endEvent))
        setTheTouchEnabled(true);
}

void ShowPaoTaiJiGuanTipInLevel8ObsControl::touchBigTreeCall()
{
    // The counter stops at 3. The first tap makes it 1 and plays the animations ending in 1,
    // waiting for endBigShake1; the fourth tap finds 3, leaves it there and plays only the scene's
    // bigTreeShakeAnim4.
    if (bigTreeShakes >= kBigTreeSymbols) {
        showSymbol(0);
        shake("bigTreeShakeAnim4", "endBigShake4");
        return;
    }
    const std::string shakeNumber = std::to_string(++bigTreeShakes);
    showSymbol(bigTreeShakes);
    bigTreeLook.play("shakeAnim" + shakeNumber, false);
    shake("bigTreeShakeAnim" + shakeNumber, "endBigShake" + shakeNumber);
}

void ShowPaoTaiJiGuanTipInLevel8ObsControl::touchSmallTreeCall()
{
    if (smallTreeShakes >= kSmallTreeSymbols) {
        showSymbol(0);
        // Its shake carries the end event of the first.
        shake("smallTreeShakeAnim2", "endSmallShake1");
        return;
    }
    ++smallTreeShakes;
    // The big tree's symbols take numbers 1 to 3, so the small tree's first is 3 + 1 = 4.
    showSymbol(kBigTreeSymbols + smallTreeShakes);
    smallTreeLook.play("shakeAnim1", false);
    shake("smallTreeShakeAnim1", "endSmallShake1");
}
