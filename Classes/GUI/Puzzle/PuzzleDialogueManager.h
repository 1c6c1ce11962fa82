#pragma once

#include "Common/VuqCreateInst.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "GUI/Controls/BaseControl.h"

#include <functional>
#include <string>
#include <vector>

class PuzzleDreamRole;

// One line of a dialogue section.
struct DialogueStruct {
    // The line's place in its section, from 1.
    int index = 0;
    std::string speaker;
    std::string text;
};

// Which side the speakers' bubbles stand on.
enum EDialogueDirector : int {
    DIALOGUE_DIRECTOR_GIRL_LEFT = 1,
    DIALOGUE_DIRECTOR_GIRL_RIGHT = 2,
};

// The story dialogue of all three stages: it reads a section of the dialogue table, brings the guide girl in
// where the caller says, and shows the lines one bubble at a time beside whoever speaks; a touch anywhere
// moves on. After the last line the girl leaves and the caller's end callback runs. It must stand in the
// running scene: its delays are its own actions.
class PuzzleDialogueManager : public vuq::Creatable<PuzzleDialogueManager, BaseControl> {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kEndDelay = 0.5f;
    static constexpr int kBubbleZ = 1000;
    static constexpr const char* kLineSeparator = "#";
    static constexpr const char* kSpeakerSeparator = ":";

    PuzzleDialogueManager(int gameLevel, int levelType);

    // The callback runs 0.5 s after a section ends; it stays set after it ran.
    virtual void setEndDialogueCall(std::function<void()> call);
    virtual void clearEndDialogueCall();

    // The node beside which "role" lines are shown; the guide girl joins its parent.
    void setRole(engine::Node* speaker);
    // Plays a section of the table, with the guide girl at `girlPosition` in the role's parent's space. With
    // `showGirl` false she stands there unseen, and her lines are still placed by her.
    void startSection(const char* name, const engine::Vec2& girlPosition, bool showGirl);
    // The next line, or the end of the section after the last.
    void showDialogue();
    void clearDialogue();
    void showNodeDialogue(engine::Node* anchor, int bubbleType, const engine::Vec2& offset, const std::string& text);
    void setDirector(int value) { director = value; }

    // The lines of a section's text: lines without a speaker separator or of a speaker no one plays are
    // left out, so that every section moves on to its end.
    static std::vector<DialogueStruct> parseSection(const std::string& info);
    static bool isKnownSpeaker(const std::string& speaker);

    const std::vector<DialogueStruct>& getLines() const { return lines; }
    int getCurrentLine() const { return currentLine; }
    PuzzleDreamRole* getDreamRole() const { return dreamRole.get(); }
    int getGameLevel() const { return gameLevel; }
    int getLevelType() const { return levelType; }

private:
    engine::WeakPtr<engine::Node> role;
    engine::WeakPtr<PuzzleDreamRole> dreamRole;
    int currentLine = 0;
    int gameLevel = 0;
    int levelType = 0;
    int director = DIALOGUE_DIRECTOR_GIRL_LEFT;
    std::vector<DialogueStruct> lines;
    std::function<void()> endDialogueCall;
};
