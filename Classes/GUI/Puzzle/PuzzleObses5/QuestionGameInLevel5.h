#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

#include <array>
#include <string>

// The iron door behind the question game, which slides away when the question is answered right.
class WenTiGameTieMenInLevel5ObsControl
    : public vuq::Creatable<WenTiGameTieMenInLevel5ObsControl, SlidingGateObsControl> {
public:
    static constexpr const char* kDoorSound = "doorOpenLevel5";

    WenTiGameTieMenInLevel5ObsControl()
        : Creatable(kDoorSound)
    { }

    void tiemenBeEffect() { open(); }
};

// A bat before the iron door with a speech bubble. A tap on the bubble has it speak and offer a question with
// three answers: the right one (answer 1) sends it flying off and opens the door ("tieMenName"); a wrong one
// shows a hint for a second and brings the bubble back. The heroine never meets it.
class WenTiGameInLevel5ObsControl : public vuq::Creatable<WenTiGameInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"tieMenName", WenTiGameTieMenInLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"tishNode">, lookneeds::Child<"maopaoImag">,
        lookneeds::Child<"wenTiNode">, lookneeds::Child<"daanNode1">, lookneeds::Child<"daanNode2">,
        lookneeds::Child<"daanNode3">, lookneeds::Animation<"normalAnim">>;
    static constexpr int kAnswers = 3;
    static constexpr int kRightAnswer = 1;
    static constexpr const char* kTapSound = "wentidianjiLevel5";
    static constexpr const char* kTalkSound = "bianfushuohua";
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kTalkSeconds = 2;
    static constexpr float kHintSeconds = 1;
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr engine::Vec2 kFlight{-30, 600};

    enum class State { Bubble, Talking, Question, Answering, Solved };

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void passTheGameCall();

    State getState() const { return state; }
    engine::Node* getAnswer(int number) const
    {
        return number >= 1 && number <= kAnswers ? answers[number - 1] : nullptr;
    }

private:
    void askQuestion();
    void answer(engine::Node* chosen);
    // A node's touch area: its size, shifted up and right by a quarter of it.
    static bool inArea(const engine::Node* node, const engine::Touch* touch);

    State state = State::Bubble;
    std::string doorName;
    // Children of the look; any may be missing, and the game shows nothing of it.
    engine::Node* hint = nullptr;
    engine::Node* bubble = nullptr;
    engine::Node* question = nullptr;
    std::array<engine::Node*, kAnswers> answers{};
    engine::Node* chosen = nullptr;
};
