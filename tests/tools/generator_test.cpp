#include "recording_platform.h"
#include "tools/generador_arrays.h"
#include "tools/text_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quellarion::tools {
namespace {

using Lines = std::vector<std::string>;
using testing::HasSubstr;

const std::string kEmptyRow = R"({"-","-","-","-","-","-",},)";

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

TEST_P(FieldLines, BecomeCellsExactlyAsTheRulesSay) {
    const Conversion run = convert({"\"A\": {", GetParam().line});
    ASSERT_FALSE(run.error) << *run.error;
    EXPECT_EQ(run.table[1], GetParam().row);
}

const std::string kA = R"({"A",)";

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
    EXPECT_EQ(run.table[2], R"({"bulk": "{",,"{","-","-","-","-",},)");
    EXPECT_EQ(run.table[3], R"({"level": "2", "C","-","-","2", "C": {"-","-",},)");
}

TEST(TableSourceGenerator, ReadsRecordsBeyondTwoHundredButWritesOnlyTwoHundred) {
    const Conversion run = convert(records(299));  // with the export's own brace, 300 records
    ASSERT_FALSE(run.error);
    EXPECT_EQ(run.log.size(), 300U);
    EXPECT_EQ(run.table.size(), kWrittenRows + 2);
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
    EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines("\r\n"), (Lines{""}));
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("\xEF\xBB\xBF{\n"), (Lines{"{"}));
    EXPECT_EQ(splitLines(std::string("\xFF\xFE{\0\r\0\n\0\xE9\0", 10)), (Lines{"{", "\xC3\xA9"}));
    EXPECT_EQ(splitLines(std::string("\xFE\xFF\0a\0\n", 6)), (Lines{"a"}));
    EXPECT_EQ(splitLines("caf\xC3\xA9"), (Lines{"caf\xC3\xA9"}));
}

TEST(TextLines, RejectInputThatIsNotTextInItsEncoding) {
    EXPECT_THROW(splitLines("caf\xE9\n"), BadEncoding);
    EXPECT_THROW(splitLines("\xC0\xAF"), BadEncoding) << "an overlong form";
    EXPECT_THROW(splitLines("\xED\xA0\x80"), BadEncoding) << "a surrogate";
    EXPECT_THROW(splitLines(std::string("\xFF\xFE\0\xD8\x41\0", 6)), BadEncoding) << "a lone high surrogate";
    EXPECT_THROW(splitLines(std::string("\xFF\xFE" "a", 3)), BadEncoding) << "half a UTF-16 unit";
}

// The component on a real data folder.
class GeneratorFiles : public testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quellarion-tablegen-" + std::to_string(::getpid()));
    fixtures::RecordingPlatform platform{folder};

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(std::string_view name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string read(std::string_view name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(GeneratorFiles, ReadsTheExportAndWritesTheTableSourceBesideIt) {
    write(kInputName, "{\r\n  \"Medpatch\": {\r\n        \"cost\": \"50\",\r\n  }\r\n}");
    generadorArrays(platform).start();
    const std::string out = read(kOutputName);
    EXPECT_EQ(out.rfind("constexpr LiteralRows<CoreRow, 200> rows{{\n{{,", 0), 0U);
    EXPECT_THAT(out, HasSubstr("\n{  \"Medpatch\",\"-\",\"50\",\"-\",\"-\",\"-\",},\n"));
    EXPECT_EQ(out.substr(out.size() - 7), "},\n}};\n");
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(platform.log, (Lines{"0", "1"}));
    EXPECT_FALSE(std::filesystem::exists(folder / "resultado.txt.partial"));
}

TEST_F(GeneratorFiles, AMissingExportIsNamedAndNothingIsLoggedOrWritten) {
    write(kOutputName, "earlier");
    try {
        generadorArrays(platform).start();
        FAIL() << "expected an error";
    } catch (const GeneratorError& error) {
        EXPECT_THAT(error.what(), HasSubstr((folder / kInputName).string()));
    }
    EXPECT_TRUE(platform.log.empty());
    EXPECT_EQ(read(kOutputName), "earlier");
}

TEST_F(GeneratorFiles, BadInputLeavesAnEarlierOutputAsItWas) {
    write(kOutputName, "earlier");
    for (const std::string& input : {std::string("\"cost\": \"5\",\n"), std::string("{\n\xFF\xFF\n")}) {
        write(kInputName, input);
        EXPECT_THROW(generadorArrays(platform).start(), GeneratorError);
        EXPECT_EQ(read(kOutputName), "earlier");
    }
}

TEST_F(GeneratorFiles, AFailedWriteIsReported) {
    write(kInputName, "{\n");
    std::filesystem::create_directories(folder / kOutputName / "in-the-way");
    EXPECT_THROW(generadorArrays(platform).start(), GeneratorError);
}

#ifdef QUELLARION_CXX_COMPILER
// The output pasted into a table file compiles and builds a table of 200 six-cell rows.
// (An export whose records stand at its top level: an enclosing brace would open a row.)
TEST_F(GeneratorFiles, TheOutputCompilesAsATableFile) {
    write(kInputName,
          "\"Spell Gem (Level 0)\": {\n    \"bulk\": \"L\",\n    \"cost\": \"50\",\n    \"level\": \"1\",\n"
          "    \"sourcebook\": \"crb\",\n    \"sourcepage\": \"p.224\"\n},\n\"Spell Gem (Level 1)\": {\n},\n");
    generadorArrays(platform).start();
    std::ofstream source(folder / "pasted.cpp");
    source << "#include \"catalogue/layouts.h\"\n#include \"catalogue/literal_table.h\"\n"
              "namespace quellarion::catalogue {\n"
           << read(kOutputName)
           << "static_assert(rows.size() == 200);\n"
              "static_assert(rows[0][0] == \"Spell Gem (Level 0)\" && rows[0][5] == \"p.224\");\n"
              "static_assert(rows[1][0] == \"Spell Gem (Level 1)\" && rows[1][1] == \"-\");\n"
              "static_assert(rows[2][0] == \"-\");\n"
              "}\n";
    source.close();
    const std::string command = std::string(QUELLARION_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I" +
                                QUELLARION_SOURCE_DIR + " " + (folder / "pasted.cpp").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
#endif

}  // namespace
}  // namespace quellarion::tools
