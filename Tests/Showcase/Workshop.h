#pragma once

#include "Ui/Panel.h"

namespace engine {
class Button;
class Label;
class LoadingBar;
class Text;
} // namespace engine

namespace showcase {

// The right of the showcase: a workshop card holding every widget. A button whose clicks a text counts,
// a bar that fills with its percentage in a bitmap font, a strip of chips scrolling by (the last one a
// clone of the first), a list of rows cloned from one model, and pages that turn.
class Workshop : public engine::Panel {
public:
    static Workshop* create();
    bool build();

    // Where a finger would press the button, in world space.
    engine::Vec2 buttonCentre() const;

private:
    void addHeader();
    void addButton();
    void addBar();
    void addChips();
    void addList();
    void addPages();

    engine::Button* button = nullptr;
    engine::Text* pressedText = nullptr;
    engine::LoadingBar* bar = nullptr;
    engine::Label* percent = nullptr;
    int presses = 0;
};

} // namespace showcase
