#pragma once
// The grid bank's data, one array per fill procedure, defined in the files
// tools/bankgen writes (tables/grids/*.cpp). They include only this header,
// so the 16 large files compile without the window's declarations.
#include "board/DigitGrid.h"

namespace grids {

// Problems, by slot range.
extern const DigitGrid monset[40];   // 1-40
extern const DigitGrid monset1[40];  // 41-80
extern const DigitGrid monset2[40];  // 81-120
extern const DigitGrid monset3[40];  // 121-160
extern const DigitGrid monset4[40];  // 161-200
extern const DigitGrid monset5[40];  // 201-240
extern const DigitGrid monset6[40];  // 241-280
extern const DigitGrid monset7[20];  // 281-300

// Their answers, slot for slot.
extern const DigitGrid koset[40];
extern const DigitGrid koset1[40];
extern const DigitGrid koset2[40];
extern const DigitGrid koset3[40];
extern const DigitGrid koset4[40];
extern const DigitGrid koset5[40];
extern const DigitGrid koset6[40];
extern const DigitGrid koset7[20];

}  // namespace grids
