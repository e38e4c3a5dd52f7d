/*
 * Pins down how one map record turns into values and back. Text is split into fields, a field is
 * read as an integer or a boolean, and the builder joins values into the same semicolon form. Bad
 * text ends in an empty optional, a default, the value already held or false, depending on the
 * reader used.
 */
#include "mapdoc/record_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hexfront {
namespace {

TEST(RecordFields, IntegersParseOnlyWhenWholeFieldIsA32BitNumber) {
    struct Case {
        std::string field;
        std::optional<std::int32_t> value;
    };
    // Surrounding blanks and one leading sign are accepted, while a leftover character such as the
    // a in 12a rejects the whole field. The lowest value is spelt -2147483647 - 1 because
    // 2147483648 does not fit a 32-bit int literal.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {" 12 ", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-3", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"True", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntField(c.field), c.value) << '"' << c.field << '"';
    }
}

TEST(RecordFields, UnparsableIntegerKeepsTheValueHeld) {
    std::int32_t value = 5;
    ReadIntField("abc", value);
    EXPECT_EQ(value, 5);
    ReadIntField("-3", value);
    EXPECT_EQ(value, -3);
}

TEST(RecordFields, OnlyExactTrueIsTrue) {
    EXPECT_TRUE(ReadBoolField("True"));
    for (const char* text : {"true", "TRUE", "1", " True", "False", ""}) {
        EXPECT_FALSE(ReadBoolField(text)) << text;
    }
}

TEST(RecordFields, SplitKeepsEmptyFieldsAndBuilderJoinsWithoutTrailingSeparator) {
    // An empty record still has one field, and a closing separator adds an empty last one, so
    // a;;b; gives four.
    EXPECT_EQ(SplitRecord(""), (std::vector<std::string_view>{""}));
    EXPECT_EQ(SplitRecord("a;;b;"), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(RecordBuilder().Int(-4).Bool(true).Bool(false).Text("").Text("x").Take(),
              "-4;True;False;;x");
    EXPECT_EQ(RecordKey("tile", 12), "tile12");
    EXPECT_EQ(RecordKey("units", 0), "units0");
}

TEST(RecordFields, IntegerFieldFallsBackToItsDefaultAndStaysInsideItsLimit) {
    struct Case {
        std::string field;
        std::optional<std::int32_t> defaultValue;
        std::optional<std::int32_t> limit;
        std::optional<std::int32_t> value;
    };
    // The limit cuts on both sides of zero and applies to the default too: x with default 500 and
    // limit 100 gives 100. Without a default, unreadable text gives no value.
    const std::vector<Case> cases = {
        {"12", std::nullopt, std::nullopt, 12},
        {"x", std::nullopt, std::nullopt, std::nullopt},
        {"x", 0, std::nullopt, 0},
        {"", 4, std::nullopt, 4},
        {"-3", 0, std::nullopt, -3},
        {"2147483647", std::nullopt, 100, 100},
        {"-2147483648", std::nullopt, 100, -100},
        {"100", std::nullopt, 100, 100},
        {"x", 500, 100, 100},
    };
    for (const Case& c : cases) {
        const RecordFieldSpec spec{.name = "n", .defaultValue = c.defaultValue, .limit = c.limit};
        EXPECT_EQ(ReadIntegerField(spec, c.field), c.value) << '"' << c.field << '"';
    }
}

TEST(RecordFields, BuilderWritesEachKindOfValue) {
    // The closing separator belongs to the empty fourth field, which adds no text after it.
    EXPECT_EQ(RecordBuilder()
                  .Field(FieldValue(std::int32_t{-4}))
                  .Field(FieldValue(true))
                  .Field(FieldValue(std::string_view("ab")))
                  .Field(FieldValue(std::string_view()))
                  .Take(),
              "-4;True;ab;");
}

}  // namespace
}  // namespace hexfront
