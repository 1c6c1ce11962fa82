/*
 * Tests the skeleton cache against real files in a temporary folder: sharing of loaded data,
 * failed loads, and the lifetime of replaced data. The fixture points the global file lookup at
 * that folder and records logged assertions, and puts the lookup back afterwards. The tests
 * rewrite files between calls, so that a result shows whether the cache read the disk again or
 * used its record.
 */
#include "Spine/SpineCache.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kAtlas = "page fox.png 32 32\nbody 0 0 32 32\n";
// The width tells the two skeletons apart: 30 here, 80 in the other. The slot's name matches the
// atlas's one region, "body".
constexpr const char* kSkeleton = R"({"width": 30, "height": 50, "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root"}], "animations": {"run": {"duration": 1}}})";
constexpr const char* kOtherSkeleton = R"({"width": 80, "height": 90, "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root"}], "animations": {"sit": {"duration": 1}}})";

// A throw-away resource folder holding one skeleton, and a record of the assertions logged.
class SpineCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folder.
        // Tests within one process share the name, so each must remove the folder when it ends.
        root = fs::temp_directory_path() / ("spine-cache-" + std::to_string(::getpid()));
        fs::create_directories(root / "SpineAni");
        write("SpineAni/fox.atlas", kAtlas);
        write("SpineAni/fox.json", kSkeleton);
        // The old settings are global and have to be read before they are replaced, or TearDown
        // would have nothing to restore.
        oldRoot = engine::FileUtils::instance().getResourceRoot();
        oldPaths = engine::FileUtils::instance().getSearchPaths();
        engine::FileUtils::instance().setResourceRoot(root.string());
        engine::FileUtils::instance().setSearchPaths({});
        engine::setLogSink([this](engine::LogKind kind, const std::string& line) {
            if (kind == engine::LogKind::Assertion)
                assertions.push_back(line);
        });
    }
    // The cache and the pool let go of their objects while the sink still listens. The sink
    // captures this fixture, so it is removed before the fixture is destroyed.
    void TearDown() override
    {
        SpineCache::release();
        engine::AutoreleasePool::instance().drain();
        engine::setLogSink({});
        engine::resetResourceErrorLog();
        engine::FileUtils::instance().setResourceRoot(oldRoot);
        engine::FileUtils::instance().setSearchPaths(oldPaths);
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. An existing file is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    bool assertionSays(const std::string& fragment) const
    {
        for (const auto& line : assertions)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    fs::path root;
    std::string oldRoot;
    std::vector<std::string> oldPaths;
    std::vector<std::string> assertions;
};

TEST_F(SpineCacheTest, SkeletonIsReadOnceAndItsNodesShareTheData)
{
    SpineCache* cache = SpineCache::instance();
    EXPECT_FALSE(cache->IsPreLoad("SpineAni/fox.json"));
    engine::SkeletonAnimation* first = cache->AddSpineAni("SpineAni/fox.json", "SpineAni/fox.atlas");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(cache->IsPreLoad("SpineAni/fox.json"));

    // Were the files read again, the second node would show the other figure or nothing.
    write("SpineAni/fox.json", kOtherSkeleton);
    write("SpineAni/fox.atlas", "not an atlas");
    // The atlas named here does not exist. The call still succeeds, because a cached skeleton is
    // found by its own file name and the atlas argument goes unused.
    engine::SkeletonAnimation* second = cache->AddSpineAni("SpineAni/fox.json", "SpineAni/elsewhere.atlas");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getData(), second->getData());
    EXPECT_EQ(second->getData()->getWidth(), 30);
    ASSERT_NE(cache->GetData("SpineAni/fox.json"), nullptr);
    EXPECT_EQ(cache->GetData("SpineAni/fox.json")->atlas->getName(), "SpineAni/fox.atlas")
        << "the first atlas stays with the skeleton";
    EXPECT_TRUE(assertions.empty());
}

TEST_F(SpineCacheTest, FailedLoadKeepsNoRecordAndGivesNoNode)
{
    SpineCache* cache = SpineCache::instance();
    EXPECT_EQ(cache->AddSpineAni("SpineAni/wolf.json", "SpineAni/fox.atlas"), nullptr);
    EXPECT_FALSE(cache->IsPreLoad("SpineAni/wolf.json"));
    EXPECT_TRUE(assertionSays("Classes/Spine/SpineCache"));

    // Clearing the record ties the next check to this call alone and not to the failure above.
    assertions.clear();
    EXPECT_EQ(cache->AddData("SpineAni/fox.json", "SpineAni/wolf.atlas"), nullptr);
    EXPECT_TRUE(assertionSays("Error reading atlas file."));
    EXPECT_FALSE(cache->IsPreLoad("SpineAni/fox.json"));

    // A reload that fails leaves the good record in place.
    ASSERT_NE(cache->AddData("SpineAni/fox.json", "SpineAni/fox.atlas"), nullptr);
    // The JSON breaks off before its closing brace, so the file is found but cannot be parsed.
    write("SpineAni/fox.json", "{\"bones\": 3");
    assertions.clear();
    EXPECT_EQ(cache->AddData("SpineAni/fox.json", "SpineAni/fox.atlas"), nullptr);
    EXPECT_FALSE(assertions.empty()) << "the reader's complaint is logged as an assertion";
    ASSERT_NE(cache->GetData("SpineAni/fox.json"), nullptr);
    // The file on disk is still broken, so a node can only come from the record kept earlier.
    EXPECT_NE(cache->AddSpineAni("SpineAni/fox.json", "SpineAni/fox.atlas"), nullptr);
}

TEST_F(SpineCacheTest, ReplacedDataLivesUntilShutDown)
{
    SpineCache* cache = SpineCache::instance();
    // The weak pointer watches the first data without keeping it alive; it turns false once the
    // data is destroyed.
    engine::WeakPtr<engine::SkeletonData> former = cache->AddData("SpineAni/fox.json", "SpineAni/fox.atlas");
    // This strong reference is the test's own hold on the node, so the moment it goes is decided
    // by the reset below.
    engine::RefPtr<engine::SkeletonAnimation> node = cache->AddSpineAni("SpineAni/fox.json", "SpineAni/fox.atlas");
    write("SpineAni/fox.json", kOtherSkeleton);
    engine::SkeletonData* current = cache->AddData("SpineAni/fox.json", "SpineAni/fox.atlas");
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, former.get());
    EXPECT_EQ(cache->GetData("SpineAni/fox.json")->data.get(), current);
    EXPECT_EQ(node->getData(), former.get()) << "a node made earlier keeps its figure";

    node.reset();
    // Draining drops the references the pool still holds, so what keeps the data alive after this
    // is the cache.
    engine::AutoreleasePool::instance().drain();
    EXPECT_TRUE(former) << "no node holds it any more, but it is kept";
    // The result is the number of records removed: 1 the first time, 0 once the name is gone.
    EXPECT_EQ(cache->RemoveData("SpineAni/fox.json"), 1);
    EXPECT_EQ(cache->RemoveData("SpineAni/fox.json"), 0);
    // Shutting the cache down has to free the replaced data as well, not just what is on record.
    SpineCache::release();
    EXPECT_FALSE(former);
}

} // namespace
