/*
 * Writes the bank as 16 C++ source files, one per procedure, each defining one DigitGrid array
 * that holds either the problems or the answers of its slot range. Each file gets a header comment
 * and a marker line per slot, and the whole text is built in memory first and then written in one
 * go.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/bankgen/bankgen.h"

namespace bankgen {

namespace {

struct Procedure {
    const char* name;
    bool answers;
    int first, last;
};

// Holds the same names, kinds and slot ranges, in the same order, as kFillProcedures in
// bankfacts.cpp, so a change to one table must be made in the other.
const Procedure kProcedures[] = {
    {"monset", false, 1, 40},     {"monset1", false, 41, 80},   {"monset2", false, 81, 120},
    {"monset3", false, 121, 160}, {"monset4", false, 161, 200}, {"monset5", false, 201, 240},
    {"monset6", false, 241, 280}, {"monset7", false, 281, 300}, {"koset", true, 1, 40},
    {"koset1", true, 41, 80},     {"koset2", true, 81, 120},    {"koset3", true, 121, 160},
    {"koset4", true, 161, 200},   {"koset5", true, 201, 240},   {"koset6", true, 241, 280},
    {"koset7", true, 281, 300},
};

}  // namespace

void writeBank(const std::string& dir, const std::array<Problem, 301>& bank) {
    for (const auto& proc : kProcedures) {
        std::ostringstream out;
        out << "// " << (proc.answers ? "Answers" : "Problems") << " " << proc.first << "-"
            << proc.last << ". Written by tools/bankgen: change the generator, not this file.\n"
            << "#include \"tables/GridData.h\"\n\n"
            << "const DigitGrid grids::" << proc.name << "[" << proc.last - proc.first + 1
            << "] = {\n";
        for (int n = proc.first; n <= proc.last; ++n) {
            const sudoku::Grid& g = proc.answers ? bank[n].answer : bank[n].problem;
            out << "    // " << n << "\n";
            for (int r = 0; r < 9; ++r) {
                out << (r == 0 ? "    {{" : "      ");
                // Digits go out row-major, nine per line, with cell r * 9 + c at row r and column
                // c.
                for (int c = 0; c < 9; ++c) out << int(g[r * 9 + c]) << (c < 8 ? ", " : ",");
                // After the 81 digits, each initializer gets one more element, 1, before its
                // braces close.
                out << (r == 8 ? " 1}},\n" : "\n");
            }
        }
        out << "};\n";
        const std::string path = dir + "/" + proc.name + ".cpp";
        // Binary mode writes the '\n' endings unchanged on every platform.
        std::ofstream file(path, std::ios::binary);
        file << out.str();
        // The stream state is checked after writing, so failing to open the file or to write it
        // both throw and name the path; files written earlier in the loop stay on disk.
        if (!file) throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace bankgen
