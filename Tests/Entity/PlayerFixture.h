#pragma once

#include "../Data/DataTestFixture.h"

#include "Core/Clock.h"
#include "Core/Notifications.h"
#include "Entity/Player.h"
#include "Platform/SDKBase.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A player on tables of the test's own: the ring levels hold three adventure props, two runner props and
// one dispel prop; lifetime gold has the steps 1000 and 5000, lifetime revives 1 and 3. The platform
// records the scores reported to it, and the test may set the device's local time.
class PlayerFixture : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        writeResource("Config/SignIn.json", R"({"0.0": {"count": 100, "type": 2}})");
        std::string passes = "{";
        for (int level = 0; level < 12; ++level)
            passes += std::string(level ? "," : "") + "\"" + std::to_string(level)
                + ".0\": {\"puzzleNum\": 3, \"parkourNum\": 2, \"dispelNum\": 1}";
        writeResource("Config/TabPass.json", passes + "}");
        writeResource("Config/TabAchieve.json", R"({"6.0": {"replace": "{1000,5000}"}, "7.0": {"replace": "{1,3}"}})");
        SDKMgr::installHostSdk(std::make_unique<ScoreRecorder>(scores));
    }

    void TearDown() override
    {
        engine::Notifications::instance().removeAllObservers(this);
        engine::Clock::instance().useSystemClock();
        DataTest::TearDown();
    }

    static Player* player() { return EntityMgr::instance()->createPlayer(); }
    // A new player, loaded from what the save store holds now.
    static Player* reloaded()
    {
        EntityMgr::instance()->clearPlayer();
        return player();
    }
    static SaveManager* saves() { return SaveManager::instance(); }

    // Counts the posts of a broadcast from now on.
    const int& listen(const std::string& name)
    {
        int& count = heard[name];
        engine::Notifications::instance().addObserver(this, name, [&count] { ++count; });
        return count;
    }

    static void setLocalTime(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        engine::Clock::instance().setFixed(static_cast<int64_t>(std::mktime(&local)) * 1000);
    }

    std::vector<int> scores;
    std::map<std::string, int> heard;

private:
    class ScoreRecorder : public SDKBase {
    public:
        explicit ScoreRecorder(std::vector<int>& scores)
            : scores(scores)
        { }
        void ReportScore(int score) override { scores.push_back(score); }

    private:
        std::vector<int>& scores;
    };
};
