#pragma once

#include "GUI/Puzzle/PuzzleGame.h"

// The runners of the game levels. Each passes the stage the same way; level 1 carries the tutorial, the
// others light their altar at guide step 2; level 12 also plays the story's ending talks.
class PuzzleLevelGame : public PuzzleBaseGame {
public:
    static constexpr int kAltarGuideTag = 2;

    // Input off, the heroine stopped, and the form's pass sequence.
    void passGameCall() override;
    // Guide step 2 lights the altar and walks her right to it with input off.
    void doGuide(int tag, GuideNodeObsControl* guide) override;

protected:
    // She walks right on her own at her walking speed.
    void walkRightAlone(float speedY);
};

// Level 1: the far layers move with the world, and the guide steps teach the arrows, the jump and the first
// mechanisms.
class PuzzleGame1 : public PuzzleLevelGame {
public:
    bool init(int levelNumber, int part) override;
    void doGuide(int tag, GuideNodeObsControl* guide) override;
    // The up button and the right arrow answer the tutorial step that waits for them.
    void onTouchUp() override;
    void onTouchRight() override;

private:
    void showLetterbox();
    void teachRightArrow(GuideNodeObsControl* guide);
    void teachUpButton(GuideNodeObsControl* guide);
    void giveBackArrows();
    // A step that teaches a mechanism: at the end of its dialogue a hint at the guide's hand position and the
    // mechanism's touch on.
    void teachMechanism(int tag, GuideNodeObsControl* guide);
    void endTutorial(GuideNodeObsControl* guide);
    // Stops her at a step's arrival.
    void stopForStep(int tag);
    void releaseArrows();
    void playStepDialogue(const char* dialogue, GuideNodeObsControl* guide, std::function<void()> then);
    // A tap hint on a widget of the form.
    void addHintToForm(engine::Node* target);
};

class PuzzleGame2 : public PuzzleLevelGame { };
class PuzzleGame3 : public PuzzleLevelGame { };
class PuzzleGame4 : public PuzzleLevelGame { };
// Levels 5 and 7: the far planes of the second part move with the world.
class PuzzleGame5 : public PuzzleLevelGame {
protected:
    bool farPlanesKeepPaceWithWorld(int part) const override { return part == 2; }
};
class PuzzleGame6 : public PuzzleLevelGame { };
class PuzzleGame7 : public PuzzleLevelGame {
protected:
    bool farPlanesKeepPaceWithWorld(int part) const override { return part == 2; }
};
// Level 8: the sea of the first part runs in a loop, and two fish swim across the second.
class PuzzleGame8 : public PuzzleLevelGame {
protected:
    void addToFarLayer2(engine::Node* layer) override;
    bool animateFarLayer4(engine::Node* layer) override;
};
// Game levels 9 and 10 both play with this runner.
class PuzzleGame9 : public PuzzleLevelGame { };
// Nothing builds it: game level 10 plays with the runner of 9.
class PuzzleGame10 : public PuzzleLevelGame { };
class PuzzleGame11 : public PuzzleLevelGame { };
// Level 12: the time gate and the finale ask it for the story's last talks, and the end of each talk lets
// its mechanism go on.
class PuzzleGame12 : public PuzzleLevelGame {
public:
    static constexpr int kFirstTalk = 1;
    static constexpr int kLastTalk = 9;
    // The section of the first talk; the others follow in order.
    static constexpr int kFirstSection = 830;
    static constexpr const char* kGateName = "shikongmenObj1";
    static constexpr const char* kFinaleName = "theendObj1";

    // Talks 1 to 9 play the sections "puzzle_830" to "puzzle_838" at the position; only the last shows the
    // guide girl. Any other id says nothing.
    void talk(int id, const engine::Vec2& position) override;
    // What the end of a talk does; nothing for an id that is not a talk.
    std::function<void()> endOfTalk(int id);

private:
    template <class T> T* storyMechanism(const char* name);
};
