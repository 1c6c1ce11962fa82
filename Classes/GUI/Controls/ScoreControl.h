#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

namespace engine {
class Label;
}

// The score of a scored run against its target, as score/target on the score board, redrawn on
// "Not_Game_Score". No screen uses it.
class ScoreControl : public vuq::Creatable<ScoreControl, BaseControl> {
public:
    ScoreControl();
    ~ScoreControl() override;

    bool init() override;
    void setScore();
    void onGameScore();
    engine::Label* getLabel() const { return label; }

private:
    engine::Label* label = nullptr;
};
