/*
 * Follows the daily quota of five videos for revives and five for the shop, each with its own
 * count and time stamp in the save store. The tests set the local clock and then ask the player,
 * and asking is not passive: the getters themselves renew the count on a new day and rewrite the
 * stamp when the clock has gone back. Shop videos also need a gap of 300 seconds between them,
 * which revive videos do not.
 */
#include "PlayerFixture.h"

namespace {

class PlayerVideoQuotaTest : public PlayerFixture {
protected:
    // 10 March 2027 is day 68 of its year, counted from 0.
    static void onTheTenth(int hour, int minute, int second) { setLocalTime(2027, 3, 10, hour, minute, second); }
    // Stamps have the form year_day_hour_minute_second, with the day counted from 0 and no
    // padding, so 11:00:00 on the tenth is 2027_68_11_0_0.
    static std::string reviveStamp() { return saves()->GetDataDataStringForKey("LastPlayReviveVideoData", ""); }
    static std::string storeStamp() { return saves()->GetDataDataStringForKey("LastPlayStoreVideoData", ""); }
};

TEST_F(PlayerVideoQuotaTest, ReviveVideosRenewWithEachLocalDay)
{
    onTheTenth(9, 0, 0);
    Player* p = player();
    // The read itself fills the quota and saves it, as the next check on the store shows.
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 5) << "never played counts as an earlier day";
    EXPECT_EQ(saves()->GetDataIntegerForKey("LeavePlayReviveVideoTimes", -1), 5);
    p->playOnceReviveVideoCall();
    onTheTenth(23, 59, 59);
    p->playOnceReviveVideoCall();
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 3);
    EXPECT_EQ(reviveStamp(), "2027_68_23_59_59");

    setLocalTime(2027, 3, 11, 0, 0, 1);
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 5);

    // The first day of a year has a smaller day number than the last one of the year before.
    setLocalTime(2027, 12, 31, 23, 59, 59);
    // Leaves a stamp on day 364 of 2027; the next read is on day 0 of 2028. The year has to be
    // weighed before the day, or the new year would look like a clock set back and the quota would
    // not renew.
    p->playOnceReviveVideoCall();
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 4);
    setLocalTime(2028, 1, 1, 0, 0, 0);
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 5);
    EXPECT_FALSE(logged("change the time"));
}

TEST_F(PlayerVideoQuotaTest, SettingTheClockBackKeepsTheReviveCount)
{
    onTheTenth(12, 0, 0);
    Player* p = player();
    for (int video = 0; video < 4; ++video)
        p->playOnceReviveVideoCall();

    onTheTenth(11, 0, 0);
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 1);
    EXPECT_TRUE(logged("getLeavePlayReviveVideoTimes has change the time"));
    EXPECT_EQ(reviveStamp(), "2027_68_11_0_0") << "the stamp follows the clock";
    // Going back across midnight is a different date too, but only a later day renews the quota.
    setLocalTime(2027, 3, 9, 11, 0, 0);
    EXPECT_EQ(p->getLeavePlayReviveVideoTimes(), 1);

    p->playOnceReviveVideoCall();
    p->playOnceReviveVideoCall();
    EXPECT_EQ(saves()->GetDataIntegerForKey("LeavePlayReviveVideoTimes", 0), -1) << "the count is not stopped at 0";
}

TEST_F(PlayerVideoQuotaTest, AShopVideoWaitsForItsGapAndForADayWithVideosLeft)
{
    // A wait of -1 means that no video is left today, which is different from 0, when one may be
    // played at once.
    struct Row {
        const char* stamp;
        int left;
        int hour, minute, second;
        int wait;
        int leftAfter;
        bool clockBack;
    };
    // From 10:59:00 to 11:01:00 is 120 seconds, which leaves 300 - 120 = 180. The stamp of day 67
    // is just as close, yet the new day refills the quota and drops the wait. A stamp in the
    // future starts the full 300 again without refilling, and with nothing left the answer stays
    // -1.
    const Row rows[] = {
        {"2027_68_10_59_0", 3, 11, 1, 0, 180, 3, false},
        {"2027_68_10_59_0", 3, 11, 3, 59, 1, 3, false},
        {"2027_68_10_59_0", 3, 11, 4, 0, 0, 3, false},
        {"2027_68_10_59_0", 0, 11, 4, 0, -1, 0, false},
        {"2027_67_23_59_0", 0, 0, 1, 0, 0, 5, false},
        {"2026_364_23_0_0", 0, 11, 0, 0, 0, 5, false},
        {"0_0_0_0_0", 5, 11, 0, 0, 0, 5, false},
        {"not a date", 2, 11, 0, 0, 0, 5, false},
        {"2027_68_12_0_0", 3, 11, 0, 0, 300, 3, true},
        {"2027_69_8_0_0", 3, 11, 0, 0, 300, 3, true},
        {"2028_0_8_0_0", 0, 11, 0, 0, -1, 0, true},
    };
    // One player serves all rows, so the quota has to be read from the store at each call and not
    // remembered from loading.
    Player* p = player();
    for (const auto& row : rows) {
        lines.clear();
        saves()->SaveDataStringForKey("LastPlayStoreVideoData", row.stamp);
        saves()->SaveDataIntegerForKey("LeavePlayStoreVideoTimes", row.left);
        onTheTenth(row.hour, row.minute, row.second);
        EXPECT_EQ(p->getCanPlayStoreVideoLeaveTime(), row.wait) << row.stamp << " " << row.hour << ":" << row.minute;
        EXPECT_EQ(saves()->GetDataIntegerForKey("LeavePlayStoreVideoTimes", -9), row.leftAfter) << row.stamp;
        EXPECT_EQ(logged("getCanPlayStoreVideoLeaveTime has change the time"), row.clockBack) << row.stamp;
        const std::string now = "2027_68_" + std::to_string(row.hour) + "_" + std::to_string(row.minute) + "_"
            + std::to_string(row.second);
        EXPECT_EQ(storeStamp(), row.clockBack ? now : row.stamp) << "only a clock set back moves the stamp";
    }
}

TEST_F(PlayerVideoQuotaTest, AShopVideoCountsDownAndStartsTheGap)
{
    onTheTenth(10, 0, 0);
    Player* p = player();
    EXPECT_EQ(p->getCanPlayStoreVideoLeaveTime(), 0);
    EXPECT_EQ(p->playOnceStoreVideoTimesCall(), 4);
    EXPECT_EQ(p->getCanPlayStoreVideoLeaveTime(), 300);
    onTheTenth(10, 2, 30);
    EXPECT_EQ(p->getCanPlayStoreVideoLeaveTime(), 150);
    onTheTenth(10, 5, 0);
    EXPECT_EQ(p->getCanPlayStoreVideoLeaveTime(), 0);
    EXPECT_EQ(p->playOnceStoreVideoTimesCall(), 3);
    setLocalTime(2027, 3, 11, 8, 0, 0);
    // No getter is called on the new day first: playing renews the quota itself, so 3 becomes 5
    // and then 4.
    EXPECT_EQ(p->playOnceStoreVideoTimesCall(), 4) << "a new day counts from a full quota";
    EXPECT_EQ(saves()->GetDataIntegerForKey("LeavePlayReviveVideoTimes", -9), -9) << "the revive quota is apart";
}

} // namespace
