#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <array>
#include <string>

class ChuFaTiWenGameInLevel3ObsControl;

namespace engine {
class FiniteTimeAction;
class TimelineAction;
} // namespace engine

// A spider that drops onto the path and hangs there, deadly to touch, until the player answers its riddle:
// a tap on its speech bubble asks the question, the right answer (always the first) sends it back up, and a
// wrong one shows the wrong mark and brings the bubble back. Its quiz trigger lowers it.
class TiWenGameInLevel3ObsControl : public vuq::Creatable<TiWenGameInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"chuFaObsName", ChuFaTiWenGameInLevel3ObsControl>;
    // What the quiz waits for: nothing (the spider is up or on its way), a tap on the bubble, an answer.
    enum QuizState : int {
        QUIZ_NONE = 0,
        QUIZ_BUBBLE = 1,
        QUIZ_QUESTION = 2,
    };

    static constexpr int kAnswerCount = 3;
    static constexpr int kRightAnswer = 1;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kSpeechSeconds = 2;
    static constexpr float kWrongSeconds = 1;
    static constexpr float kAfterDeathSeconds = 6;
    static constexpr float kIdleSeconds = 2.5f;
    static constexpr float kSlowSpeed = 0.6f;
    // The share of a bubble or answer about its middle that takes a press.
    static constexpr float kPressInset = 0.15f;
    static constexpr float kPressShare = 0.7f;
    static constexpr const char* kFallAnim = "zhiZhuFallDownAnim";
    static constexpr const char* kIdleAnim = "zhiZhuNormalAnim";
    static constexpr const char* kClimbAnim = "zhiZhuUpAnim";
    static constexpr const char* kTapSound = "tiWenBtnLevel3";
    static constexpr const char* kSpeechSound = "zhizhushuohuaLevel3";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void showTiWenObs();
    void zhizhuNormalAnim();
    void passGameZhiZhuCall();
    void getCorrectResult();
    void getWrongResult();

    int getQuizState() const { return quizState; }
    engine::Node* getBubble() const { return bubbleNode; }
    engine::Node* getWrongMark() const { return wrongNode; }
    engine::Node* getAnswer(int number) const;

private:
    bool hasParts() const;
    bool inPressRect(engine::Node* node, engine::Touch* touch) const;
    void downEnded();
    void upEnded();
    void killedHer();
    // The bubble back, then the quiz waits for a tap on it.
    engine::FiniteTimeAction* bubbleBack();
    engine::TimelineAction* timelineWith(const char* animation) const;

    std::string triggerName;
    // Children of the spider's own layout.
    engine::Node* spiderSprite = nullptr;
    engine::Node* bubbleNode = nullptr;
    engine::Node* wrongNode = nullptr;
    engine::Node* questionNode = nullptr;
    std::array<engine::Node*, kAnswerCount> answerNodes{};
    engine::Node* chosenAnswer = nullptr;
    int quizState = QUIZ_NONE;
    // Her controls, from the start of the spider's descent until it hangs before her.
    ControlsHold descentHold;
};

// The place on the path that lowers the spider: she stops there, her controls go until the spider is down.
// It acts once.
class ChuFaTiWenGameInLevel3ObsControl : public vuq::Creatable<ChuFaTiWenGameInLevel3ObsControl, MoveObsControl> {
public:
    // It never moves, so it needs none of a mover's keys.
    using MapNeeds = mapneeds::Solid<"tiWenGameObsName", TiWenGameInLevel3ObsControl>;
    void initWithValueArr(engine::ValueMap& values) override;

private:
    void reached();

    std::string quizName;
};
