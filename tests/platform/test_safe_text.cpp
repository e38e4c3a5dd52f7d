// Bytes a hostile file holds never reach a message as they are: not in the text escaping itself,
// not in what the store says of a damaged document, not in the log.

#include "platform/safe_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

using testing::TempDir;
using testing::WriteWholeFile;

// Bytes pass when they form valid UTF-8; others become \x and two upper-case hex digits, one byte
// at a time. Of the controls shown, tab passes but newline does not, since it would let a text
// begin a line of its own. The last multi-byte cases look like UTF-8 in shape but encode an
// overlong form, a surrogate and a value above U+10FFFF.
TEST(SafeText, InvalidBytesAndControlsAreEscapedAndValidTextPasses) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"Plaza Battle", "Plaza Battle"},
        {"Übungsplatz \xE6\x97\xA5\xF0\x9F\x98\x80\ttab",
         "Übungsplatz \xE6\x97\xA5\xF0\x9F\x98\x80\ttab"},
        {"a\xFF"
         "b",
         "a\\xFFb"},
        {"\x1B[2Jcleared", "\\x1B[2Jcleared"},
        {"line\nforged", "line\\x0Aforged"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"cut \xE6\x97", "cut \\xE6\\x97"},
        {"\xC0\xAF overlong", "\\xC0\\xAF overlong"},
        {"\xED\xA0\x80 surrogate", "\\xED\\xA0\\x80 surrogate"},
        {"\xF4\x90\x80\x80 too high", "\\xF4\\x90\\x80\\x80 too high"},
        {"\x7F", "\\x7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedText(c.bytes), c.shown) << c.shown;
        // A backslash is not escaped itself, so a second pass finds nothing to change.
        EXPECT_EQ(EscapedText(EscapedText(c.bytes)), c.shown) << "escaped twice";
    }
    EXPECT_EQ(QuotedText("x\x01"), "\"x\\x01\"");
}

TEST(SafeText, ADocumentsBytesReachNeitherItsMessagesNorTheLog) {
    TempDir dir;
    const DataFolder folder(dir.path());
    const KeyValueStore store(folder);
    // A key with a terminal escape, then damage right after a byte that is no UTF-8.
    WriteWholeFile(dir.path() / "bad.txt", "{\"k\x1B]0;\": 1, \"x\": \xFF");
    const Result<KeyValueDocument> opened = store.Open("bad.txt");
    ASSERT_FALSE(opened.ok());
    // Escaping leaves valid text alone, so equality here means that the message holds no raw
    // control or invalid byte.
    EXPECT_EQ(EscapedText(opened.error()), opened.error());

    std::vector<std::string> logged;
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    Log::Error("quoted from a file: \x1B[31m\xFE");
    // Put back before the assertions: a failing ASSERT returns at once and would leave a sink that
    // refers to the dead local vector.
    Log::SetSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "quoted from a file: \\x1B[31m\\xFE");
}

TEST(KeyValueStoreDamage, ARepeatedKeyIsDamageNotTheLastValue) {
    TempDir dir;
    const DataFolder folder(dir.path());
    const KeyValueStore store(folder);
    WriteWholeFile(dir.path() / "settings.txt", R"({"language": 2, "uiScale": 1, "language": 5})");
    const Result<KeyValueDocument> opened = store.Open("settings.txt");
    ASSERT_FALSE(opened.ok());
    EXPECT_NE(opened.error().find("\"language\" appears more than once"), std::string::npos)
        << opened.error();
    const Result<RecoveredDocument> recovered = store.OpenRecovering("settings.txt");
    ASSERT_TRUE(recovered.ok());
    // Recovery keeps the first value, 2, and not the later 5; uiScale, which stands between the
    // two, survives as well.
    EXPECT_EQ(recovered->document.GetInt("language").value_or(-1), 2);
    EXPECT_EQ(recovered->document.GetInt("uiScale").value_or(-1), 1);
}

}  // namespace
}  // namespace hexfront
