#pragma once

#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class ImageView;
class Label;
} // namespace engine
class Player;

// A number of the player's beside its icon, at the top of the play screens, the shop and the level selection.
// It holds no count of its own: every broadcast of its name reads the player again.
class CounterControl : public BaseControl {
public:
    // The strip holds ". / 0 1 ... 9" in 16 × 28 cells.
    static constexpr const char* kDigitStrip = "res/Select/xuanguan_shuzi.png";
    static constexpr int kGlyphWidth = 16;
    static constexpr int kGlyphHeight = 28;

    ~CounterControl() override;
    bool init() override;

    engine::ImageView* getIcon() const { return icon; }
    // Null until init.
    engine::Label* getLabel() const { return label; }
    const std::string& getText() const;

protected:
    CounterControl(std::string iconPicture, std::string broadcast);

    // Reads the player and shows the count; each counter names it as the game's other code calls it.
    virtual void refresh() = 0;
    // The broadcast arrived; a counter that has no label yet shows nothing.
    virtual void onBroadcast();

    // The strip has no minus sign, so a count below 0 shows as 0 rather than as its size.
    void showCount(int count);
    void showText(const std::string& text);
    // The player, or null (logged): the screens with counters open only after the home screen made one.
    static Player* player();

private:
    std::string iconPicture;
    std::string broadcast;
    engine::ImageView* icon = nullptr;
    engine::Label* label = nullptr;
};
