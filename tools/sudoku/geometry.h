#pragma once
// The grid's geometry: cells 0-80 row by row, values 1-9 as bits 0-8 of a
// mask, and the 27 units (rows 0-8, columns 9-17, boxes 18-26).
#include <array>

namespace sudoku {

constexpr int cellAt(int row, int col) { return row * 9 + col; }
constexpr int rowOf(int cell) { return cell / 9; }
constexpr int colOf(int cell) { return cell % 9; }
constexpr int boxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

constexpr unsigned kAllValues = 0x1FF;
constexpr unsigned valueBit(int value) { return 1u << (value - 1); }

constexpr int kUnitCount = 27;
constexpr int rowUnit(int row) { return row; }
constexpr int colUnit(int col) { return 9 + col; }
constexpr int boxUnit(int box) { return 18 + box; }

using Unit = std::array<int, 9>;

// The cells of each unit, ascending.
inline constexpr std::array<Unit, kUnitCount> kUnitCells = [] {
    std::array<Unit, kUnitCount> units{};
    for (int k = 0; k < 9; ++k)
        for (int j = 0; j < 9; ++j) {
            units[rowUnit(k)][j] = cellAt(k, j);
            units[colUnit(k)][j] = cellAt(j, k);
            units[boxUnit(k)][j] = cellAt(k / 3 * 3 + j / 3, k % 3 * 3 + j % 3);
        }
    return units;
}();

// The row, column and box unit of each cell.
inline constexpr std::array<std::array<int, 3>, 81> kCellUnits = [] {
    std::array<std::array<int, 3>, 81> of{};
    for (int i = 0; i < 81; ++i) of[i] = {rowUnit(rowOf(i)), colUnit(colOf(i)), boxUnit(boxOf(i))};
    return of;
}();

}  // namespace sudoku
