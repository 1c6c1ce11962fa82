#pragma once

#include "Core/Ref.h"

#include <functional>
#include <map>
#include <string>

// The button a message box reports.
enum MBCLICK_TYPE : int {
    MBCLICK_YES = 0,
    MBCLICK_NO = 1,
};

// The kind of a message box: one button, or two under one of three window ids. Any value not named here
// is a two-button box under the message window (callers use 1).
enum MT_TYPE : int {
    MT_YES = 0,
    MT_YES_NO = 1,
    MT_YES_NO_THIRD = 3,
    // The exit confirmation, which the back key closes.
    MT_EXIT = 4,
};

// Who hears a message box's answer: a member operation of a target, with user data handed back as it was
// given. The box holds the target weakly: a target that is gone by the time of the press hears nothing.
class AlertHandler {
public:
    AlertHandler() = default;
    // The member operation takes the button (as MBCLICK_TYPE or as int) and the user data.
    template <class T, class Button>
    AlertHandler(T* target, void (T::*callback)(Button, void*), void* userData = nullptr)
    {
        if (!target || !callback)
            return;
        engine::WeakPtr<T> weak(target);
        answer = [weak, callback, userData](MBCLICK_TYPE click) {
            if (T* alive = weak.get())
                (alive->*callback)(click, userData);
        };
    }

    // Runs the answer; with no target it does nothing.
    void call(MBCLICK_TYPE click) const
    {
        if (answer)
            answer(click);
    }

private:
    std::function<void(MBCLICK_TYPE)> answer;
};

// The replacement of one placeholder of a message text.
struct FontStyle {
    std::string text;
};
// Placeholder text to its replacement, applied in key order.
using MessagePlaceholders = std::map<std::string, FontStyle>;

// A request for a message box: the text, who hears the answer, the kind and the placeholders.
struct MessageBoxArg {
    explicit MessageBoxArg(const AlertHandler& handler)
        : handler(handler)
    { }

    std::string text;
    const AlertHandler& handler;
    MT_TYPE type = MT_YES;
    MessagePlaceholders placeholders;
};

// A box with a text of the caller's.
void showMessageBox(const std::string& text);
void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type);
void showMessageBox(const std::string& text, const MessagePlaceholders& placeholders);
void showMessageBox(
    const std::string& text, const AlertHandler& handler, const MessagePlaceholders& placeholders, MT_TYPE type);
// A box with the text of a row of the message-box table in the current language (column "Text").
void showMessageBoxID(const std::string& id);
void showMessageBoxID(const std::string& id, const AlertHandler& handler, MT_TYPE type);
void showMessageBoxID(const std::string& id, const MessagePlaceholders& placeholders);
void showMessageBoxID(
    const std::string& id, const AlertHandler& handler, const MessagePlaceholders& placeholders, MT_TYPE type);

// The text of a message row from its column "text", with or without its placeholders filled.
std::string getMessageStringID(const std::string& id);
std::string getMessageStringID(const std::string& id, const MessagePlaceholders& placeholders);
// Replaces every occurrence of each placeholder, in key order, in the text built so far.
std::string getMessageString(const std::string& text, const MessagePlaceholders& placeholders);
