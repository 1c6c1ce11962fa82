#pragma once

#include "GUI/Form.h"

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

// The opening pictures: five short texts and four illustrations that tell how the story begins, stepped
// through with a next button. The home scene opens with them until a player has stepped through once; the
// last press hands over to the platform login or the home screen.
class ScreenForm : public vuq::Creatable<ScreenForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SCREEN;
    static constexpr const char* kMusic = "m_level_7";
    static constexpr const char* kSeenKey = "Screen";
    // Presses before the hand-over: one for each illustration after the first text.
    static constexpr int kIllustrations = 4;
    // The login form stands above everything the scene holds.
    static constexpr int kLoginZOrder = 100;

    ScreenForm();

    bool init() override;
    void onNextButtonClicked();

    engine::Button* getNextButton() const { return nextButton; }

    static std::string illustration(int number);
    static std::string textId(int number);

private:
    void showFirstText();
    void turnTo(int picture);
    void handOver();
    // The story text fades out, takes the text of that number and fades in again.
    void changeStoryText(int number);

    // Children of the layout.
    engine::Button* nextButton = nullptr;
    engine::ImageView* frame = nullptr;
    engine::ImageView* picture = nullptr;
    engine::Text* storyText = nullptr;
    engine::Text* firstText = nullptr;
    int step = 0;
};
