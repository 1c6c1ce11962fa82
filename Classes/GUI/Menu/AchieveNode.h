#pragma once

#include "Common/VuqCreateInst.h"
#include "Entity/Player.h"
#include "Ui/Widget.h"

#include <string>

// One row of the achievements: a track of steps, showing its next step with its gold and either the
// progress towards it, the button that claims it, or the mark that every step is claimed.
class AchieveNode : public vuq::Creatable<AchieveNode, engine::Widget> {
public:
    static constexpr const char* kLayoutFile = "Home/AchieveNode.csb";
    static constexpr const char* kRewardPicture = "res/Select/jinbi.png";
    static constexpr int kRewardPopupZOrder = 2000;
    static constexpr float kRowGap = 10;
    // Tracks 0 to 5 are a mode's passes, those with a prop and those without a revive in turn; 6 and 7 the
    // lifetime gold and revives.
    static constexpr int kStageTracks = 6;
    static constexpr int kLifetimeGoldTrack = 6;
    static constexpr int kLifetimeReviveTrack = 7;

    explicit AchieveNode(int id)
        : id(id)
    { }

    bool init();
    void updateUI();
    void onReceiveButtonClicked();

    int getId() const { return id; }
    int getReward() const { return reward; }
    EAchieveState getAchieveType() const { return achieveType; }
    // Whole percent of the way to the next step; 0 when the step has no size.
    static int percentOf(float progress, float target);

private:
    struct Track {
        int claimed = -1;
        EAchieveState state = ACHIEVE_AHEAD;
        float progress = 0;
        bool lifetime = false;
    };
    Track track() const;
    void claim() const;

    int id = 0;
    int reward = 0;
    EAchieveState achieveType = ACHIEVE_AHEAD;
    // A child of the row.
    engine::Node* content = nullptr;
};
