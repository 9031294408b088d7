#pragma once
// What the bank check reads and measures: the 16 fill procedures with the
// slots each writes, and the facts of one problem. Shared by the bank test
// and its benchmark; never linked into the game.
#include <array>

#include "board/Form1.h"
#include "tools/sudoku/sudoku.h"

namespace bankfacts {

struct FillProcedure {
    const char* name;
    void (Form1::*fill)();
    bool answers;  // writes ko, else mon
    int first, last;
};
extern const std::array<FillProcedure, 16> kFillProcedures;

// A form whose grid slots hold the whole bank, as the fill procedures
// leave them.
class FilledBank {
public:
    FilledBank();
    const Form1& form() const { return form_; }

private:
    // The fill procedures neither beep nor draw.
    struct Silent : forms::System {
        void beep() override {}
        float rnd() override { return 0.0f; }
    };
    Silent system_;
    Form1 form_{system_};
};

sudoku::Grid cells(const DigitGrid& g);

struct Facts {
    int givens = 0;
    std::array<int, sudoku::kUnitCount> inUnit{};  // givens per unit
    std::array<int, 10> ofValue{};                 // givens per value
    bool answerValid = false;
    bool agrees = false;  // every given equals the answer's cell
    int solutions = 0;    // counted up to 2
    bool onlySolutionIsAnswer = false;
    int naked = 0, hidden = 0, both = 0;  // cells fixed by each kind of singles
    bool symmetric = false;               // under one of the seven non-trivial symmetries
    sudoku::Grid patternForm{}, answerForm{};

    int emptyUnits() const;
    int emptyBoxes() const;
};

Facts measure(const DigitGrid& problem, const DigitGrid& answer);

}  // namespace bankfacts
