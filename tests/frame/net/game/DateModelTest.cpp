/*
 * Checks the model that keeps the server's clock and converts between server, client and UTC time.
 * The countdown test places the server at chosen local hours of one week; the other sets the clock
 * once, lets a second pass and checks each conversion against it.
 */
#include "frame/net/game/DateModel.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

/// Monday 2024-03-18 01:00:00 UTC.
constexpr double kMondayOneUtc = 1710723600;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class DateModelTest : public test::EngineTest {
protected:
    /// The server's local time, 8 hours ahead of its UTC, is `localHours` after Monday 00:00.
    void SetServerLocal(double localHours) {
        // Monday 00:00 at UTC+8 is Sunday 16:00 UTC, which is why the 8 hours are subtracted
        // again. With localHours 9 the timestamp is Monday 01:00 UTC.
        date.SetServerTimezoneOffset(8 * kHour);
        date.SetServerTimestamp(kMondayOneUtc - kHour - 8 * kHour + localHours * kHour);
    }

    DateModel date;
};

TEST_F(DateModelTest, CountsDownToTheNextHourAndMondayInServerLocalTime) {
    struct Case {
        double localHours;
        int hour;
        double toHour;
        double toMondayHour;
    };
    // Standing exactly on the hour counts as a full day or week, not as 0. The last case is
    // Wednesday 23:30: half an hour to midnight, and four more days to Monday.
    for (const Case& c : {
             Case{9, 10, kHour, kHour},
             Case{11, 10, kDay - kHour, 7 * kDay - kHour},
             Case{10, 10, kDay, 7 * kDay},
             Case{6 * 24 + 10, 10, kDay, kDay},
             Case{2 * 24 + 23.5, 0, 0.5 * kHour, 4 * kDay + 0.5 * kHour},
         }) {
        SetServerLocal(c.localHours);
        EXPECT_DOUBLE_EQ(date.GetServerDurationToHour(c.hour), c.toHour) << c.localHours;
        EXPECT_DOUBLE_EQ(date.GetServerWeekDurationToHour(c.hour), c.toMondayHour) << c.localHours;
        if (c.hour == 0) EXPECT_DOUBLE_EQ(date.GetServerDurationToZero(), c.toHour);
    }
}

TEST_F(DateModelTest, KeepsTheServerClockGoingByRealTime) {
    date.SetServerTimestamp(kMondayOneUtc);
    Step(50);
    EXPECT_NEAR(date.GetServerTimestampUtc(), kMondayOneUtc + 1, 1e-6);
    EXPECT_TRUE(date.IsReachedServerTime(static_cast<std::int64_t>(kMondayOneUtc) + 1));
    EXPECT_FALSE(date.IsReachedServerTime(static_cast<std::int64_t>(kMondayOneUtc) + 2));
    date.SetServerTimezoneOffset(-kHour);
    // The offset moves local time only: 01:00:01 UTC becomes 00:00:01, so the two hours below
    // differ.
    EXPECT_NEAR(date.GetServerTimestamp(), kMondayOneUtc + 1 - kHour, 1e-6);
    EXPECT_EQ(date.GetServerDateTime().Hour(), 0);
    EXPECT_EQ(date.GetServerDateTimeUtc().Hour(), 1);

    // The server leads the client by the difference of their clocks at the synchronisation.
    const double lead = kMondayOneUtc - date.GetClientTimestampUtc();
    const double clientNow = date.GetClientTimestampUtc();
    // The client's time is read one second after the synchronisation, so lead is a second too
    // small and the expected values correct it by 1.
    EXPECT_NEAR(date.DateTimeToTimestamp(date.ClientToServerUtcDate(date.TimestampToDateTime(clientNow))),
                clientNow + lead + 1, 1e-3);
    EXPECT_NEAR(date.DateTimeToTimestamp(date.ServerToClientUtcDate(kMondayOneUtc)), kMondayOneUtc - lead - 1, 1e-3);
    EXPECT_EQ(date.DateTimeToTimestamp(date.ToServerDateTime(kMondayOneUtc)), kMondayOneUtc - kHour);
    // The text is read as local time at UTC-1, so midnight there is 01:00 UTC.
    EXPECT_EQ(date.ToServerTimestampUtc("2024-03-18 00:00:00"), kMondayOneUtc);
}

}  // namespace
}  // namespace qz
