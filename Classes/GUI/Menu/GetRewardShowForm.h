#pragma once

#include "GUI/Menu/TimelineDialog.h"

#include <string>

// The small popup that shows what the player has just received: its picture and "x" with the count,
// closed by its button. It builds itself half a second after it is made, so that it follows the moment
// of the reward instead of covering it.
class GetRewardShowForm : public vuq::Creatable<GetRewardShowForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_GET_REWARD_SHOW;
    static constexpr const char* kLayoutFile = "res/UIGetRewardShow.csb";
    static constexpr float kBuildDelay = 0.5f;

    GetRewardShowForm(std::string picture, int count)
        : Creatable(kWindowId)
        , picture(std::move(picture))
        , count(count)
    { }

    bool init() override;
    void onConfirmBtnTouched();

    const std::string& getPicture() const { return picture; }
    int getCount() const { return count; }

private:
    void build();

    std::string picture;
    int count = 0;
};
