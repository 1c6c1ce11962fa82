#pragma once

#include "GUI/Menu/TimelineDialog.h"
#include "GUI/MessageBox.h"

namespace engine {
class LabelWidget;
}

// The dialog every stage opens when the heroine dies. The player revives with a revive item (the very
// first one is free), by the video revive where it is offered, or gives up. It answers the play form with
// one broadcast: "Not_Game_Revive" after a revive, "Not_Game_Result" after giving up.
class ReviveForm : public vuq::Creatable<ReviveForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_REVIVE;
    static constexpr const char* kTimelineFile = "res/UIRevive.csb";
    static constexpr const char* kReduceAnim = "reduceAnim";
    static constexpr const char* kEndReduce = "endReduceAnim";
    static constexpr const char* kNotEnoughMessage = "Item2";
    // The shop opens above the dialog, which is at 100.
    static constexpr int kStoreZOrder = 101;
    static constexpr int kTapHintTag = 99;

    ReviveForm();
    ~ReviveForm() override;

    bool init() override;

    void onReviveClicked();
    void onCancelBtnTouched();
    void onReviveVideoBtnTouched();
    void onMessageCallBack(MBCLICK_TYPE click, void* data);
    void backFromStoreCall();
    void onVideoPlaySuccessCall();

    bool isVideoReviveOffered() const { return videoOffered; }
    bool hasRevived() const { return revived; }

    // Whether the dialog offers the video revive: on the platforms with videos, always in the run's first
    // dialog, and later by the server's chance while revive videos are left today. Clears the run's
    // first-dialog flag when it reads it.
    static bool offersVideoRevive();

protected:
    void onTimelineEvent(const std::string& event) override;
    void onHidden() override;
    void beforeRemoval() override;

private:
    void showReviveItems();

    // Children of the layout.
    engine::LabelWidget* reviveItemLabel = nullptr;
    bool videoOffered = false;
    bool revived = false;
};
