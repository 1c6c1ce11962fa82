#pragma once

#include "Common/VuqSingleton.h"
#include "Core/Ref.h"
#include "GUI/WindowId.h"

#include <array>

class Form;

// The open form of each window id. It owns none: forms belong to the node tree of their scene or parent
// form, register in their constructor and clear their slot in their destructor. Whichever form of an id
// goes clears the slot, also when a newer form of that id took it over meanwhile.
class UIManager : public vuq::Singleton<UIManager, engine::Ref> {
public:
    // Replaces what the slot held; WINDOW_ID_NONE is ignored.
    void createForm(WINDOW_ID id, Form* form);
    // The form in the slot, or null.
    Form* findForm(WINDOW_ID id) const;
    template <class T> T* findForm(WINDOW_ID id) const { return dynamic_cast<T*>(findForm(id)); }
    void releaseForm(WINDOW_ID id);

private:
    static bool validSlot(WINDOW_ID id);

    std::array<engine::WeakPtr<Form>, kWindowCount> slots;
};
