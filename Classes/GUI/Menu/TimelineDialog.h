#pragma once

#include "Core/Ref.h"
#include "GUI/Form.h"
#include "Ui/TimelineAction.h"

#include <string>

namespace engine {
class Widget;
} // namespace engine

// A dialog that opens with the "showAnim" of its layout's timeline and closes with its "hideAnim". Its
// full-screen panel "stopTouchLayer" keeps the buttons from touches while the dialog opens (for dialogs
// that block then) and again from the moment a button acts, so that each dialog acts once; 0.1 s after the
// hide animation's frame "endHide" the dialog takes itself away.
class TimelineDialog : public Form {
public:
    static constexpr const char* kShowAnim = "showAnim";
    static constexpr const char* kHideAnim = "hideAnim";
    static constexpr const char* kEndShow = "endShow";
    static constexpr const char* kEndHide = "endHide";
    static constexpr const char* kBlockerName = "stopTouchLayer";
    static constexpr float kRemovalDelay = 0.1f;

    using Form::Form;

    engine::Widget* getBlocker() const { return blocker; }

protected:
    enum class Opening { Blocked, Open };

    // Loads a layout of the dialog's own (one the layout table does not name) and adds it to the dialog.
    // Null, logged by the loader, when it cannot be read.
    engine::Node* addOwnLayout(const std::string& file);
    // Finds and stretches the blocker in the content, runs the file's timeline on the content and plays
    // the show animation. False when the file gives no timeline.
    bool openWith(engine::Node* content, const std::string& file, Opening opening);

    void playOnce(const std::string& animation);
    // What a closing button does: blocks touches and plays the hide animation.
    void close();
    bool hasAnimation(const std::string& animation) const { return timeline && timeline->hasAnimation(animation); }
    void setBlocking(bool on);

    // The timeline's events other than "endShow" and "endHide".
    virtual void onTimelineEvent(const std::string& event) { (void)event; }
    // Runs at "endHide".
    virtual void onHidden() { }
    // Runs 0.1 s after "endHide", just before the dialog removes itself.
    virtual void beforeRemoval() { }

private:
    void onFrameEvent(engine::Frame* frame);
    void hidden();

    Opening opening = Opening::Blocked;
    engine::RefPtr<engine::TimelineAction> timeline;
    // A child of the content.
    engine::Widget* blocker = nullptr;
};
