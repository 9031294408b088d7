// The 16 fill procedures: each writes exactly its slots, whole grids, the
// fixed grids among them.
#include "tests/tables/Bank.h"
#include "tools/bankgen/fixed_grids.h"

namespace {

using bankfacts::kFillProcedures;
using banktest::Bank;
using banktest::digits;

// Picks ko when answers is true and mon otherwise, so one loop body can check both tables.
const std::array<std::optional<DigitGrid>, 301>& table(const Form1& f, bool answers) {
    return answers ? f.ko : f.mon;
}

// Whether procedure p writes slot n of the answers (else the problems).
bool writes(const bankfacts::FillProcedure& p, bool answers, int n) {
    // Both bounds are inclusive, and the table must match the procedure's own as well as the slot
    // range.
    return answers == p.answers && n >= p.first && n <= p.last;
}

TEST_F(Bank, EachProcedureWritesExactlyItsSlotsWithWholeGrids) {
    // All 81 cells are 9, plus the trailing 1 from digits. Any slot this procedure must not touch
    // has to still hold this after the second fill.
    const DigitGrid stale = digits(
        "999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999");
    for (const auto& p : kFillProcedures) {
        FakeSystem sys;
        // Each procedure gets a fresh form, so no slot filled by another procedure can hide a
        // stray write.
        Form1 f(sys);
        (f.*p.fill)();
        for (bool answers : {false, true})
            for (int n = 0; n <= 300; ++n) {
                const auto& slot = table(f, answers)[n];
                ASSERT_EQ(slot.has_value(), writes(p, answers, n)) << p.name << " slot " << n;
                if (writes(p, answers, n)) {
                    // The ASSERT above has already ended the test if a slot this procedure owns
                    // were empty, so the dereference only reads a held grid.
                    EXPECT_EQ(*slot, *table(form(), answers)[n]) << p.name << " slot " << n;
                }
            }
        // Over other values, the slots take the stored grids whole and nothing else changes.
        for (int n = 0; n <= 300; ++n) f.mon[n] = f.ko[n] = stale;
        (f.*p.fill)();
        // Every slot, slot 0 included, was set to stale first. A written slot must now equal the
        // reference grid exactly, and every other slot must still be stale.
        for (bool answers : {false, true})
            for (int n = 0; n <= 300; ++n)
                EXPECT_EQ(*table(f, answers)[n],
                          writes(p, answers, n) ? *table(form(), answers)[n] : stale)
                    << p.name << " slot " << n;
    }
}

// Filling one form twice with every procedure must leave each slot, including the empty slot 0,
// equal to the reference.
TEST_F(Bank, SecondFillLeavesEqualValues) {
    FakeSystem sys;
    Form1 f(sys);
    for (const auto& p : kFillProcedures) (f.*p.fill)();
    for (const auto& p : kFillProcedures) (f.*p.fill)();
    for (int n = 0; n <= 300; ++n) {
        EXPECT_EQ(f.mon[n], form().mon[n]) << n;
        EXPECT_EQ(f.ko[n], form().ko[n]) << n;
    }
}

TEST_F(Bank, SlotsHoldWholeGridsWithTrailingOne) {
    EXPECT_FALSE(form().mon[0].has_value());
    EXPECT_FALSE(form().ko[0].has_value());
    for (int n = 1; n <= 300; ++n) {
        ASSERT_TRUE(form().mon[n] && form().ko[n]) << n;
        const DigitGrid& p = *form().mon[n];
        const DigitGrid& a = *form().ko[n];
        EXPECT_EQ(p[81], 1) << n;
        EXPECT_EQ(a[81], 1) << n;
        sudoku::Grid shifted{};  // the cells start at element 0, not 1
        for (int i = 0; i < 81; ++i) {
            EXPECT_TRUE(p[i] >= 0 && p[i] <= 9) << n << " cell " << i;
            EXPECT_TRUE(a[i] >= 1 && a[i] <= 9) << n << " cell " << i;
            // When i is 80 this reads a[81], the trailing 1, so shifted is the answer read one
            // element late. It must not pass as a solution.
            shifted[i] = static_cast<std::uint8_t>(a[i + 1]);
        }
        EXPECT_FALSE(sudoku::isSolution(shifted)) << n;
    }
}

// digits appends the trailing 1, so element 81 is compared too.
TEST_F(Bank, FixedGridsInTheirSlots) {
    for (const auto& q : bankgen::kFixedGrids) {
        EXPECT_EQ(*form().mon[q.n], digits(q.problem)) << q.n;
        EXPECT_EQ(*form().ko[q.n], digits(q.answer)) << q.n;
    }
}

}  // namespace
