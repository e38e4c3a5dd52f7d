/*
 * Checks a store that keeps typed values as the members of one flat JSON object per file. The
 * fixture stacks a temporary directory, a DataFolder and a KeyValueStore, and the tests change
 * documents through open handles, batches or whole-document writes. Handles on the same file share
 * one document in memory, so opening it again while a handle lives shows that shared state; tests
 * that care about the disk read the file directly. The folder's rename hook lets tests make a save
 * fail or count how many took place.
 */
#include "platform/key_value_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

class KeyValueStoreTest : public ::testing::Test {
  protected:
    nlohmann::json FileAsJson(const std::string& name) const {
        // With exceptions turned off, broken input gives a discarded value instead of throwing,
        // and the caller's checks on the JSON then fail.
        return nlohmann::json::parse(ReadWholeFile(dir.path() / name), nullptr, false);
    }
    KeyValueDocument OpenOrFail(const std::string& name) const {
        auto document = store.Open(name);
        // ASSERT_TRUE works only in functions that return void, so a helper that returns a
        // document records the failure with EXPECT_TRUE.
        EXPECT_TRUE(document.ok()) << document.error();
        return std::move(document).value();
    }

    // The order of these three members matters. Each is built from the one before, and they are
    // destroyed in reverse, so the directory goes last. Tests also set hooks on folder after store
    // exists and expect the store's writes to meet them.
    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
};

TEST_F(KeyValueStoreTest, EachTypeIsAJsonMemberOfItsOwnType) {
    auto document = OpenOrFail("settings.txt");
    // Opening a file that does not exist succeeds with an empty document. The file appears with
    // the first value set.
    EXPECT_FALSE(document.Exists());
    ASSERT_TRUE(document.SetInt("unitScale", -2).ok());
    ASSERT_TRUE(document.SetFloat("uiScale", 0.67f).ok());
    ASSERT_TRUE(document.SetBool("showGrids", true).ok());
    ASSERT_TRUE(document.SetText("missionsCompleted", "3;4;4").ok());
    EXPECT_TRUE(document.Exists());

    const nlohmann::json file = FileAsJson("settings.txt");
    ASSERT_TRUE(file.is_object());
    EXPECT_TRUE(file["unitScale"].is_number_integer());
    EXPECT_TRUE(file["uiScale"].is_number_float());
    EXPECT_TRUE(file["showGrids"].is_boolean());
    EXPECT_TRUE(file["missionsCompleted"].is_string());
    // Written as the player would type it, not as 0.6700000166893005.
    EXPECT_NE(ReadWholeFile(dir.path() / "settings.txt").find("\"uiScale\": 0.67,"),
              std::string::npos);

    // The first handle is still alive, so this one shares its document. The checks on the file
    // itself are the ones above.
    const auto reread = OpenOrFail("settings.txt");
    EXPECT_EQ(reread.GetInt("unitScale").value_or(0), -2);
    EXPECT_EQ(reread.GetFloat("uiScale").value_or(0), 0.67f);
    EXPECT_EQ(reread.GetBool("showGrids").value_or(false), true);
    EXPECT_EQ(reread.GetText("missionsCompleted").value_or(""), "3;4;4");
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(reread.Keys(),
              (std::vector<std::string>{"missionsCompleted", "showGrids", "uiScale", "unitScale"}));
}

TEST_F(KeyValueStoreTest, AskingForAnotherTypeIsAClearError) {
    // "huge" is a valid JSON integer but lies above 2147483647, the largest 32-bit int, so it
    // needs a different message from a wrong type.
    WriteWholeFile(dir.path() / "doc.txt",
                   R"({"text": "abc", "real": 2.5, "flag": true, "whole": 7, "huge": 9000000000})");
    const auto document = OpenOrFail("doc.txt");
    enum class Asked { Int, Float, Bool, Text };
    // The four getters return different result types. Reducing each to its Status lets one table
    // drive them all.
    const auto ask = [&document](Asked asked, const char* key) {
        switch (asked) {
            case Asked::Int:
                return document.GetInt(key).status();
            case Asked::Float:
                return document.GetFloat(key).status();
            case Asked::Bool:
                return document.GetBool(key).status();
            case Asked::Text:
                break;
        }
        return document.GetText(key).status();
    };
    // Each row asks for a key as a type it does not hold and gives a piece of the expected
    // message. The loop also requires the file name in quotes and the key.
    const struct {
        Asked asked;
        const char* key;
        const char* mentions;
    } cases[] = {
        {Asked::Int, "text", "holds a text, not an integer"},
        {Asked::Int, "real", "not an integer"},
        {Asked::Float, "flag", "not a floating-point number"},
        {Asked::Bool, "whole", "not true or false"},
        {Asked::Text, "real", "not a text"},
        {Asked::Int, "huge", "too large"},
        {Asked::Int, "absent", "has no key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Status status = ask(c.asked, c.key);
        ASSERT_FALSE(status.ok());
        EXPECT_NE(status.error().find(c.mentions), std::string::npos) << status.error();
        EXPECT_NE(status.error().find("\"doc.txt\""), std::string::npos) << status.error();
        EXPECT_NE(status.error().find(c.key), std::string::npos) << status.error();
    }
    // A whole number is a fine floating-point value.
    EXPECT_EQ(document.GetFloat("whole").value_or(0), 7.0f);
}

TEST_F(KeyValueStoreTest, OneKeyIsWrittenAtOnceAndKeepsTheOthers) {
    WriteWholeFile(dir.path() / "settings.txt", R"({"language": 3, "showGrids": false})");
    auto document = OpenOrFail("settings.txt");
    // Setting one key saves the file without an extra call, and "language", which this handle
    // never touched, must survive that save.
    ASSERT_TRUE(document.SetBool("showGrids", true).ok());
    const auto reread = OpenOrFail("settings.txt");
    EXPECT_EQ(reread.GetInt("language").value_or(-1), 3);
    EXPECT_TRUE(reread.GetBool("showGrids").value_or(false));
}

// Two parts of the game holding "settings.txt" at once: each write keeps what the other wrote.
TEST_F(KeyValueStoreTest, EveryOpenerOfAFileSharesOneDocument) {
    WriteWholeFile(dir.path() / "settings.txt", R"({"language": 3})");
    auto menu = OpenOrFail("settings.txt");
    // Sharing has to go by the file the name leads to. Matching on the text of the name would give
    // this handle a document of its own.
    auto counters = OpenOrFail("./settings.txt");  // another spelling of the same file
    ASSERT_TRUE(menu.SetFloat("musicFxVolume", 0.6f).ok());
    // With a separate copy, this save would write a document that knows nothing of "musicFxVolume"
    // and so drop the value saved just before.
    ASSERT_TRUE(counters.SetInt("totalNavyKills", 4).ok());

    EXPECT_EQ(counters.GetFloat("musicFxVolume").value_or(-1), 0.6f);
    EXPECT_EQ(menu.GetInt("totalNavyKills").value_or(-1), 4);
    const nlohmann::json file = FileAsJson("settings.txt");
    // The comparison is with the double 0.6. The float 0.6f widened to double is about 0.600000024
    // and would not be equal, so the file must hold the short decimal.
    EXPECT_EQ(file["musicFxVolume"], 0.6);
    EXPECT_EQ(file["totalNavyKills"], 4);
    EXPECT_EQ(file["language"], 3);

    // Replacing or deleting the file goes for every holder too.
    KeyValueBatch replacement;
    replacement.SetInt("language", 5);
    ASSERT_TRUE(store.Write("settings.txt", replacement).ok());
    // The batch held only "language", so the two values set earlier are gone, even as seen through
    // handles opened before the write.
    EXPECT_EQ(menu.Keys(), (std::vector<std::string>{"language"}));
    EXPECT_EQ(counters.GetInt("language").value_or(-1), 5);
    ASSERT_TRUE(store.DeleteDocument("settings.txt").ok());
    // Handles stay usable after the deletion and show an empty document.
    EXPECT_FALSE(menu.Exists());
    EXPECT_TRUE(counters.Keys().empty());
}

TEST_F(KeyValueStoreTest, AFileNobodyHoldsIsReadAnew) {
    {
        // The handle lives only inside this block. Once it is gone, the store must not answer from
        // memory, or the change made on disk below would go unseen.
        auto document = OpenOrFail("settings.txt");
        ASSERT_TRUE(document.SetInt("language", 3).ok());
    }
    // Changed by hand between two runs of the game.
    WriteWholeFile(dir.path() / "settings.txt", R"({"language": 7})");
    EXPECT_EQ(OpenOrFail("settings.txt").GetInt("language").value_or(-1), 7);
}

TEST_F(KeyValueStoreTest, AFailedTransactionLeavesThePreviousDocument) {
    KeyValueBatch first;
    first.SetInt("mapWidth", 3);
    first.SetText("tile0", "old");
    ASSERT_TRUE(store.Write("Maps/Island.txt", first).ok());
    // Keeps the exact bytes, so that the later comparison would notice even a mere change of
    // layout.
    const std::string before = ReadWholeFile(dir.path() / "Maps" / "Island.txt");

    auto document = OpenOrFail("Maps/Island.txt");
    // From here on every save fails just before its rename, until the hook is cleared.
    folder.SetBeforeRenameHook(
        [](const fs::path&, const fs::path&) { return Status::Failure("no space left"); });
    KeyValueBatch second;
    second.SetInt("mapWidth", 20);
    second.SetText("tile0", "new");
    second.SetText("tile1", "new");
    const Status committed = document.Commit(second);
    ASSERT_FALSE(committed.ok());
    EXPECT_NE(committed.error().find("Maps/Island.txt"), std::string::npos) << committed.error();
    // The same failure is tried through a whole-document write and a single set, since each of
    // them could have changed the document in memory before saving.
    EXPECT_FALSE(store.Write("Maps/Island.txt", second).ok());
    EXPECT_FALSE(document.SetInt("mapWidth", 5).ok());

    // Neither the file nor the cache took any part of it.
    EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "Island.txt"), before);
    // Still the first value, neither the 20 from the batch nor the 5 from the single set.
    EXPECT_EQ(document.GetInt("mapWidth").value_or(0), 3);
    EXPECT_FALSE(document.HasKey("tile1"));
    // An empty hook lets saves go through again.
    folder.SetBeforeRenameHook({});
    EXPECT_EQ(OpenOrFail("Maps/Island.txt").GetText("tile0").value_or(""), "old");
}

TEST_F(KeyValueStoreTest, ATransactionIsOneFileWrite) {
    int renames = 0;
    // Each save ends in one rename, so counting hook calls counts file writes. Returning Ok lets
    // the save continue.
    folder.SetBeforeRenameHook([&](const fs::path&, const fs::path&) {
        ++renames;
        return Status::Ok();
    });
    KeyValueBatch batch;
    batch.SetInt("mapWidth", 20);
    for (int i = 0; i < 1141; ++i) {
        batch.SetText("tile" + std::to_string(i), "False;False;0");
    }
    auto document = OpenOrFail("Maps/Big.txt");
    ASSERT_TRUE(document.Commit(batch).ok());
    // Saving key by key would give 1142 renames: 1141 tiles and "mapWidth".
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(OpenOrFail("Maps/Big.txt").Keys().size(), 1142u);
}

TEST_F(KeyValueStoreTest, WriteReplacesTheWholeDocument) {
    KeyValueBatch large;
    large.SetInt("mapWidth", 3);
    large.SetText("unit0", "a");
    large.SetText("unit1", "b");
    ASSERT_TRUE(store.Write("Maps/m.txt", large).ok());
    KeyValueBatch small;
    small.SetInt("mapWidth", 2);
    small.SetText("unit0", "c");
    ASSERT_TRUE(store.Write("Maps/m.txt", small).ok());
    // "unit1" was only in the first batch. If Write merged instead of replacing, it would still be
    // listed.
    const auto document = OpenOrFail("Maps/m.txt");
    EXPECT_EQ(document.Keys(), (std::vector<std::string>{"mapWidth", "unit0"}));
}

TEST_F(KeyValueStoreTest, DamagedDocumentsAreRefusedNamingTheFile) {
    // Each row gives the bytes of a file, a piece of the expected error, and the sorted keys that
    // can still be saved. In the row ending in "12 " the space shows that the number is finished,
    // so "b" is kept, while a number at the very end of the input is dropped.
    const struct {
        // A std::string rather than a character pointer, because some rows contain NUL bytes that
        // would otherwise end the text early.
        std::string contents;
        const char* mentions;
        std::vector<std::string> recoverable;
    } cases[] = {
        {R"({"mapWidth": 4, "tile0": "True;Fa)", "parse error", {"mapWidth"}},
        // Cut after a number: "12" may be what is left of "1234", so it is not kept. A text or
        // a truth value is whole once it reads at all.
        {R"({"mapWidth": 4, "turnCounter": 12)", "parse error", {"mapWidth"}},
        {R"({"a": 0.4, "b": "x", "c": true)", "parse error", {"a", "b", "c"}},
        {R"({"a": "x", "b": -0.4e1)", "parse error", {"a"}},
        {R"({"a": 1, "b": 12 )", "parse error", {"a", "b"}},
        {R"({"a": 12, "unitSce)", "parse error", {"a"}},
        {"", "parse error", {}},
        {R"([1, 2])", "list", {}},
        {R"("just text")", "single value", {}},
        {R"({"a": 1, "tiles": [1, 2], "b": 2})", "\"tiles\" holds a list", {"a", "b"}},
        {R"({"a": null})", "\"a\" holds null", {}},
        {R"({"a": {"b": 1}})", "\"a\" holds an object", {}},
        // Whatever follows the document is damage, NUL bytes as much as any other.
        {std::string(R"({"a": 1})") + std::string(3, '\0'),
         "bytes that belong to no document",
         {"a"}},
        {std::string(R"({"a": 1})") + '\0' + "x", "from byte 8 on", {"a"}},
        {R"({"a": 1} trailing)", "parse error", {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        // The same name serves every row. The handle from the previous round is gone by now, so
        // the store reads the new bytes.
        WriteWholeFile(dir.path() / "Maps" / "bad.txt", c.contents);
        const auto opened = store.Open("Maps/bad.txt");
        ASSERT_FALSE(opened.ok());
        EXPECT_NE(opened.error().find("\"Maps/bad.txt\" is damaged"), std::string::npos)
            << opened.error();
        EXPECT_NE(opened.error().find(c.mentions), std::string::npos) << opened.error();

        // Recovery succeeds even when nothing can be saved. The problem is then reported in
        // damage, with the same text that Open gives as its error.
        const auto recovered = store.OpenRecovering("Maps/bad.txt");
        ASSERT_TRUE(recovered.ok());
        EXPECT_EQ(recovered->damage, opened.error());
        EXPECT_EQ(recovered->document.Keys(), c.recoverable);
        // The damaged file itself is left as it was.
        EXPECT_EQ(ReadWholeFile(dir.path() / "Maps" / "bad.txt"), c.contents);
    }
}

TEST_F(KeyValueStoreTest, RefusedNamesWriteNothing) {
    // The data folder sits in a folder of the test's own, so "../x" would land where nothing
    // else on the machine writes.
    const TempDir outer;
    // "../x" from this root is outer/x, the place checked at the end.
    const fs::path root = outer.path() / "data";
    // The root is made beforehand because fs::is_empty, used below, throws for a path that does
    // not exist.
    fs::create_directories(root);
    const DataFolder ownFolder{root};
    KeyValueStore ownStore{ownFolder};
    for (const char* name : {"../x", "/etc/x", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ownStore.Open(name).ok());
        // Recovery forgives damaged contents, not a refused name.
        EXPECT_FALSE(ownStore.OpenRecovering(name).ok());
        KeyValueBatch batch;
        batch.SetInt("k", 1);
        const Status written = ownStore.Write(name, batch);
        ASSERT_FALSE(written.ok());
        EXPECT_FALSE(written.error().empty());
        // A refused name gives a plain false here, as there is no error to return.
        EXPECT_FALSE(ownStore.DocumentExists(name));
    }
    EXPECT_FALSE(fs::exists(outer.path() / "x"));
    EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(KeyValueStoreTest, ExistsListAndDelete) {
    KeyValueBatch batch;
    batch.SetInt("mapWidth", 2);
    ASSERT_TRUE(store.Write("Maps/b.txt", batch).ok());
    // Written after "b.txt", so the list below is right only if it is sorted. Its names are
    // relative to "Maps".
    ASSERT_TRUE(store.Write("Maps/a.txt", batch).ok());
    EXPECT_TRUE(store.DocumentExists("Maps/a.txt"));
    EXPECT_EQ(store.ListDocuments("Maps").value_or({}),
              (std::vector<std::string>{"a.txt", "b.txt"}));

    ASSERT_TRUE(store.DeleteDocument("Maps/a.txt").ok());
    EXPECT_FALSE(store.DocumentExists("Maps/a.txt"));
    EXPECT_FALSE(store.DeleteDocument("Maps/a.txt").ok());
}

TEST_F(KeyValueStoreTest, AFloatThatJsonCannotHoldIsRefused) {
    auto document = OpenOrFail("settings.txt");
    // JSON has no way to write infinity. The library would put null in its place, and a null
    // member makes the store treat the file as damaged when it is next read.
    const Status written = document.SetFloat("grayScale", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error().find("grayScale"), std::string::npos);
    // The refusal comes before saving, so no file was created.
    EXPECT_FALSE(store.DocumentExists("settings.txt"));
}

}  // namespace
}  // namespace hexfront
