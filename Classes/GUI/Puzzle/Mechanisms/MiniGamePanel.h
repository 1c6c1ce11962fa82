#pragma once

#include "Core/Ref.h"
#include "GUI/Form.h"
#include "Ui/TimelineAction.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Frame;
class Touch;
} // namespace engine

// The one frame of every mini-game panel that a mechanism opens over the stage (the owner's side is in
// PanelHandshake.h): a form of its own window built from its layout, whose screen-wide blocker "stopTouchLayer" covers
// the stage and whose board node stays as laid out; the layout's timeline, its frame events going to `frameCall`; and
// one touch listener on the board, off until the panel's show turns it on. A panel is its rules on top of this:
//
//     class ShellBoard : public vuq::Creatable<ShellBoard, MiniGamePanel> {
//     public:
//         explicit ShellBoard(Owner* owner) : Creatable(WINDOW_ID_..., "Map/map8/board.csb", "boardBaseNode") { }
//     };
class MiniGamePanel : public Form {
public:
    MiniGamePanel(WINDOW_ID id, std::string layoutFile, std::string baseNodeName);
    ~MiniGamePanel() override;

    // False when the layout does not load.
    bool init() override;

    // A panel without frame events or without a board listener leaves these as they are.
    virtual void frameCall(engine::Frame* /*frame*/) { }
    virtual bool onTouchBegan(engine::Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(engine::Touch* /*touch*/) { }
    virtual void onTouchEnded(engine::Touch* /*touch*/) { }

    bool isTakingTouches() const;

protected:
    // Puts the touch listener on the board, which draws above the blocker, so that the blocker does not take
    // the board's taps first; it stays off.
    void listenOn(engine::Node* board);
    void setTakingTouches(bool on);
    // Plays a show or hide of the panel, whose end arrives as the frame event `endEvent`. A layout without
    // that animation or event is logged as a layout fault and the end is delivered at once, so that a broken
    // layout never leaves the backdrop up with every touch blocked.
    void playPanel(const std::string& animation, const std::string& endEvent);
    // Takes the panel away and then tells its owner, once however often it is asked: the owner may open the
    // next panel at once.
    void closeAndReport(const std::function<void()>& report);
    // A panel's own sounds go straight to the sound manager: a panel stands over the stage, outside its rule for
    // the result form.
    static void playSound(const std::string& name);
    // Lets every sound that was paused go on.
    static void resumeSounds();

    engine::Node* layout = nullptr;
    engine::RefPtr<engine::TimelineAction> timeline;

private:
    std::string layoutFile;
    std::string baseNodeName;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    bool reported = false;
};
