/*
 * Checks how a script variable's value behaves when read as a truth, a whole number or text,
 * compared with a word from a script, or stored as JSON. The first two tests walk tables of cases
 * and print the value that failed; the others work on a whole FlagTable.
 */
#include "code/data/Flags.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nl {
namespace {

TEST(Flags, TruthAndWholeNumbers) {
    struct Case {
        FlagValue value;
        bool set;
        int whole;
    };
    // Whether a value is set and its number are separate questions: "0" and "sunset" are set but
    // count as 0, and so do an empty list and table. Fractions are cut towards zero, -2.9 to -2.
    const Case cases[] = {
        {{}, false, 0},   {false, false, 0},   {true, true, 1},       {0, false, 0},
        {NAN, false, 0},  {-2.9, true, -2},    {"", false, 0},        {"0", true, 0},
        {"3.7", true, 3}, {"sunset", true, 0}, {FlagList(), true, 0}, {FlagTable(), true, 0},
    };
    for (const auto& [value, set, whole] : cases) {
        EXPECT_EQ(value.isSet(), set) << value.text();
        EXPECT_EQ(value.wholeNumber(), whole) << value.text();
    }
}

TEST(Flags, LooseComparison) {
    struct Case {
        FlagValue value;
        const char* token;
        bool equal;
    };
    // The stored kind decides. Text must match exactly, a number is compared as a number, and a
    // boolean counts as 1 or 0, so true does not equal "true". Lists are joined with commas. An
    // unset value equals nothing, not even an empty word.
    const Case cases[] = {
        {"1", "1", true},  {"1", "1.0", false},   {1, "1.0", true},   {1, "one", false},
        {true, "1", true}, {true, "true", false}, {false, "0", true}, {FlagList{"a", 2}, "a,2", true},
        {{}, "", false},   {{}, "0", false},
    };
    for (const auto& [value, token, equal] : cases) {
        EXPECT_EQ(value.looselyEquals(token), equal) << value.text() << " = " << token;
    }
}

TEST(Flags, SurviveJsonUnchanged) {
    // Compared as text, so keys must stand in byte order, capitals first, without spaces.
    const std::string written =
        R"({"CHAT":3,"ENC_1":[[2,3],"x"],"ZERO":"0","alt":false,"bestiary":{"*LEAFISH":true},"half":0.5,"none":{},"poems":[]})";
    const auto table = nlohmann::json::parse(written).get<FlagTable>();
    EXPECT_TRUE(table.get("bestiary").table().isSet("*LEAFISH"));
    EXPECT_TRUE(table.isSet("ZERO"));
    EXPECT_EQ(nlohmann::json(table).dump(), written);
}

TEST(Flags, AListTakesThePlaceOfAScriptVariableOfItsName) {
    FlagTable table;
    table.set("poems", "oops");
    EXPECT_TRUE(table.get("poems").list().empty());
    // Asking the table for a list by name replaces the text, whereas reading it above just gave an
    // empty list.
    table.list("poems").emplace_back("GRUUL_0");
    EXPECT_TRUE(table.get("poems").holds("GRUUL_0"));
}

} // namespace
} // namespace nl
