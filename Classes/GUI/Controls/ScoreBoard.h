#pragma once

#include <string>

class BaseControl;

namespace engine {
class Label;
}

// Puts the score board on `control`, sized to its picture, with ink digits in its middle that show `text`,
// and returns the digits. The score and the countdown both show themselves on it.
engine::Label* addScoreBoard(BaseControl& control, const std::string& text);
