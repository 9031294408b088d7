/*
 * Checks the koto, yomi and kai tables that kotoset, yomiset and kaiset fill on a Form1; the tests
 * treat them as proverb, reading and explanation for rows 0 to 99. Small helpers classify UTF-16
 * code units by fixed ranges and rank a reading's first kana in the syllabary. Jis0208 tests JIS X
 * 0208 membership by converting to EUC-JP with iconv, and spells matches a reading against a
 * proverb by backtracking over kanji runs. Tables builds a FakeSystem, builds a Form1 on it and
 * runs the three fills in that order. The tests check that each fill touches only its own table,
 * that a refill restores the texts, the per-row rules, whole-table counts and some rows verbatim.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "tests/board/FakeSystem.h"

namespace {

// Rows occupy slots 0 to 99. The tests require slot 100, which exists in each table, to be left
// alone by the fills.
constexpr int kRows = 100;

// The ranges are fixed: hiragana U+3041 to U+3093, katakana U+30A1 to U+30F6, and the CJK block
// U+4E00 to U+9FFF for kanji. Anything outside them falls in none of these classes.
bool isHiragana(char16_t c) { return c >= u'\u3041' && c <= u'\u3093'; }
bool isKatakana(char16_t c) { return c >= u'\u30A1' && c <= u'\u30F6'; }
bool isKanji(char16_t c) { return c >= u'\u4E00' && c <= u'\u9FFF'; }
bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Each katakana sits 0x60 above its hiragana twin, for example U+30B5 becomes U+3055.
char16_t toHiragana(char16_t c) { return isKatakana(c) ? static_cast<char16_t>(c - 0x60) : c; }

// The character classes an explanation is written in: kanji, hiragana,
// katakana, and each of the marks one by one. An empty name for anything else.
std::string explanationClass(char16_t c) {
    if (isKanji(c)) return "kanji";
    if (isHiragana(c)) return "hiragana";
    if (isKatakana(c)) return "katakana";
    // marks and names line up index by index, so the position found in marks picks the label. The
    // ideographic space is labelled U+3000.
    constexpr std::u16string_view marks = u"々、。「」\u3000７０";
    constexpr const char* names[] = {"々", "、", "。", "「", "」", "U+3000", "７", "０"};
    if (auto m = marks.find(c); m != std::u16string_view::npos) return names[m];
    return {};
}

// Place of a kana's row and column in the syllabary; a voiced or half-voiced
// kana counts as its plain form. -1 for a small kana or anything else.
int gojuonRank(char16_t c) {
    constexpr std::u16string_view plain =
        u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
    constexpr std::u16string_view voiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
    constexpr std::u16string_view unvoiced = u"かきくけこさしすせそたちつてとはひふへほはひふへほ";
    // voiced and unvoiced line up index by index, so a voiced kana is swapped for its plain twin
    // before the lookup. For example, ぎ becomes き, rank 6.
    if (auto v = voiced.find(c); v != std::u16string_view::npos) c = unvoiced[v];
    auto p = plain.find(c);
    // The rank is the index in plain, from 0 for あ up to 45 for ん. Small kana are absent from
    // plain and give -1.
    return p == std::u16string_view::npos ? -1 : static_cast<int>(p);
}

// JIS X 0208 membership: EUC-JP writes exactly those characters as two
// bytes from A1 to FE; ASCII, half-width kana and JIS X 0212 come out
// otherwise or not at all.
class Jis0208 {
public:
    // iconv_open returns (iconv_t)-1 on failure; ok() tests for this, and the destructor closes
    // only a handle that opened.
    Jis0208() : cd_(iconv_open("EUC-JP", "UTF-16LE")) {}
    ~Jis0208() {
        if (ok()) iconv_close(cd_);
    }
    Jis0208(const Jis0208&) = delete;
    Jis0208& operator=(const Jis0208&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    bool contains(char16_t c) {
        // Null buffers reset the converter's shift state, so nothing carries over from the
        // previous character.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        char out[8] = {};
        char* inp = in;
        char* outp = out;
        std::size_t inLeft = sizeof in, outLeft = sizeof out;
        // Any conversion error, such as an unpaired surrogate or a character EUC-JP cannot write,
        // counts as not in the set.
        if (iconv(cd_, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        auto row = [](char b) {
            auto u = static_cast<unsigned char>(b);
            return u >= 0xA1 && u <= 0xFE;
        };
        // The output must be exactly two bytes, both from A1 to FE. One-byte ASCII, 8E-prefixed
        // half-width kana and three-byte 8F-prefixed JIS X 0212 all fail this.
        return sizeof out - outLeft == 2 && row(out[0]) && row(out[1]);
    }

private:
    iconv_t cd_;
};

// The reading spells the proverb: each of its kana as it stands (a katakana
// twin as hiragana), each run of kanji by one to five kana per kanji, and
// the exclamation mark by nothing.
bool spells(std::u16string_view proverb, std::u16string_view reading) {
    // An empty proverb matches only an empty reading, so every kana of the reading must be used
    // up.
    if (proverb.empty()) return reading.empty();
    char16_t c = proverb.front();
    if (c == u'！') return spells(proverb.substr(1), reading);
    if (!isKanji(c)) {
        return !reading.empty() && reading.front() == toHiragana(c) &&
               spells(proverb.substr(1), reading.substr(1));
    }
    // A kanji run is matched whole: for r kanji, the loop tries r to 5r reading kana, shortest
    // first, and backtracks on failure. For 雨降って地かたまる against あめふってじかたまる, the run 雨降 fails with 2
    // kana (ふ is not っ) and succeeds with 3.
    std::size_t run = 1;
    while (run < proverb.size() && isKanji(proverb[run])) ++run;
    // The reading's length also caps n, so substr never starts past its end.
    for (std::size_t n = run; n <= 5 * run && n <= reading.size(); ++n) {
        if (spells(proverb.substr(run), reading.substr(n))) return true;
    }
    return false;
}

// sys is declared before form, so it is built first and destroyed last, since form is constructed
// on it.
struct Tables {
    FakeSystem sys;
    Form1 form{sys};
    Tables() {
        form.kotoset();
        form.yomiset();
        form.kaiset();
    }
};

TEST(ProverbTable, EmptyUntilFilledAndEachFillWritesOnlyItsOwnSlots) {
    FakeSystem sys;
    Form1 f(sys);
    for (int i = 0; i <= kRows; ++i) {
        EXPECT_TRUE(f.koto[i].empty() && f.yomi[i].empty() && f.kai[i].empty()) << "slot " << i;
    }

    f.koto[100] = std::u16string(1, u'x');
    f.yomi[100] = std::u16string(1, u'y');
    f.kai[100] = std::u16string(1, u'z');
    f.kotoset();
    // After kotoset alone, the other two tables must still be empty.
    EXPECT_TRUE(f.yomi[0].empty());
    EXPECT_TRUE(f.kai[0].empty());
    f.yomiset();
    EXPECT_TRUE(f.kai[0].empty());
    f.kaiset();
    EXPECT_EQ(f.koto[100], u"x");
    EXPECT_EQ(f.yomi[100], u"y");
    EXPECT_EQ(f.kai[100], u"z");
    for (int i = 0; i < kRows; ++i) {
        EXPECT_FALSE(f.koto[i].empty() || f.yomi[i].empty() || f.kai[i].empty()) << "slot " << i;
    }
    EXPECT_FALSE(f.mon[1].has_value() || f.ko[1].has_value());
}

TEST(ProverbTable, RefillLeavesTheSameTexts) {
    Tables t;
    // The first fill's tables, kept to compare each refill against.
    const auto koto = t.form.koto, yomi = t.form.yomi, kai = t.form.kai;
    const auto refillGivesTheFirstTexts = [&] {
        t.form.kotoset();
        t.form.yomiset();
        t.form.kaiset();
        EXPECT_EQ(t.form.koto, koto);
        EXPECT_EQ(t.form.yomi, yomi);
        EXPECT_EQ(t.form.kai, kai);
    };
    refillGivesTheFirstTexts();

    // A refill replaces whatever a slot holds, it does not add to it.
    for (int i = 0; i < kRows; ++i) {
        // Each table is disturbed in a different way (overwritten, appended to, cleared), so a
        // refill that appends, or skips filled or empty slots, fails.
        t.form.koto[i] = std::u16string(1, u'x');
        t.form.yomi[i] += u"あ";
        t.form.kai[i].clear();
    }
    SCOPED_TRACE("over changed texts");
    refillGivesTheFirstTexts();
}

// Every rule that holds row by row, for all 100 rows.
TEST(ProverbTable, EveryRowKeepsTheRules) {
    const std::set<int> openWithSpace{0, 1};
    const std::set<int> spaceBetweenPhrases{24, 25, 41, 43, 46, 56, 74, 83};
    const std::set<int> endWithStop{0, 1, 3, 5, 7, 8, 9, 12, 13, 15, 16};

    Tables t;
    Jis0208 jis;
    ASSERT_TRUE(jis.ok()) << "iconv has no EUC-JP";
    // Holds the highest first-kana rank so far. Each reading's first kana may repeat that rank but
    // must not fall below it.
    int lastRank = -1;
    for (int i = 0; i < kRows; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const std::u16string& koto = t.form.koto[i];
        const std::u16string& yomi = t.form.yomi[i];
        const std::u16string& kai = t.form.kai[i];

        for (const std::u16string* text : {&koto, &yomi, &kai}) {
            for (char16_t c : *text) {
                EXPECT_FALSE(isSurrogate(c));
                EXPECT_TRUE(jis.contains(c)) << "U+" << std::hex << static_cast<int>(c);
            }
        }

        // Proverb: nine characters, one per tile, all different but for the
        // one proverb that repeats "を".
        ASSERT_EQ(koto.size(), 9u);
        // Position 8 of row 42 must be the full-width exclamation mark; every other character must
        // be kanji or kana. The ASSERT above has already ended the test on a wrong length.
        for (std::size_t k = 0; k < koto.size(); ++k) {
            char16_t c = koto[k];
            bool bang = i == 42 && k == 8;
            EXPECT_TRUE(bang ? c == u'！' : (isKanji(c) || isHiragana(c) || isKatakana(c)))
                << "position " << k;
        }
        std::set<char16_t> tiles(koto.begin(), koto.end());
        // Row 92 repeats one character, so its set holds 8.
        EXPECT_EQ(tiles.size(), i == 92 ? 8u : 9u);

        // Reading: hiragana spelling the whole proverb, in syllabary order.
        EXPECT_GE(yomi.size(), 10u);
        EXPECT_LE(yomi.size(), 19u);
        EXPECT_TRUE(std::all_of(yomi.begin(), yomi.end(), isHiragana));
        // The exclamation mark takes no reading, and katakana is compared as its hiragana twin.
        EXPECT_TRUE(spells(koto, yomi)) << "reading does not spell the proverb";
        int rank = yomi.empty() ? -1 : gojuonRank(yomi.front());
        EXPECT_GE(rank, 0) << "reading opens with no plain or voiced kana";
        EXPECT_GE(rank, lastRank) << "first kana goes backwards";
        lastRank = std::max(lastRank, rank);

        // Explanation.
        EXPECT_GE(kai.size(), 4u);
        EXPECT_LE(kai.size(), 69u);
        for (char16_t c : kai) {
            EXPECT_FALSE(explanationClass(c).empty()) << "U+" << std::hex << static_cast<int>(c);
        }
        // Rows 0 and 1 must open with one U+3000, the rows in spaceBetweenPhrases hold one that is
        // not at the front, and all other rows hold none.
        auto spaces = std::count(kai.begin(), kai.end(), u'\u3000');
        if (openWithSpace.count(i)) {
            EXPECT_EQ(kai.front(), u'\u3000');
            EXPECT_EQ(spaces, 1);
        } else if (spaceBetweenPhrases.count(i)) {
            EXPECT_EQ(spaces, 1);
            EXPECT_NE(kai.front(), u'\u3000');
        } else {
            EXPECT_EQ(spaces, 0);
        }
        EXPECT_NE(kai.back(), u'\u3000');
        // The rows in endWithStop must end with 。, and no other row may.
        EXPECT_EQ(kai.back() == u'。', endWithStop.count(i) == 1u);
    }
    // The first reading opens with あ, rank 0, and the last with わ, rank 43.
    EXPECT_EQ(t.form.yomi[0].front(), u'あ');
    EXPECT_EQ(t.form.yomi[99].front(), u'わ');
}

TEST(ProverbTable, WholeTableCounts) {
    Tables t;
    std::set<std::u16string> proverbs, readings, explanations;
    int kanji = 0, hiragana = 0, katakana = 0, other = 0;
    std::size_t readingLength = 0, explanationLength = 0;
    std::set<char16_t> kana;
    std::set<std::string> explanationClasses;
    for (int i = 0; i < kRows; ++i) {
        proverbs.insert(t.form.koto[i]);
        readings.insert(t.form.yomi[i]);
        explanations.insert(t.form.kai[i]);
        for (char16_t c : t.form.koto[i]) {
            if (isKanji(c))
                ++kanji;
            else if (isHiragana(c))
                ++hiragana;
            else if (isKatakana(c))
                ++katakana;
            else
                ++other;
        }
        readingLength += t.form.yomi[i].size();
        kana.insert(t.form.yomi[i].begin(), t.form.yomi[i].end());
        explanationLength += t.form.kai[i].size();
        for (char16_t c : t.form.kai[i]) explanationClasses.insert(explanationClass(c));
    }
    EXPECT_EQ(proverbs.size(), 100u);
    EXPECT_EQ(readings.size(), 100u);
    EXPECT_EQ(explanations.size(), 100u);
    // The four tallies cover every proverb character: 448 + 446 + 5 + 1 = 900, which is 100 rows
    // of 9. The one other is row 42's exclamation mark.
    EXPECT_EQ(kanji, 448);
    EXPECT_EQ(hiragana, 446);
    EXPECT_EQ(katakana, 5);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(readingLength, 1292u);
    // The readings use 71 distinct kana, the four small kana checked below among them.
    EXPECT_EQ(kana.size(), 71u);
    for (char16_t small : std::u16string_view(u"ゃゅょっ")) EXPECT_EQ(kana.count(small), 1u);

    // The explanations use every class of their character set, and only those.
    EXPECT_EQ(explanationLength, 2270u);
    const std::set<std::string> allClasses{"kanji", "hiragana", "katakana", "々", "、", "。",
                                           "「",    "」",       "U+3000",   "７", "０"};
    // A character with no class adds an empty string to the set, so this equality also rejects
    // stray characters.
    EXPECT_EQ(explanationClasses, allClasses);
}

struct FixedRow {
    int slot;
    // These views point into string literals, which live for the whole program.
    std::u16string_view koto, yomi, kai;
};

TEST(ProverbTable, FixedRowsExactly) {
    const FixedRow rows[] = {
        {0, u"暑さ寒サも彼岸まで", u"あつささむさもひがんまで",
         u"\u3000春分の日、秋分の日を中日としてその前後７日間を彼岸という。"
         u"冬の寒さも春の彼岸になれば緩み残暑の暑さも秋の彼岸になればやわらぎ涼しくなる。"},
        {1, u"雨降って地かたまる", u"あめふってじかたまる",
         u"\u3000変事やもめ事があった後はかえって以前よりも事態が好転し良く治まる事。"},
        {11, u"海の事は漁師に問え", u"うみのことはりょうしにとえ", u"餅は餅屋"},
        {23, u"株を守りて兎ヲ待つ", u"かぶをまもりてうさぎをまつ",
         u"一度偶然うまくいった事を期待して次を待ち続ける事の愚"},
        {50, u"大道廃れて仁義あり", u"だいどうすたれてじんぎあり",
         u"真の道が廃れたから仁義を説く必要が生じたという老子の言葉"},
        {55, u"読書百編義自ら見る", u"どくしょひゃっぺんぎおのずからあらわる",
         u"読書をする事は色々な知識が得られ良い事だ"},
        {64, u"裸で柚子の木に登る", u"はだかでゆずのきにのぼる", u"無謀な事"},
        {75, u"ペンは剣よりも強し", u"ぺんはけんよりもつよし", u"言論表現は武力に打ち勝つ"},
        {84, u"安きに危キを忘れず", u"やすきにあやうきをわすれず",
         u"簡単な事ほど注意を怠って危険を招く事があるので注意する事"},
        {92, u"竜を描いて睛を点ず", u"りゅうをえがいてひとみをてんず",
         u"最後に効果的な仕上げをする事"},
    };
    Tables t;
    for (const auto& r : rows) {
        SCOPED_TRACE("slot " + std::to_string(r.slot));
        EXPECT_EQ(t.form.koto[r.slot], r.koto);
        EXPECT_EQ(t.form.yomi[r.slot], r.yomi);
        EXPECT_EQ(t.form.kai[r.slot], r.kai);
    }
    EXPECT_EQ(t.form.koto[99], u"笑う門には福来たる");
    EXPECT_EQ(t.form.koto[42], u"少年よ大志を抱け！");
    EXPECT_EQ(t.form.yomi[42], u"しょうねんよたいしをいだけ");
    // Slot 100 stays empty in all three tables after the fills.
    EXPECT_TRUE(t.form.koto[100].empty() && t.form.yomi[100].empty() && t.form.kai[100].empty());
}

}  // namespace
