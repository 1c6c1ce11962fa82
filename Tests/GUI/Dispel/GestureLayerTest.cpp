// The battle's drawing surface on its own: taps, double taps, presses and strokes, and the clock's wrap.

#include "DispelStageSupport.h"

#include "Gesture/GestureKind.h"

#include <climits>

using namespace dispeltest;

namespace {

// Puts the drawing layer alone on an empty scene and records each kind it reports, in order, in
// one list. The tests send touches and compare that list either at once or after some frames,
// which separates immediate reports from those that wait for a possible second tap. A report of -1
// means no sign.
class GestureLayerTest : public guitest::GameTest {
protected:
    void SetUp() override
    {
        guitest::GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchToHome());
        // On a bare scene of its own, so that no button of the home screen takes the taps.
        engine::Scene* bare = engine::Scene::create();
        layer = CTouchManager::create([this](int kind) { reports.push_back(kind); });
        ASSERT_TRUE(layer);
        bare->addChild(layer);
        engine::Director::instance().replaceScene(bare);
        play.step();
    }

    void tapAt(engine::Vec2 at) { play.tapAt(at); }

    CTouchManager* layer = nullptr;
    std::vector<int> reports;
};

TEST_F(GestureLayerTest, AStrokeReportsItsSignAtOnceWhenTheFingerLifts)
{
    play.stroke(strokeFor(4));
    ASSERT_EQ(reports, std::vector<int>{4});
    EXPECT_TRUE(layer->getStrokePoints().empty());
    EXPECT_EQ(layer->getTrail()->getChildrenCount(), 0u) << "the trail vanishes with the finger";
}

TEST_F(GestureLayerTest, ALoneTapReportsNothingAfterItsWait)
{
    tapAt({300, 300});
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(layer->isTapPending());
    // A lone tap is held back because a second one may follow; seven frames outlast that wait.
    play.step(7);
    EXPECT_EQ(reports, std::vector<int>{-1});
    EXPECT_EQ(layer->getTemplateKind(), 0);
}

TEST_F(GestureLayerTest, ADoubleTapRepeatsTheLastStrokeOnce)
{
    play.stroke(strokeFor(2));
    ASSERT_EQ(reports, std::vector<int>{2});
    tapAt({300, 300});
    // The second tap arrives within the wait, so the remembered 2 is reported again instead of -1.
    tapAt({300, 300});
    EXPECT_EQ(reports, (std::vector<int>{2, 2}));
    // Longer than the lone tap's wait, so a leftover check would have added a -1 by now.
    play.step(10);
    EXPECT_EQ(reports.size(), 2u) << "the waiting tap check finds nothing pending";
}

TEST_F(GestureLayerTest, AShortTouchIsATapWhateverItsPath)
{
    // Four frames of moves is under 99 ms: the drawn V counts for nothing.
    std::vector<engine::Vec2> quick = {{400, 400}, {450, 300}, {500, 400}, {550, 300}};
    play.stroke(quick);
    play.step(8);
    EXPECT_EQ(reports, std::vector<int>{-1});
    EXPECT_TRUE(layer->getStrokePoints().empty());
}

TEST_F(GestureLayerTest, APressWithoutAStrokeReportsNothingAtOnce)
{
    play.holdAt({500, 300}, 12);
    // No frame is stepped after the hold: a press too long to be a tap has no second tap to wait
    // for.
    EXPECT_EQ(reports, std::vector<int>{-1});
}

TEST_F(GestureLayerTest, ElapsedTimeSurvivesTheWrapOfTheMillisecondReading)
{
    // 50 ms lead up to INT_MAX, one more wraps to INT_MIN, and 49 follow: 100. Plain signed
    // subtraction would overflow here.
    EXPECT_EQ(CTouchManager::elapsedMillis(INT_MAX - 50, INT_MIN + 49), 100);
    EXPECT_EQ(CTouchManager::elapsedMillis(1000, 1099), 99);
}

TEST(GestureKindTest, AnEmptyStrokeIsNoSign)
{
    FingerRecognizer::GeometricRecognizer recognizer;
    // With the templates loaded, the missing match comes from the empty stroke and not from having
    // nothing to compare it with.
    recognizer.loadTemplates();
    const FingerRecognizer::RecognitionResult result = recognizer.recognize({});
    EXPECT_EQ(result.kind, FingerRecognizer::INPUT_NO_MATCH);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(FingerRecognizer::gestureKindFor(result), FingerRecognizer::kNoGesture);
}

} // namespace
