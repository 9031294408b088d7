/*
 * Checks the window's clock. The tests cover how jikanmojiset turns the seconds count jikan into a
 * time text, how Form_Load stops the timer and shows the start text, and how each Timer1_Timer
 * call advances jikan and shows the new text in Text3. Each test builds its own Form1 on a
 * FakeSystem, so no state carries between tests. The tests write jikan directly before ticking, so
 * ticks count on from whatever value the field holds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/board/FakeSystem.h"

namespace {

struct TimeCase {
    std::int32_t seconds;
    std::u16string text;
};

// Each part gets a leading space and no zero padding. Hours do not wrap at a day: 90000 seconds
// shows 25 hours. As an example, 3725 = 1·3600 + 2·60 + 5 gives " 1: 2: 5", and 32767 = 9·3600 +
// 6·60 + 7 gives " 9: 6: 7".
TEST(Clock, TimeTextTable) {
    const TimeCase cases[] = {
        {-1, u"-1:-1:-1"},   {0, u" 0: 0: 0"},     {1, u" 0: 0: 1"},      {59, u" 0: 0: 59"},
        {60, u" 0: 1: 0"},   {65, u" 0: 1: 5"},    {3599, u" 0: 59: 59"}, {3600, u" 1: 0: 0"},
        {3725, u" 1: 2: 5"}, {32767, u" 9: 6: 7"}, {32768, u" 9: 6: 8"},  {90000, u" 25: 0: 0"},
        {-61, u"-1:-2:-1"},  {-3601, u"-2:-1:-1"}, {-59, u"-1:-1:-59"},
    };
    FakeSystem sys;
    Form1 f(sys);
    for (const auto& c : cases) {
        f.jikan = c.seconds;
        f.jikanmojiset();
        EXPECT_EQ(f.jikanmoji, c.text) << "jikan=" << c.seconds;
    }
}

TEST(Clock, LoadStopsTimerAndShowsStartText) {
    FakeSystem sys;
    Form1 f(sys);
    EXPECT_EQ(f.Timer1.interval(), 100);  // design interval, replaced at load
    EXPECT_EQ(f.Text3.text(), u"");
    f.Form_Load();
    EXPECT_EQ(f.Timer1.interval(), 0);
    EXPECT_EQ(f.jikan, -1);
    EXPECT_EQ(f.Text3.text(), u"-1:-1:-1");
    // Loading leaves every problem slot and every koto string empty, so nothing is filled until a
    // problem is set.
    for (const auto& slot : f.mon) EXPECT_FALSE(slot.has_value());
    for (const auto& s : f.koto) EXPECT_TRUE(s.empty());
}

TEST(Clock, TicksAdvanceTheTimeBox) {
    FakeSystem sys;
    Form1 f(sys);
    f.Form_Load();
    f.jikan = 58;
    f.Timer1_Timer();
    EXPECT_EQ(f.Text3.text(), u" 0: 0: 59");
    f.Timer1_Timer();
    EXPECT_EQ(f.Text3.text(), u" 0: 1: 0");
    EXPECT_EQ(f.jikanmoji, f.Text3.text());
    f.jikan = 32766;  // past the 16-bit range without wrapping
    f.Timer1_Timer();
    f.Timer1_Timer();
    EXPECT_EQ(f.jikan, 32768);
    EXPECT_EQ(f.Text3.text(), u" 9: 6: 8");
}

// The count stops at the top of its 32-bit range instead of wrapping; the
// text stays right up to there.
TEST(Clock, StopsAtTheTopOfItsRange) {
    // top is 2147483647. Since 596523·3600 = 2147482800, the remaining 847 seconds are 14 minutes
    // 7 seconds, the text every capped case shows. top - 60 leaves 787 seconds, which gives 13
    // minutes 7 seconds.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t from;
        int ticks;
        std::int32_t to;
        std::u16string text;
    };
    const Case cases[] = {
        {top - 2, 1, top - 1, u" 596523: 14: 6"}, {top - 1, 1, top, u" 596523: 14: 7"},
        {top - 1, 3, top, u" 596523: 14: 7"},     {top, 1, top, u" 596523: 14: 7"},
        {top - 60, 60, top, u" 596523: 14: 7"},   {top - 61, 1, top - 60, u" 596523: 13: 7"},
    };
    for (const auto& c : cases) {
        FakeSystem sys;
        Form1 f(sys);
        f.Form_Load();
        f.jikan = c.from;
        // Ticks at the top leave jikan there. So {top - 1, 3} stops after its first tick, and {top
        // - 60, 60} lands on top after exactly 60 ticks.
        for (int k = 0; k < c.ticks; ++k) f.Timer1_Timer();
        EXPECT_EQ(f.jikan, c.to) << c.from << " + " << c.ticks;
        EXPECT_EQ(f.Text3.text(), c.text) << c.from << " + " << c.ticks;
        EXPECT_EQ(f.jikanmoji, c.text);
    }
}

}  // namespace
