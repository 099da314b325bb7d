// The command table: how a row checks the words after its name, and how a call is written
// back so that the script reads it again as the same call.
#include <gtest/gtest.h>

#include "platform/app/script.h"
#include "platform/app/script_commands.h"
#include "platform/commands/commands.h"

namespace lt {
namespace {

struct Counter {
    std::vector<std::string> ran;
};

const std::vector<ArgSpec> kTouchLike = {WordArg({"down", "move", "up"}), NumberArg(), NumberArg(), Optional(NumberArg())};

struct ReadCase {
    const char* label;
    std::vector<CommandToken> words;
    const char* error;  // "" when the words fit
};

class ReadArgsTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadArgsTest, ChecksKindsChoicesAndOptionalArguments) {
    const ReadCase& c = GetParam();
    CommandCall call{"touch"};
    EXPECT_EQ(ReadArgs("touch", kTouchLike, c.words, call), c.error);
    if (std::string(c.error).empty()) {
        EXPECT_EQ(call.args.size(), c.words.size());
        EXPECT_EQ(call.numbers.size(), c.words.size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReadArgsTest,
    ::testing::Values(ReadCase{"all_four", {{"down"}, {"10"}, {"20.5"}, {"3"}}, ""},
                      ReadCase{"optional_left_out", {{"up"}, {"10"}, {"20"}}, ""},
                      ReadCase{"too_few", {{"up"}, {"10"}}, "\"touch\" takes 3 or 4 arguments, got 2"},
                      ReadCase{"too_many", {{"up"}, {"1"}, {"2"}, {"3"}, {"4"}}, "\"touch\" takes 3 or 4 arguments, got 5"},
                      ReadCase{"not_a_choice", {{"hover"}, {"1"}, {"2"}}, "touch must be down, move or up, got \"hover\""},
                      ReadCase{"quoted_number", {{"up"}, {"1", true}, {"2"}}, "argument 2 of \"touch\" must be a number, got \"1\""},
                      ReadCase{"optional_number_bad", {{"up"}, {"1"}, {"2"}, {"x"}}, "argument 4 of \"touch\" must be a number, got \"x\""}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.label); });

TEST(CommandTable, RunsByNameAndRefusesANameGivenTwice) {
    const CommandTable<Counter> table{{
        {"lamp vigil", {}, [](Counter& c, const CommandCall&) { c.ran.push_back("on"); }, "hello"},
        {"help", {}, nullptr, "commands"},
    }};
    Counter counter;
    EXPECT_TRUE(table.Run(counter, {"lamp vigil"}));
    EXPECT_TRUE(table.Run(counter, {"help"}));  // a row that only answers
    EXPECT_FALSE(table.Run(counter, {"Lamp vigil"}));  // names compare exactly
    EXPECT_FALSE(table.Run(counter, {"lamp  vigil"}));
    EXPECT_EQ(counter.ran, std::vector<std::string>{"on"});
    EXPECT_EQ(table.Find("help")->reply, "commands");

    auto twice = [] { CommandTable<Counter> t{{{"a", {}, nullptr, ""}, {"a", {}, nullptr, ""}}}; };
    EXPECT_THROW(twice(), std::logic_error);
}

// What the table writes, the script reads back as the same call: texts with quotes and
// backslashes, words with spaces, numbers as written.
TEST(CommandTable, AWrittenCallReadsBackTheSame) {
    const CommandCall calls[] = {
        {"type", {"Canvas/Field", "Ячейка \"3\" \\ #1"}},
        {"key", {"left shift"}},
        {"stick", {"right", "-0.25", "1", "held"}},
        {"slider", {"Canvas/Volume", "0.75"}},
    };
    for (const CommandCall& call : calls) {
        std::string line = ScriptCommands().Write(call);
        auto read = ParseScript("0.5 " + line + "\n", "written");
        ASSERT_EQ(read.size(), 1u) << line;
        EXPECT_EQ(read[0].name, call.name) << line;
        EXPECT_EQ(read[0].args, call.args) << line;
    }
}

}  // namespace
}  // namespace lt
