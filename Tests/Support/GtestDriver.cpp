// Joins the game driver to the test framework: a failed step fails the running test, and the nodes a test
// made without stepping a frame are let go when it ends, so nothing outlives the test that made it.
#include "GameDriver.h"

#include "Core/Ref.h"

#include <gtest/gtest.h>

namespace {

struct DrainPoolAfterEachTest : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::AutoreleasePool::instance().drain(); }
};

const bool joined = [] {
    driver::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

} // namespace
