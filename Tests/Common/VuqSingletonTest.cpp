/*
 * Checks the life of a singleton: made on first use, shared until released, then made anew. Two
 * small services stand for the plain and the reference-counted base, and a global count of living
 * objects shows when one is really destroyed.
 */
#include "Common/VuqSingleton.h"

#include "Core/Ref.h"

#include <gtest/gtest.h>

namespace {

int livingCounters = 0;

class Counter : public vuq::Singleton<Counter> {
public:
    Counter() { ++livingCounters; }
    ~Counter() override { --livingCounters; }
    int value = 0;
};

class CountedRef : public vuq::Singleton<CountedRef, engine::Ref> {
public:
    int value = 0;
};

TEST(VuqSingletonTest, InstanceIsMadeOnFirstUseAndReleaseMakesRoomForAFreshOne)
{
    // The instance outlives a test, so one left by an earlier test is removed first.
    Counter::release();
    EXPECT_FALSE(Counter::exists());
    EXPECT_EQ(livingCounters, 0) << "release of a service that was never made does nothing";

    Counter* first = Counter::instance();
    first->value = 5;
    EXPECT_EQ(Counter::instance(), first);
    EXPECT_EQ(livingCounters, 1);

    Counter::release();
    EXPECT_EQ(livingCounters, 0);
    EXPECT_FALSE(Counter::exists());
    EXPECT_EQ(Counter::instance()->value, 0) << "a later instance() starts afresh";
    Counter::release();
}

TEST(VuqSingletonTest, ReferenceCountedServicesAreDeletedByTheirOwnRelease)
{
    CountedRef* service = CountedRef::instance();
    // The weak pointer keeps nothing alive and turns null once the object is deleted.
    engine::WeakPtr<CountedRef> watch(service);
    CountedRef::release();
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_FALSE(CountedRef::exists());
}

TEST(VuqSingletonDeathTest, ASecondObjectOfAServiceStopsTheProgram)
{
    // In this style the child process runs the test from its start, and the failed assertion ends
    // that child, not the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Counter::instance();
            Counter second;
        },
        "Assert failed: sm_pInst == 0");
    Counter::release();
}

} // namespace
