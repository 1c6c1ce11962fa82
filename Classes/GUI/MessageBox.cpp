/*
 * Gathers the variants of the message box calls into one helper, show, which packs text, handler,
 * type and placeholders into a MessageBoxArg for the form factory. Calls without a type show an
 * MT_YES box, and those without a handler pass an empty one. The ID variants first look the text
 * up in the message table.
 */
#include "GUI/MessageBox.h"

#include "Common/VuqString.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/UIFactory.h"

namespace {
// The boxes show this column; the column "text" is read only by getMessageStringID.
constexpr const char* kBoxTextColumn = "Text";
constexpr const char* kMessageTextColumn = "text";

void show(const std::string& text, const AlertHandler& handler, const MessagePlaceholders& placeholders, MT_TYPE type)
{
    MessageBoxArg arg(handler);
    arg.text = text;
    arg.type = type;
    arg.placeholders = placeholders;
    UIFactory::instance()->showMessgeBox(arg);
}

std::string boxText(const std::string& id)
{
    return ConfigDataCenter::instance()->messageBox().text(id, kBoxTextColumn);
}
} // namespace

void showMessageBox(const std::string& text)
{
    show(text, AlertHandler(), {}, MT_YES);
}

void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type)
{
    show(text, handler, {}, type);
}

void showMessageBox(const std::string& text, const MessagePlaceholders& placeholders)
{
    show(text, AlertHandler(), placeholders, MT_YES);
}

void showMessageBox(
    const std::string& text, const AlertHandler& handler, const MessagePlaceholders& placeholders, MT_TYPE type)
{
    show(text, handler, placeholders, type);
}

void showMessageBoxID(const std::string& id)
{
    show(boxText(id), AlertHandler(), {}, MT_YES);
}

void showMessageBoxID(const std::string& id, const AlertHandler& handler, MT_TYPE type)
{
    show(boxText(id), handler, {}, type);
}

void showMessageBoxID(const std::string& id, const MessagePlaceholders& placeholders)
{
    // With placeholders the text comes from the column "text", not from the "Text" that boxText
    // reads, and its placeholders are already replaced here. They are still passed on with the
    // box.
    show(getMessageStringID(id, placeholders), AlertHandler(), placeholders, MT_YES);
}

void showMessageBoxID(
    const std::string& id, const AlertHandler& handler, const MessagePlaceholders& placeholders, MT_TYPE type)
{
    show(getMessageStringID(id, placeholders), handler, placeholders, type);
}

std::string getMessageStringID(const std::string& id)
{
    return ConfigDataCenter::instance()->messageBox().text(id, kMessageTextColumn);
}

std::string getMessageStringID(const std::string& id, const MessagePlaceholders& placeholders)
{
    return getMessageString(getMessageStringID(id), placeholders);
}

std::string getMessageString(const std::string& text, const MessagePlaceholders& placeholders)
{
    std::string result = text;
    // Works on a copy, one placeholder after another: "Pass X" with "X" set to "3" becomes "Pass
    // 3". A later placeholder also sees text put in by an earlier one, so a value should not
    // contain another placeholder's name. Only the text of a style is used here.
    for (const auto& [placeholder, style] : placeholders)
        vuq::VuqString::replace(&result, placeholder, style.text);
    return result;
}
