/*
 * Looks up texts by id in the text table and puts them into widgets; both setters go through
 * tableText, so they share one column and one lookup.
 */
#include "GUI/Menu/MenuText.h"

#include "Data/ConfigDataCenter.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kTextColumn = "text";
} // namespace

namespace menu {

std::string tableText(const std::string& id)
{
    return ConfigDataCenter::instance()->Text().text(id, kTextColumn);
}

void showTableText(engine::Text* text, const std::string& id)
{
    if (text)
        text->setString(tableText(id));
}

void showTableTitle(engine::Button* button, const std::string& id)
{
    if (button)
        button->setTitleText(tableText(id));
}

} // namespace menu
