#pragma once

#include "GUI/Menu/TimelineDialog.h"

#include <vector>

namespace engine {
class Button;
class ImageView;
class SkeletonAnimation;
} // namespace engine

// The daily sign-in over the home screen: the days of the cycle with their rewards, those collected marked,
// those reached and not yet collected lit with a star, and one button that collects all of them. The home
// screen counts the days; this form only collects.
class SignInForm : public vuq::Creatable<SignInForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SIGN_IN;
    static constexpr const char* kTimelineFile = "res/UISignIn.csb";
    static constexpr const char* kAheadFrame = "SignIn/kuang_1.png";
    static constexpr const char* kWaitingFrame = "SignIn/kuang_2.png";
    static constexpr float kStarScale = 0.6f;
    // The day labels are the texts "item37" onwards.
    static constexpr int kFirstDayText = 37;

    // What a day of the table gives.
    enum RewardType { REWARD_REVIVE = 1, REWARD_GOLD = 2 };

    SignInForm();

    bool init() override;

    void initData();
    void ChangeData();
    void onReceiveBtnTouched();
    // Closing: the home screen looks at its sign-in button again, then the hide animation plays.
    void hideAnim();

    engine::Node* dayNode(int day) const;
    engine::Button* getReceiveButton() const { return receiveButton; }
    const std::vector<engine::SkeletonAnimation*>& getStars() const { return stars; }

private:
    void grant(int dayIndex) const;

    // Children of the layout.
    engine::Button* receiveButton = nullptr;
    std::vector<engine::SkeletonAnimation*> stars;
    engine::Node* dayPanel = nullptr;
    engine::ImageView* receiveImage = nullptr;
    engine::ImageView* receivedImage = nullptr;
    int receivedAtOpening = 0;
    // Days whose reward this form has paid, counted from the first: a day is paid once however often the
    // state is shown again.
    int paidUpTo = 0;
};
