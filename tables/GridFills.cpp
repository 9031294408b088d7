// The 16 grid fill procedures: each copies its grids into its slots of mon
// or ko, once each, in ascending order.
#include <cstddef>
#include <iterator>

#include "board/Form1.h"
#include "tables/GridData.h"

namespace {

// Copies the N grids into slots first to first + N - 1 in order. For example, monset7 has N = 20
// and starts at 281, so it fills slots 281 to 300. Every shown call starts at 1 or later, so no
// fill writes slot 0 of the 301.
template <std::size_t N>
void copyInto(std::array<std::optional<DigitGrid>, 301>& slots, std::size_t first,
              const DigitGrid (&grids)[N]) {
    for (std::size_t i = 0; i < N; ++i) slots[first + i] = grids[i];
}

}  // namespace

// Each fill assigns its slots afresh, so calling one a second time writes the same grids over the
// same slots instead of adding any.
void Form1::monset() { copyInto(mon, 1, grids::monset); }
void Form1::monset1() { copyInto(mon, 41, grids::monset1); }
void Form1::monset2() { copyInto(mon, 81, grids::monset2); }
void Form1::monset3() { copyInto(mon, 121, grids::monset3); }
void Form1::monset4() { copyInto(mon, 161, grids::monset4); }
void Form1::monset5() { copyInto(mon, 201, grids::monset5); }
void Form1::monset6() { copyInto(mon, 241, grids::monset6); }
void Form1::monset7() { copyInto(mon, 281, grids::monset7); }

// The answer fills use the same start slots as the problem fills, so ko[n] pairs with mon[n] for
// each n from 1 to 300.
void Form1::koset() { copyInto(ko, 1, grids::koset); }
void Form1::koset1() { copyInto(ko, 41, grids::koset1); }
void Form1::koset2() { copyInto(ko, 81, grids::koset2); }
void Form1::koset3() { copyInto(ko, 121, grids::koset3); }
void Form1::koset4() { copyInto(ko, 161, grids::koset4); }
void Form1::koset5() { copyInto(ko, 201, grids::koset5); }
void Form1::koset6() { copyInto(ko, 241, grids::koset6); }
void Form1::koset7() { copyInto(ko, 281, grids::koset7); }
