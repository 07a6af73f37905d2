/*
 * Tests two stages without an export on disk: bytes split into lines of UTF-8, and lines converted
 * into the table's source. The conversion tests share a helper that collects table, log and error,
 * so a test can also state what was logged before a run stopped. The line tests pass literal bytes
 * to the splitter, then require the same lines from a source that hands out a few bytes at a time.
 * The last test joins both stages on a source that fails after its final byte.
 */
#include "tools/generador_arrays.h"
#include "tools/text_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace quellarion::tools {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;
using testing::HasSubstr;

// The row of a record that does not exist. A default cell includes its comma, because a field's
// value keeps the comma of its input line.
const std::string kEmptyRow = R"({"-","-","-","-","-","-",},)";

// After an error the table is empty, as its assignment did not happen, while the log keeps the
// entries made up to that point.
struct Conversion {
    Lines table;
    Lines log;
    std::optional<std::string> error;
};

Conversion convert(const Lines& input) {
    Conversion run;
    try {
        run.table = convertExport(input, [&](std::string_view entry) { run.log.emplace_back(entry); });
    } catch (const GeneratorError& error) {
        run.error = error.what();
    }
    return run;
}

Lines records(int count) {
    Lines lines{"{"};
    for (int i = 0; i < count; ++i) {
        lines.push_back("    \"Item " + std::to_string(i) + "\": {");
        lines.push_back("        \"level\": \"" + std::to_string(i % 20 + 1) + "\",");
        lines.push_back("    },");
    }
    lines.emplace_back("}");
    return lines;
}

TEST(TableSourceGenerator, WritesTheHeaderTwoHundredRowsAndTheClosingLine) {
    const Conversion run = convert({});
    ASSERT_FALSE(run.error);
    // The header is element 0 and the rows are elements 1 to 200, so table[r] is the row of record
    // r, here and in the tests below.
    ASSERT_EQ(run.table.size(), kWrittenRows + 2);
    EXPECT_EQ(run.table.front(), "constexpr LiteralRows<CoreRow, 200> rows{{");
    EXPECT_EQ(run.table.back(), "}};");
    EXPECT_EQ(run.table[1], kEmptyRow);
    EXPECT_EQ(run.table[200], kEmptyRow);
    EXPECT_TRUE(run.log.empty());
}

TEST(TableSourceGenerator, TurnsEachRecordIntoOneRowInTheCoreColumnOrder) {
    const Conversion run = convert({
        "{",
        "    \"Computer Tier 1\": {",
        "        \"sourcepage\": \"p.213\"",
        "        \"bulk\": \"-\",",
        "        \"cost\": \"50\",",
        "        \"weight\": \"ignored\",",
        "        \"level\": \"1\",",
        "        \"sourcebook\": \"crb\",",
        "    },",
        "    \"Computer Tier 2\": {",
        "        \"cost\": \"250\",",
        "        \"cost\": \"275\",",
        "    }",
        "}",
    });
    ASSERT_FALSE(run.error);
    EXPECT_EQ(run.log, (Lines{"0", "1", "2"})) << "the export's own opening brace is a record too";
    EXPECT_EQ(run.table[1], R"({{,"-","-","-","-","-",},)");
    // A field's cell is its line without the key and the wide indent. The sourcepage line had no
    // comma, so neither has the end of this row. The name keeps its indent of four blanks, and the
    // weight line matches no column.
    EXPECT_EQ(run.table[2], R"({    "Computer Tier 1","-","50","1","crb","p.213"},)");
    EXPECT_EQ(run.table[3], R"({    "Computer Tier 2","-","275","-","-","-",},)") << "the later field wins";
    EXPECT_EQ(run.table[4], kEmptyRow);
}

struct LineCase {
    const char* what;
    std::string line;
    std::string row;  // the row line of the record that the line follows
};

class FieldLines : public testing::TestWithParam<LineCase> {};

// The line comes right after record A opens, so its effect, or the lack of one, shows in the first
// row.
TEST_P(FieldLines, BecomeCellsExactlyAsTheRulesSay) {
    const Conversion run = convert({"\"A\": {", GetParam().line});
    ASSERT_FALSE(run.error) << *run.error;
    EXPECT_EQ(run.table[1], GetParam().row);
}

const std::string kA = R"({"A",)";

// The expected blanks follow from taking out runs of twelve first and then runs of eight: 20
// leaves 8 and then none, 16 leaves 4, and the 9 inside a value leave 1. Keys match only in lower
// case and with the blank after the colon, but anywhere in the line, and the text around them
// stays in the cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldLines,
    testing::Values(
        LineCase{"indent4", "    \"bulk\": \"L\",", kA + R"(    "L","-","-","-","-",},)"},
        LineCase{"indent8", std::string(8, ' ') + "\"bulk\": \"L\",", kA + R"("L","-","-","-","-",},)"},
        LineCase{"indent12", std::string(12, ' ') + "\"bulk\": \"L\",", kA + R"("L","-","-","-","-",},)"},
        LineCase{"indent16", std::string(16, ' ') + "\"bulk\": \"L\",", kA + R"(    "L","-","-","-","-",},)"},
        LineCase{"indent20", std::string(20, ' ') + "\"bulk\": \"L\",", kA + R"("L","-","-","-","-",},)"},
        LineCase{"indent24", std::string(24, ' ') + "\"bulk\": \"L\",", kA + R"("L","-","-","-","-",},)"},
        LineCase{"blanksInsideAValue", "\"cost\": \"1" + std::string(9, ' ') + "0\",",
                 kA + R"("-","1 0","-","-","-",},)"},
        LineCase{"keyInOtherCase", "\"Bulk\": \"L\",", kA + R"("-","-","-","-","-",},)"},
        LineCase{"keyWithoutTheBlank", "\"bulk\":\"L\",", kA + R"("-","-","-","-","-",},)"},
        LineCase{"keyInsideALongerLine", "note \"level\": \"3\", end", kA + R"("-","-",note "3", end"-","-",},)"},
        LineCase{"closingBraceDropsTheLine", "\"bulk\": \"L}\",", kA + R"("-","-","-","-","-",},)"}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.what); });

TEST(TableSourceGenerator, ALineWithABraceOpensARowAndMayAlsoSetAField) {
    const Conversion run = convert({"\"A\": {", "\"bulk\": \"{\",", "\"B\": {} ", "\"level\": \"2\", \"C\": {"});
    ASSERT_FALSE(run.error);
    EXPECT_EQ(run.log, (Lines{"0", "1", "2"})) << "the line with \"}\" opened nothing";
    // A name is its line with ": {" taken out. This line has no such text, so all of it becomes
    // the name, and its value goes into the row it has just opened, not into A's.
    EXPECT_EQ(run.table[2], R"({"bulk": "{",,"{","-","-","-","-",},)");
    EXPECT_EQ(run.table[3], R"({"level": "2", "C","-","-","2", "C": {"-","-",},)");
}

TEST(TableSourceGenerator, ReadsRecordsBeyondTwoHundredButWritesOnlyTwoHundred) {
    const Conversion run = convert(records(299));  // with the export's own brace, 300 records
    ASSERT_FALSE(run.error);
    EXPECT_EQ(run.log.size(), 300U);
    EXPECT_EQ(run.table.size(), kWrittenRows + 2);
    // The outer brace took row 1, so row 200 is item 198, with level 198 % 20 + 1 = 19. The 100
    // records after it are logged but get no row.
    EXPECT_EQ(run.table[200], R"({    "Item 198","-","-","19","-","-",},)");
}

TEST(TableSourceGenerator, StopsAtA301stRecordOrAFieldBeforeTheFirstRecord) {
    const Conversion tooMany = convert(records(300));
    ASSERT_TRUE(tooMany.error);
    EXPECT_THAT(*tooMany.error, HasSubstr("line 899"));
    EXPECT_EQ(tooMany.log.size(), 301U);
    EXPECT_EQ(tooMany.log.back(), "300") << "the record that does not fit is logged before the stop";

    const Conversion early = convert({"", "  \"cost\": \"5\",", "\"A\": {"});
    ASSERT_TRUE(early.error);
    EXPECT_THAT(*early.error, HasSubstr("line 2"));
    EXPECT_TRUE(early.log.empty());
}

TEST(TextLines, EndAtLineFeedsCarriageReturnsOrBothAndLoseTheByteOrderMark) {
    EXPECT_EQ(splitLines("a\nb\r\nc\rd"), (Lines{"a", "b", "c", "d"}));
    // A line feed ends a line without starting another, so nothing after the last one means no
    // extra empty line.
    EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("\r\n"), (Lines{""}));
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("\xEF\xBB\xBF{\n"), (Lines{"{"}));
    // The explicit length keeps the NUL bytes, at which a plain literal would end. The units are
    // little-endian: a brace, CR, LF and E9, which comes out as the UTF-8 bytes C3 A9.
    EXPECT_EQ(splitLines(std::string("\xFF\xFE{\0\r\0\n\0\xE9\0", 10)), (Lines{"{", "\xC3\xA9"}));
    EXPECT_EQ(splitLines(std::string("\xFE\xFF\0a\0\n", 6)), (Lines{"a"}));
    EXPECT_EQ(splitLines("caf\xC3\xA9"), (Lines{"caf\xC3\xA9"}));
}

TEST(TextLines, RejectInputThatIsNotTextInItsEncoding) {
    // E9 announces a three-byte UTF-8 sequence, but a line feed follows it.
    EXPECT_THROW(splitLines("caf\xE9\n"), BadEncoding);
    EXPECT_THROW(splitLines("\xC0\xAF"), BadEncoding) << "an overlong form";
    EXPECT_THROW(splitLines("\xED\xA0\x80"), BadEncoding) << "a surrogate";
    EXPECT_THROW(splitLines(std::string("\xFF\xFE\0\xD8\x41\0", 6)), BadEncoding) << "a lone high surrogate";
    EXPECT_THROW(splitLines(std::string("\xFF\xFE" "a", 3)), BadEncoding) << "half a UTF-16 unit";
    EXPECT_THROW(splitLines(std::string("{\n\0", 3)), BadEncoding) << "a NUL byte";
    EXPECT_THROW(splitLines(std::string("\xFF\xFE\0\0\0\0", 6)), BadEncoding) << "a NUL character";
    try {
        // Without a mark the bytes are taken as UTF-8, so the NUL after the brace is refused, at
        // byte 1 counted from 0.
        splitLines(std::string("{\0\n\0", 4));
        FAIL() << "UTF-16 without a mark must be refused";
    } catch (const BadEncoding& error) {
        EXPECT_STREQ(error.what(),
                     "line 1, byte 1: a NUL character, which text never holds (UTF-16 text needs a byte-order mark)");
    }
}

// Gives its bytes a few at a time, as a pipe or a slow disk may, then fails if told to.
class TrickleSource : public ByteSource {
public:
    TrickleSource(std::string bytes, std::size_t step, bool failAtTheEnd = false)
        : bytes_(std::move(bytes)), step_(step), failAtTheEnd_(failAtTheEnd) {}
    std::size_t read(std::span<char> into) override {
        // A count of zero marks the end of the input. The failure takes the place of that final
        // zero, so it comes only after all the bytes have been given.
        const std::size_t count = std::min({step_, into.size(), bytes_.size() - at_});
        if (count == 0 && failAtTheEnd_) {
            throw GeneratorError("cannot read the trickle: Input/output error");
        }
        std::memcpy(into.data(), bytes_.data() + at_, count);
        at_ += count;
        return count;
    }

private:
    std::string bytes_;
    std::size_t step_;
    bool failAtTheEnd_;
    std::size_t at_ = 0;
};

Lines readAll(ByteSource& source) {
    TextLines lines(source);
    Lines out;
    while (lines.next()) {
        out.push_back(lines.line());
    }
    return out;
}

TEST(TextLines, ShortReadsAndBlockEdgesSplitNothingThatBelongsTogether) {
    // One letter short of 64 KiB, so a CR or the first byte of a two-byte character put after it
    // ends one 64 KiB block, and its partner starts the next.
    const std::string longLine(64 * 1024 - 1, 'a');
    // The short inputs are UTF-8, UTF-16 little-endian and UTF-32 big-endian, each with its mark.
    // The first two hold a character beyond 16 bits, which takes four bytes in UTF-8 and a
    // surrogate pair in UTF-16.
    for (const std::string& bytes : {
             "\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xF0\x9F\x98\x80\rz"s,
             "\xFF\xFE" "{\0\r\0\n\0\x3D\xD8\x00\xDE"s,
             "\x00\x00\xFE\xFF\x00\x00\x00\x41\x00\x00\x00\x0D\x00\x00\x00\x0A"s,
             longLine + "\r\n" + "\xC3\xA9",
             longLine + "\xC3\xA9\r",
         }) {
        const Lines whole = splitLines(bytes);
        // Single bytes cut every multi-byte unit apart; steps of three cut them at shifting
        // places.
        for (std::size_t step : {1U, 3U}) {
            TrickleSource source(bytes, step);
            EXPECT_EQ(readAll(source), whole) << "read " << step << " bytes at a time";
        }
    }
    EXPECT_EQ(splitLines(longLine + "\r\nb").size(), 2U) << "a CR LF across two blocks ends one line";
}

TEST(TableSourceGenerator, AReadThatFailsPartWayIsTheRunsErrorAndLogsNothing) {
    // The bytes form an acceptable export, so only the read can fail. The entries of the two
    // opened records must be held back while the source can still fail, unlike those of a run that
    // stops at record 301.
    TrickleSource source("{\n\"A\": {\n\"cost\": \"5\",\n", 4, true);
    Lines log;
    try {
        readExport(source, "the trickle", [&](std::string_view entry) { log.emplace_back(entry); });
        FAIL() << "a failed read must end the run";
    } catch (const GeneratorError& error) {
        EXPECT_STREQ(error.what(), "cannot read the trickle: Input/output error");
    }
    EXPECT_TRUE(log.empty()) << "two records had opened before the read failed";
}

}  // namespace
}  // namespace quellarion::tools
