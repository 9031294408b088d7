// The committed grid bank, read back through the 16 fill procedures, against
// every rule and every stated property of each range, problem by problem.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/board/FakeSystem.h"
#include "tests/tables/bank_facts.h"

namespace {

using bankfacts::B;
using bankfacts::C;
using bankfacts::Facts;
using bankfacts::R;

using Fill = void (Form1::*)();
struct Procedure {
    const char* name;
    Fill fill;
    bool answers;  // writes ko, else mon
    int first, last;
};
const Procedure kProcedures[] = {
    {"monset", &Form1::monset, false, 1, 40},     {"monset1", &Form1::monset1, false, 41, 80},
    {"monset2", &Form1::monset2, false, 81, 120}, {"monset3", &Form1::monset3, false, 121, 160},
    {"monset4", &Form1::monset4, false, 161, 200}, {"monset5", &Form1::monset5, false, 201, 240},
    {"monset6", &Form1::monset6, false, 241, 280}, {"monset7", &Form1::monset7, false, 281, 300},
    {"koset", &Form1::koset, true, 1, 40},        {"koset1", &Form1::koset1, true, 41, 80},
    {"koset2", &Form1::koset2, true, 81, 120},    {"koset3", &Form1::koset3, true, 121, 160},
    {"koset4", &Form1::koset4, true, 161, 200},   {"koset5", &Form1::koset5, true, 201, 240},
    {"koset6", &Form1::koset6, true, 241, 280},   {"koset7", &Form1::koset7, true, 281, 300},
};

struct Quoted {
    int n;
    const char* problem;
    const char* answer;
};
const Quoted kQuoted[] = {
    {1, "865010000 910000080 230000705 000002007 600008020 000900000 500000000 300100840 180049300",
     "865217934 917534682 234896715 458362197 691478523 723951468 549683271 376125849 182749356"},
    {40, "000000000 046000038 000381009 000000405 130000090 200860000 085090001 090500060 002600003",
     "813946572 946275138 527381649 769132485 138754296 254869317 685493721 391527864 472618953"},
    {41, "400000017 005000000 003720500 600070000 000406005 500000073 040100030 032087000 000060700",
     "469835217 275641398 813729564 681573942 327496185 594218673 746152839 132987456 958364721"},
    {80, "307010000 100000000 008090200 900000100 020006390 600400008 000253010 800000006 010070000",
     "397812645 142365987 568794231 984537162 725186394 631429578 476253819 853941726 219678453"},
    {81, "060000009 002100040 300040060 900200003 005000100 400800200 000080006 576000000 090013000",
     "864372519 752196348 319548762 981254673 625937184 437861295 143785926 576429831 298613457"},
    {100, "920000380 600020500 000000000 130605800 000930400 007000000 500000000 000001937 000092004",
     "924756381 678123549 315489726 139645872 286937415 457218693 591374268 842561937 763892154"},
    {120, "603000400 000015002 002060390 070000005 000092000 000040070 067400910 104000000 030000040",
     "613927458 948315762 752864391 479683125 581792634 326541879 267458913 194236587 835179246"},
    {121, "000080903 900600000 080000040 128009000 600000000 070008410 360840009 017900030 004003700",
     "456182973 931674285 782395641 128469357 643751892 579238416 365847129 817926534 294513768"},
    {133, "720100000 005003000 800460020 000800300 500709000 000210000 019000000 200000079 004000805",
     "723185946 465923187 891467523 147856392 582739461 936214758 619578234 258341679 374692815"},
    {144, "004000000 270060000 000005900 000972000 000004060 103000000 050009004 900800007 706000000",
     "584297316 279361458 631485972 465972183 897134265 123658749 358719624 912846537 746523891"},
    {150, "500090200 030062071 000070000 006003000 001700300 090500008 004200750 005008000 200000000",
     "547891263 938462571 612375489 856923147 421786395 793514628 184239756 375648912 269157834"},
    {154, "000072080 000000700 000000210 930100004 041008090 002007050 200900000 004001000 673000000",
     "159372486 426819735 387654219 935126874 741538692 862497153 218943567 594761328 673285941"},
    {160, "000040100 000500802 001300095 960020000 030000007 008400060 080060070 000010000 020900050",
     "895742136 673591842 241386795 967123584 432658917 518479263 389265471 756814329 124937658"},
    {161, "084000000 590800000 306500000 060000541 000670300 000304000 000060005 000001420 840020090",
     "284136957 591847263 376592814 763289541 412675389 958314672 129468735 637951428 845723196"},
    {171, "000002005 100000060 000096000 028050010 000030008 530900000 060700020 901500006 005009040",
     "386472195 197385264 452196837 728654913 619237458 534918672 863741529 941523786 275869341"},
    {174, "690012000 010060409 300000000 002000000 000103080 950004000 420071350 001500000 000000900",
     "697412835 215368479 384957621 132685794 746193582 958724163 429871356 861539247 573246918"},
    {200, "230100070 005208009 100000060 000000057 008700000 004086002 027005000 500000320 800000000",
     "236194578 475268139 189573264 362419857 918752643 754386912 627935481 591847326 843621795"},
    {201, "000407500 300050000 000086009 500020000 000000450 109000000 070100000 000070098 010240003",
     "892417536 367952814 451386729 584723961 736891452 129564387 678139245 243675198 915248673"},
    {202, "000800003 009000020 001705400 304000000 000000005 600000087 740010000 080006000 000590006",
     "427869513 569143728 831725469 354687291 178932645 692451387 746318952 985276134 213594876"},
    {231, "000000000 900408052 000070000 000030060 000500000 510000700 650090020 800300095 420007008",
     "145923876 967418352 382675941 298731564 734586219 516249783 653894127 871362495 429157638"},
    {240, "000000500 008907004 603500007 502060000 090080100 000000008 000000040 410730009 700090000",
     "971643582 258917634 643528917 582169473 397482165 164375298 839251746 415736829 726894351"},
    {241, "000000510 000930000 000004906 080000000 920540000 030080400 400205080 000000093 008100000",
     "379826514 546931872 812754936 684312759 921547368 735689421 463295187 157468293 298173645"},
    {265, "500008710 060070400 003006000 000000000 040000050 800751000 032000090 100040035 000900001",
     "524398716 968175423 713426589 351284967 247639158 896751342 632517894 179842635 485963271"},
    {280, "006008000 000040093 500000006 801570000 000000012 047000000 000020070 028060000 090800040",
     "936158427 182746593 574293186 861572934 359684712 247319865 413925678 728461359 695837241"},
    {281, "005000090 000500006 010802004 200000810 000401070 009700050 000050000 001000000 486003000",
     "825346791 943517286 617892534 274965813 358421679 169738452 732659148 591284367 486173925"},
    {300, "300000000 005010200 008073000 400006000 020300004 000100530 070000068 000000040 210480009",
     "392845617 745619283 168273495 453796821 621358974 987124536 574932168 839561742 216487359"},
};

DigitGrid digits(const char* text) {
    const auto g = sudoku::parse(text);
    DigitGrid d{};
    for (int i = 0; i < 81; ++i) d[i] = g[i];
    d[81] = 1;
    return d;
}

// The bank as the fill procedures leave it, and what the check measures.
class Bank : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        system_ = new FakeSystem;
        form_ = new Form1(*system_);
        for (const auto& p : kProcedures) (form_->*p.fill)();
        facts_ = new std::array<Facts, 301>;
        for (int n = 1; n <= 300; ++n)
            if (form_->mon[n] && form_->ko[n]) (*facts_)[n] = bankfacts::measure(*form_->mon[n], *form_->ko[n]);
    }
    static void TearDownTestSuite() {
        delete facts_;
        delete form_;
        delete system_;
    }
    static const Facts& at(int n) { return (*facts_)[n]; }
    static const Form1& form() { return *form_; }

    // How many problems of [first, last] have each number of givens.
    static std::map<int, int> givenCounts(int first, int last) {
        std::map<int, int> counts;
        for (int n = first; n <= last; ++n) ++counts[at(n).givens];
        return counts;
    }
    // Problems of [first, last] whose givens lack a value, with that value.
    static std::map<int, int> missingValues(int first, int last) {
        std::map<int, int> out;
        for (int n = first; n <= last; ++n) {
            std::vector<int> lacking;
            for (int v = 1; v <= 9; ++v)
                if (at(n).ofValue[v] == 0) lacking.push_back(v);
            if (!lacking.empty()) out[n] = lacking.size() == 1 ? lacking[0] : -1;
        }
        return out;
    }
    // Problems of [first, last] with an empty unit among [u0, u0 + 9), with
    // the empty units.
    static std::map<int, std::set<int>> emptyOf(int first, int last, int u0) {
        std::map<int, std::set<int>> out;
        for (int n = first; n <= last; ++n)
            for (int u = u0; u < u0 + 9; ++u)
                if (at(n).inUnit[u] == 0) out[n].insert(u - u0);
        return out;
    }

private:
    static FakeSystem* system_;
    static Form1* form_;
    static std::array<Facts, 301>* facts_;
};
FakeSystem* Bank::system_ = nullptr;
Form1* Bank::form_ = nullptr;
std::array<Facts, 301>* Bank::facts_ = nullptr;

// --- the fill procedures ---

TEST_F(Bank, EachProcedureWritesExactlyItsSlotsWithWholeGrids) {
    const DigitGrid stale = digits("999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999 999999999");
    for (const auto& p : kProcedures) {
        FakeSystem sys;
        Form1 f(sys);
        (f.*p.fill)();
        for (int table = 0; table < 2; ++table) {
            const auto& slots = table ? f.ko : f.mon;
            const auto& bank = table ? form().ko : form().mon;
            for (int n = 0; n <= 300; ++n) {
                const bool mine = (table == 1) == p.answers && n >= p.first && n <= p.last;
                ASSERT_EQ(slots[n].has_value(), mine) << p.name << " slot " << n;
                if (mine) {
                    EXPECT_EQ(*slots[n], *bank[n]) << p.name << " slot " << n;
                }
            }
        }
        // Over other values, the slots take the stored grids whole and nothing else changes.
        for (int n = 0; n <= 300; ++n) f.mon[n] = f.ko[n] = stale;
        (f.*p.fill)();
        for (int table = 0; table < 2; ++table) {
            const auto& slots = table ? f.ko : f.mon;
            const auto& bank = table ? form().ko : form().mon;
            for (int n = 0; n <= 300; ++n) {
                const bool mine = (table == 1) == p.answers && n >= p.first && n <= p.last;
                EXPECT_EQ(*slots[n], mine ? *bank[n] : stale) << p.name << " slot " << n;
            }
        }
    }
}

TEST_F(Bank, SecondFillLeavesEqualValues) {
    FakeSystem sys;
    Form1 f(sys);
    for (const auto& p : kProcedures) (f.*p.fill)();
    for (const auto& p : kProcedures) (f.*p.fill)();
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
            shifted[i] = static_cast<std::uint8_t>(a[i + 1]);
        }
        EXPECT_FALSE(sudoku::isSolution(shifted)) << n;
    }
}

TEST_F(Bank, QuotedGridsExactly) {
    for (const auto& q : kQuoted) {
        EXPECT_EQ(*form().mon[q.n], digits(q.problem)) << q.n;
        EXPECT_EQ(*form().ko[q.n], digits(q.answer)) << q.n;
    }
}

// --- rules of every problem ---

TEST_F(Bank, EveryProblemHasItsAnswerAsOnlySolution) {
    for (int n = 1; n <= 300; ++n) {
        const Facts& f = at(n);
        EXPECT_TRUE(f.answerValid) << n;
        EXPECT_TRUE(f.agrees) << n;
        EXPECT_EQ(f.solutions, 1) << n;
        EXPECT_TRUE(f.onlySolutionIsAnswer) << n;
        EXPECT_FALSE(f.symmetric) << n;
        EXPECT_GE(f.givens, 21) << n;
        EXPECT_LE(f.givens, 28) << n;
    }
}

TEST_F(Bank, NoTwoPatternsOrAnswersAlike) {
    std::map<sudoku::Grid, int> patterns, answers;
    for (int n = 1; n <= 300; ++n) {
        const auto p = patterns.emplace(at(n).patternForm, n);
        EXPECT_TRUE(p.second) << "patterns of " << p.first->second << " and " << n;
        const auto a = answers.emplace(at(n).answerForm, n);
        EXPECT_TRUE(a.second) << "answers of " << a.first->second << " and " << n;
    }
}

TEST_F(Bank, BankWideCounts) {
    EXPECT_EQ(givenCounts(1, 300),
              (std::map<int, int>{{21, 2}, {22, 8}, {23, 47}, {24, 113}, {25, 87}, {26, 33}, {27, 7}, {28, 3}}));
    int total = 0;
    for (int n = 1; n <= 100; ++n) {
        total += at(n).givens;
        EXPECT_GE(at(n).givens, 22) << n;
    }
    EXPECT_EQ(total, 2477);  // mean 24.77
    EXPECT_EQ(missingValues(1, 300).size(), 42u);
    int oneEmptyBox = 0, singles = 0, hidden = 0, naked = 0;
    for (int n = 1; n <= 300; ++n) {
        oneEmptyBox += at(n).emptyBoxes() == 1;
        EXPECT_EQ(at(n).emptyBoxes() == 2, n == 154) << n;
        EXPECT_LE(at(n).emptyBoxes(), 2) << n;
        singles += at(n).both == 81;
        hidden += at(n).hidden == 81;
        naked += at(n).naked == 81;
    }
    EXPECT_EQ(oneEmptyBox, 34);
    EXPECT_EQ(singles, 295);
    EXPECT_EQ(hidden, 236);
    EXPECT_EQ(naked, 21);
}

// --- problems 1-120 ---

TEST_F(Bank, GivenCounts1To120) {
    EXPECT_EQ(givenCounts(1, 40), (std::map<int, int>{{23, 6}, {24, 17}, {25, 8}, {26, 4}, {27, 4}, {28, 1}}));
    EXPECT_EQ(givenCounts(41, 80),
              (std::map<int, int>{{22, 1}, {23, 2}, {24, 12}, {25, 12}, {26, 10}, {27, 2}, {28, 1}}));
    EXPECT_EQ(givenCounts(81, 100), (std::map<int, int>{{23, 2}, {24, 7}, {25, 8}, {26, 2}, {27, 1}}));
    EXPECT_EQ(givenCounts(101, 120), (std::map<int, int>{{23, 4}, {24, 8}, {25, 8}}));
    const std::pair<int, int> named[] = {{1, 27},  {35, 28}, {40, 26},  {41, 25},  {67, 28},  {68, 22},
                                         {80, 24}, {81, 24}, {85, 23},  {86, 26},  {88, 26},  {93, 23},
                                         {98, 27}, {100, 24}, {102, 23}, {110, 23}, {112, 23}, {113, 23},
                                         {120, 25}};
    for (auto [n, g] : named) EXPECT_EQ(at(n).givens, g) << n;
}

TEST_F(Bank, MissingValues1To120) {
    EXPECT_EQ(missingValues(1, 120), (std::map<int, int>{{3, 3},
                                                         {12, 6},
                                                         {14, 6},
                                                         {16, 4},
                                                         {37, 7},
                                                         {40, 7},
                                                         {41, 9},
                                                         {42, 2},
                                                         {45, 2},
                                                         {47, 5},
                                                         {62, 6},
                                                         {90, 4},
                                                         {91, 9},
                                                         {95, 9},
                                                         {108, 3},
                                                         {110, 9},
                                                         {111, 5},
                                                         {120, 8}}));
}

TEST_F(Bank, EmptyUnits1To120) {
    using Units = std::map<int, std::set<int>>;
    EXPECT_EQ(emptyOf(1, 120, B(0)), (Units{{33, {2}}, {34, {2}}, {35, {6}}, {47, {5}}, {48, {2}}, {68, {1}},
                                            {94, {0}}, {101, {8}}, {104, {5}}, {116, {5}}}));
    EXPECT_EQ(emptyOf(1, 120, R(0)), (Units{{19, {6}}, {23, {1}}, {32, {1}}, {40, {0}}, {54, {4}}, {69, {6}},
                                            {78, {1}}, {89, {6}}, {94, {1}}, {100, {2}}, {101, {5}}, {109, {8}}}));
    // Where only "a column" is said, any one column will do.
    const std::map<int, int> columns{{3, -1},  {13, -1}, {27, -1}, {30, -1},  {33, -1},  {38, -1}, {62, 8},
                                     {69, 4},  {76, 8},  {89, 7},  {90, 5},   {92, 8},   {94, 3},  {101, 8},
                                     {103, 0}, {105, 5}, {112, 1}, {116, 8}};
    const Units empty = emptyOf(1, 120, C(0));
    for (int n = 1; n <= 120; ++n) {
        const auto want = columns.find(n);
        const auto got = empty.find(n);
        if (want == columns.end()) {
            EXPECT_EQ(got, empty.end()) << n;
        } else {
            ASSERT_NE(got, empty.end()) << n;
            ASSERT_EQ(got->second.size(), 1u) << n;
            if (want->second >= 0) {
                EXPECT_EQ(*got->second.begin(), want->second) << n;
            }
        }
    }
}

TEST_F(Bank, Singles1To120) {
    const std::set<int> needNaked{101, 107, 108, 109, 112, 114, 115, 116, 118, 120};
    const std::set<int> nakedAlone{5, 40, 58, 67, 69, 77, 89, 90, 93, 94, 112};
    for (int n = 1; n <= 120; ++n) {
        EXPECT_EQ(at(n).both, 81) << n;
        EXPECT_EQ(at(n).hidden == 81, !needNaked.count(n)) << n;
        EXPECT_EQ(at(n).naked == 81, nakedAlone.count(n) == 1) << n;
    }
}

// --- problems 121-300 ---

TEST_F(Bank, GivenCounts121To300) {
    EXPECT_EQ(givenCounts(121, 160),
              (std::map<int, int>{{21, 1}, {22, 1}, {23, 7}, {24, 16}, {25, 13}, {26, 1}, {28, 1}}));
    EXPECT_EQ(givenCounts(161, 200), (std::map<int, int>{{21, 1}, {22, 1}, {23, 6}, {24, 13}, {25, 12}, {26, 7}}));
    EXPECT_EQ(givenCounts(201, 240), (std::map<int, int>{{22, 3}, {23, 7}, {24, 18}, {25, 10}, {26, 2}}));
    EXPECT_EQ(givenCounts(241, 280), (std::map<int, int>{{22, 2}, {23, 7}, {24, 16}, {25, 10}, {26, 5}}));
    EXPECT_EQ(givenCounts(281, 300), (std::map<int, int>{{23, 6}, {24, 6}, {25, 6}, {26, 2}}));
    EXPECT_EQ(at(144).givens, 21);
    EXPECT_EQ(at(164).givens, 21);
    EXPECT_EQ(at(121).givens, 28);
    const std::set<int> fewest{202, 220, 235, 248, 254}, most{203, 215, 244, 251, 258, 270, 273, 285, 299};
    for (int n = 201; n <= 300; ++n) {
        EXPECT_EQ(at(n).givens == 22, fewest.count(n) == 1) << n;
        EXPECT_EQ(at(n).givens == 26, most.count(n) == 1) << n;
    }
}

TEST_F(Bank, MissingValues121To300) {
    EXPECT_EQ(missingValues(121, 200), (std::map<int, int>{{121, 5},
                                                           {131, 4},
                                                           {185, 5},
                                                           {188, 3},
                                                           {190, 5},
                                                           {193, 5},
                                                           {195, 2},
                                                           {197, 5}}));
    EXPECT_EQ(missingValues(201, 300), (std::map<int, int>{{203, 3},
                                                           {210, 7},
                                                           {211, 9},
                                                           {212, 1},
                                                           {225, 5},
                                                           {228, 3},
                                                           {239, 9},
                                                           {241, 7},
                                                           {245, 3},
                                                           {249, 7},
                                                           {258, 9},
                                                           {269, 8},
                                                           {276, 9},
                                                           {278, 3},
                                                           {294, 7},
                                                           {298, 3}}));
}

TEST_F(Bank, GivensPerUnit121To300) {
    // The only units with six givens; every other holds five at most.
    const std::set<std::pair<int, int>> six{{122, R(0)}, {174, R(6)}, {129, C(2)}, {138, C(1)}, {161, B(0)},
                                            {229, C(4)}, {294, C(1)}, {299, C(3)}, {214, B(2)}};
    for (int n = 121; n <= 300; ++n)
        for (int u = 0; u < 27; ++u) {
            const int k = at(n).inUnit[u];
            if (six.count({n, u})) {
                EXPECT_EQ(k, 6) << n << " unit " << u;
            } else {
                EXPECT_LE(k, 5) << n << " unit " << u;
            }
        }
}

TEST_F(Bank, EmptyUnits121To300) {
    // Units named empty, and the only problems with two.
    const std::map<int, std::set<int>> named{
        {130, {C(3), C(8)}}, {145, {R(5), C(2)}}, {154, {B(0), B(8)}}, {162, {R(7), B(5)}}, {182, {C(8), B(6)}},
        {231, {R(0), C(2)}}, {252, {C(6), B(7)}}, {256, {R(1), B(2)}}, {261, {C(0), B(3)}}, {275, {C(7), B(2)}},
        {277, {R(2), B(5)}}, {295, {R(7), C(7)}}, {133, {B(7)}},       {160, {C(5)}},       {161, {B(2)}},
        {171, {C(6)}},       {202, {B(4)}},       {241, {B(0)}},       {265, {R(3)}},       {280, {C(6)}},
        {281, {B(8)}}};
    for (int n = 121; n <= 300; ++n) {
        std::set<int> empty;
        for (int u = 0; u < 27; ++u)
            if (at(n).inUnit[u] == 0) empty.insert(u);
        const auto it = named.find(n);
        if (it != named.end()) {
            EXPECT_EQ(empty, it->second) << n;
        } else {
            EXPECT_LE(empty.size(), 1u) << n;
        }
    }
    // Problems with an empty unit, and empty units, per range.
    struct Range {
        int first, last, problems, units;
    };
    for (const Range r : {Range{121, 160, 11, 14}, Range{161, 200, 15, 17}, Range{201, 240, 17, 18},
                          Range{241, 280, 25, 30}, Range{281, 300, 5, 6}}) {
        int problems = 0, units = 0;
        for (int n = r.first; n <= r.last; ++n) {
            problems += at(n).emptyUnits() > 0;
            units += at(n).emptyUnits();
        }
        EXPECT_EQ(problems, r.problems) << r.first;
        EXPECT_EQ(units, r.units) << r.first;
    }
}

TEST_F(Bank, Singles121To300) {
    // Cells fixed where singles stop short; every other problem they finish.
    const std::map<int, int> short_{{133, 54}, {150, 32}, {171, 40}, {174, 35}, {265, 30}};
    for (int n = 121; n <= 300; ++n) {
        const auto it = short_.find(n);
        EXPECT_EQ(at(n).both, it == short_.end() ? 81 : it->second) << n;
    }
}

// Which further technique lets singles finish the problems they leave.
TEST_F(Bank, StopShortProblemsYieldToTheStatedTechniques) {
    struct Case {
        int n;
        bool nakedPairs, hiddenPairs, locked;
    };
    const Case cases[] = {
        {133, true, true, false}, {150, true, false, false}, {171, true, false, true},
        {174, true, true, false}, {265, true, false, true},
    };
    for (const auto& c : cases) {
        const auto g = bankfacts::cells(*form().mon[c.n]);
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kNakedPairs) == 81, c.nakedPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kHiddenPairs) == 81, c.hiddenPairs) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, sudoku::kLockedCandidates) == 81, c.locked) << c.n;
        EXPECT_EQ(sudoku::singlesWith(g, 0), at(c.n).both) << c.n;
    }
}

}  // namespace
