#pragma once

#include "GameDriver.h"
#include "Shots.h"

#include "GUI/Puzzle/PuzzleDialogue.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "GUI/UIManager.h"
#include "Ui/Panel.h"

namespace puzzletest {

// What a player's hands do on an adventure stage, and what a player reads off it: the keys that walk her,
// the taps that move a talk on. The stage tests and the campaign play through these alike.
class AdventureHands {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit AdventureHands(driver::GameDriver& play)
        : play(play)
    { }

    PuzzleGameForm* form() const { return UIManager::instance()->findForm<PuzzleGameForm>(WINDOW_ID_PUZZLE_GAME); }
    PuzzleBaseGame* runner() const { return form() ? form()->getGameData() : nullptr; }
    PuzzleRole* heroine() const { return runner() ? runner()->getRole() : nullptr; }
    engine::Vec2 at() const { return heroine()->getPosition(); }
    bool resultShown() const { return UIManager::instance()->findForm(WINDOW_ID_RESULT) != nullptr; }
    bool standing() const { return heroine()->getRoleState() == PUZZLE_ROLE_PLAYING; }
    // The obstacle of that name in the runner's solids, or in its triggers, when it is of that class.
    template <class T> T* solid(const char* name) const { return dynamic_cast<T*>(runner()->getObsInColArr(name)); }
    template <class T> T* trigger(const char* name) const { return dynamic_cast<T*>(runner()->getObsInPickArr(name)); }
    // The button of the dialog after a death that revives her, when it is on the screen.
    engine::Node* reviveButton() const
    {
        for (const char* name : {"reviveBtn", "reviveBtn_InAd"})
            if (engine::Node* button = play.find(name); button && play.isOnScreen(button))
                return button;
        return nullptr;
    }

    // Holds D until she is past x, or the limit passes.
    bool walkRightTo(float x, int maxFrames = kFramesPerSecond * 10)
    {
        play.pressKey(engine::KeyCode::D);
        bool reached = play.waitUntil([&] { return at().x >= x; }, maxFrames, "walking right");
        play.releaseKey(engine::KeyCode::D);
        play.step();
        return reached;
    }

    // Taps through the lines of the dialogue that is playing, once each bubble takes touches; true when the
    // last bubble has gone.
    bool tapThroughDialogue(int maxLines = 8)
    {
        PuzzleDialogueManager* dialogue = runner()->getDialogueManager();
        for (int line = 0; line < maxLines; ++line) {
            if (!play.waitUntil([&] { return readyBubble() || dialogue->getLines().empty(); }, kFramesPerSecond * 3,
                    "a bubble to tap"))
                return false;
            if (dialogue->getLines().empty() && !readyBubble())
                return true;
            shots::save(play, "talk_" + std::to_string(++shotsTaken));
            play.tapAt({300, 300});
        }
        return false;
    }

    // The bubble on the stage that takes touches, or null.
    PuzzleDialogue* readyBubble() const
    {
        for (engine::Node* child : heroine()->getParent()->getChildren())
            if (auto* bubble = dynamic_cast<PuzzleDialogue*>(child);
                bubble && bubble->getTouchLayer() && bubble->getTouchLayer()->isTouchEnabled())
                return bubble;
        return nullptr;
    }

protected:
    driver::GameDriver& play;
    // Numbers the bubbles saved for a person to read, in the order they are met.
    static inline int shotsTaken = 0;
};

} // namespace puzzletest
