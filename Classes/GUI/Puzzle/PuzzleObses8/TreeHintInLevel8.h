#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

// The hint to the lock box's code: a big tree and a small one in a scene that sways gently up and down. Each
// of the first three taps on the big tree shakes it and shows the next of the code's first three symbols; the
// first tap on the small tree shows the fourth. Later taps only shake the trees. Revealed symbols stay.
class ShowPaoTaiJiGuanTipInLevel8ObsControl
    : public vuq::Creatable<ShowPaoTaiJiGuanTipInLevel8ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bigTreeNode/bigTreeImag">,
        lookneeds::Child<"smallTreeNode/smallTreeImag">, lookneeds::Child<"hideSmallTreeNode">,
        lookneeds::Child<"hideBigTreeNode">, lookneeds::Child<"zifuImag1">, lookneeds::Child<"zifuImag2">,
        lookneeds::Child<"zifuImag3">, lookneeds::Child<"zifuImag4">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"bigTreeShakeAnim1">, lookneeds::Animation<"bigTreeShakeAnim2">,
        lookneeds::Animation<"bigTreeShakeAnim3">, lookneeds::Animation<"bigTreeShakeAnim4">,
        lookneeds::Animation<"smallTreeShakeAnim1">, lookneeds::Animation<"smallTreeShakeAnim2">,
        lookneeds::Event<"endBigShake1">, lookneeds::Event<"endBigShake2">, lookneeds::Event<"endBigShake3">,
        lookneeds::Event<"endBigShake4">, lookneeds::Event<"endSmallShake1">>;

    // The tree a finger went down on, until it lifts.
    enum class Tree { None = 0, Big = 1, Small = 2 };

    static constexpr const char* kSmallTreeLayout = "Map/map8/TishiXiaodaoSmallTreeNodeLevel8.csb";
    static constexpr const char* kBigTreeLayout = "Map/map8/TishiXiaodaoBigTreeNodeLevel8.csb";
    static constexpr int kSymbolCount = 4;
    static constexpr int kBigTreeSymbols = 3;
    static constexpr int kSmallTreeSymbols = 1;
    static constexpr float kSway = 3;
    static constexpr float kSwaySeconds = 2;
    static constexpr const char* kLeavesSound = "yeziDownLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* /*touch*/) override { touchedTree = Tree::None; }

    void touchBigTreeCall();
    void touchSmallTreeCall();

    engine::Node* getBigTree() const { return bigTree; }
    engine::Node* getSmallTree() const { return smallTree; }
    engine::Node* getSymbol(int number) const { return symbols[number - 1]; }
    int getBigTreeShakes() const { return bigTreeShakes; }
    int getSmallTreeShakes() const { return smallTreeShakes; }

private:
    // The tree whose picture the touch is on; the big tree first where they overlap.
    Tree treeUnder(const engine::Touch* touch) const;
    void showSymbol(int number);
    // Shakes the scene; a look that cannot takes taps again at once.
    void shake(const std::string& animation, const std::string& endEvent);

    engine::Node* bigTree = nullptr;
    engine::Node* smallTree = nullptr;
    LayoutWithTimeline bigTreeLook;
    LayoutWithTimeline smallTreeLook;
    std::array<engine::Node*, kSymbolCount> symbols{};
    int bigTreeShakes = 0;
    int smallTreeShakes = 0;
    Tree touchedTree = Tree::None;
};
