/*
 * Keeps two daily video quotas, revive and store, each as a saved count of videos left and a saved
 * stamp of local time. Queries and plays both have since() place the stamp against the present,
 * and an earlier day refills the count. A query writes a stamp only when the clock went back; a
 * play always does, in countOneVideo, which both kinds share. The store query also works out the
 * wait until the next video.
 */
#include "Entity/Player.h"

#include "Common/VuqUtils.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {
constexpr int kVideosPerDay = 5;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

// A moment of the device's local calendar as the quotas stamp it. The quotas never look at the server
// clock: a video a day is the device's day.
struct Stamp {
    int64_t year = 0;
    int64_t dayOfYear = 0;
    int64_t secondOfDay = 0;
};

enum class Since { EarlierDay, SameDay, ClockWentBack };

Stamp stampOf(const std::tm& t)
{
    // tm_year counts from 1900 and tm_yday from 0, so 1 February is day 31; stampText has to use
    // the same bases for the two to compare.
    return {t.tm_year + 1900, t.tm_yday, t.tm_hour * kSecondsPerHour + t.tm_min * kSecondsPerMinute + t.tm_sec};
}

// "year_day_hour_minute_second", the form saved games hold.
std::string stampText(const std::tm& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d_%d_%d_%d_%d", t.tm_year + 1900, t.tm_yday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

// Takes exactly five whole numbers and changes `stamp` only on success: "2024_31_1_2_3" gives year
// 2024, day 31 and second 3600 + 120 + 3 = 3723.
bool parseStamp(const std::string& text, Stamp& stamp)
{
    std::array<int, 5> parts{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != '_')
                return false;
            ++at;
        }
        auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc())
            return false;
        at = next;
    }
    if (at != end)
        return false;
    stamp = {parts[0], parts[1], parts[2] * kSecondsPerHour + parts[3] * kSecondsPerMinute + parts[4]};
    return true;
}

// The game writes only well-formed stamps; anything else counts as never, which renews the quota.
Stamp savedStamp(const char* key)
{
    const std::string text = SaveManager::instance()->GetDataDataStringForKey(key, PlayerSaveKeys::kNeverPlayedDate);
    Stamp stamp;
    if (!parseStamp(text, stamp)) {
        engine::log("%s holds no date of five numbers; the quota starts afresh", key);
        return {};
    }
    return stamp;
}

// The year decides before the day, so day 364 of 2023 is earlier than day 0 of 2024. Seconds
// matter only within one day, and an equal second is still the same day.
Since since(const Stamp& stored, const Stamp& now)
{
    if (stored.year < now.year || (stored.year == now.year && stored.dayOfYear < now.dayOfYear))
        return Since::EarlierDay;
    if (stored.year > now.year || stored.dayOfYear > now.dayOfYear || stored.secondOfDay > now.secondOfDay)
        return Since::ClockWentBack;
    return Since::SameDay;
}

void stampNow(const char* key, const std::tm& now)
{
    SaveManager::instance()->SaveDataStringForKey(key, stampText(now));
}

// One video of the kind: a new day first refills the quota. Nothing stops the count at 0.
int countOneVideo(const char* leftKey, const char* dateKey)
{
    SaveManager* save = SaveManager::instance();
    const std::tm now = vuq::VuqUtils::getCurrTimStruct();
    // The old stamp has to be read before stampNow replaces it. The first video of a new day
    // leaves 5 - 1 = 4; after the clock went back, the count goes on from the saved number.
    int left = since(savedStamp(dateKey), stampOf(now)) == Since::EarlierDay
        ? kVideosPerDay
        : save->GetDataIntegerForKey(leftKey, kVideosPerDay);
    --left;
    save->SaveDataIntegerForKey(leftKey, left);
    stampNow(dateKey, now);
    return left;
}
} // namespace

int Player::getLeavePlayReviveVideoTimes()
{
    using Keys = PlayerSaveKeys;
    SaveManager* save = SaveManager::instance();
    int left = save->GetDataIntegerForKey(Keys::kLeavePlayReviveVideoTimes, kVideosPerDay);
    const std::tm now = vuq::VuqUtils::getCurrTimStruct();
    switch (since(savedStamp(Keys::kLastPlayReviveVideoData), stampOf(now))) {
    case Since::EarlierDay:
        left = kVideosPerDay;
        // The stamp stays old until a video is played, so later queries refill again; that changes
        // nothing, as a play both counts down and stamps the day.
        save->SaveDataIntegerForKey(Keys::kLeavePlayReviveVideoTimes, left);
        break;
    case Since::ClockWentBack:
        // Setting the clock back keeps today's count; the stamp follows the clock.
        engine::log("getLeavePlayReviveVideoTimes has change the time");
        stampNow(Keys::kLastPlayReviveVideoData, now);
        break;
    case Since::SameDay:
        break;
    }
    return left;
}

void Player::playOnceReviveVideoCall()
{
    countOneVideo(PlayerSaveKeys::kLeavePlayReviveVideoTimes, PlayerSaveKeys::kLastPlayReviveVideoData);
}

int Player::getCanPlayStoreVideoLeaveTime()
{
    using Keys = PlayerSaveKeys;
    SaveManager* save = SaveManager::instance();
    int left = save->GetDataIntegerForKey(Keys::kLeavePlayStoreVideoTimes, kVideosPerDay);
    int wait = 0;
    const std::tm now = vuq::VuqUtils::getCurrTimStruct();
    const Stamp stored = savedStamp(Keys::kLastPlayStoreVideoData);
    switch (since(stored, stampOf(now))) {
    case Since::EarlierDay:
        left = kVideosPerDay;
        save->SaveDataIntegerForKey(Keys::kLeavePlayStoreVideoTimes, left);
        break;
    case Since::ClockWentBack:
        // Setting the clock back costs one full gap.
        engine::log("getCanPlayStoreVideoLeaveTime has change the time");
        stampNow(Keys::kLastPlayStoreVideoData, now);
        // With the new stamp the next query falls on the same day, and the wait runs down from the
        // full gap.
        wait = storeVideoGap;
        break;
    case Since::SameDay: {
        // With a gap of 300, a video at second 36000 and a query at 36100 leave a wait of 200.
        const int64_t elapsed = stampOf(now).secondOfDay - stored.secondOfDay;
        wait = elapsed >= storeVideoGap ? 0 : static_cast<int>(storeVideoGap - elapsed);
        break;
    }
    }
    // -1 means today's videos are used up, whatever the wait; otherwise 0 means the gap is over.
    return left < 1 ? -1 : wait;
}

int Player::playOnceStoreVideoTimesCall()
{
    return countOneVideo(PlayerSaveKeys::kLeavePlayStoreVideoTimes, PlayerSaveKeys::kLastPlayStoreVideoData);
}

void Player::setNowVideoCount(int count)
{
    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::kVideoCounts, count);
}

int Player::getNowVideoCount() const
{
    return SaveManager::instance()->GetDataIntegerForKey(PlayerSaveKeys::kVideoCounts, 0);
}
