/*
 * Keeps the open form of each window id in a slot and checks every id before indexing, so
 * WINDOW_ID_NONE is passed over silently while others outside the table are asserted.
 */
#include "GUI/UIManager.h"

#include "Core/Log.h"
#include "GUI/Form.h"

bool UIManager::validSlot(WINDOW_ID id)
{
    if (id == WINDOW_ID_NONE)
        return false;
    return engine::logAssert(isWindowId(id), "UIManager: a window id outside 0 to 41");
}

void UIManager::createForm(WINDOW_ID id, Form* form)
{
    if (validSlot(id))
        slots[id] = form;
}

Form* UIManager::findForm(WINDOW_ID id) const
{
    if (!validSlot(id))
        return nullptr;
    return slots[id].get();
}

void UIManager::releaseForm(WINDOW_ID id)
{
    if (validSlot(id))
        slots[id].reset();
}
