#pragma once

#include <string>

namespace engine {
class Text;
class Button;
} // namespace engine

namespace menu {

// A text of the text table by its id, in the current language; empty for an id the table lacks.
std::string tableText(const std::string& id);
// Puts the text of that id into a text widget, or into a button's title; a missing widget gets nothing.
void showTableText(engine::Text* text, const std::string& id);
void showTableTitle(engine::Button* button, const std::string& id);

} // namespace menu
