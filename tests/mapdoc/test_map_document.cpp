/*
 * Checks how a stored map is read into lists of records, and how a damaged one is refused.
 * SoundMap gives a valid small map, a test spoils part of it, and ReadBack sends it through a file
 * in a temporary folder before the records are checked. ReadMapDocumentRecords returns the
 * problems as a list, while OpenMapDocument turns them into a single error text that starts with
 * the file's name.
 */
#include "mapdoc/map_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapdoc/record_fields.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

// Thirteen fields, one more than the required twelve.
constexpr const char* kTile = "True;False;False;False;False;False;False;False;False;False;0;0;0";
// A full unit record of 38 fields. It stands on cell 6, the last of the seven, and its transport
// identity is empty.
constexpr const char* kUnit =
    "6;9;1;2;1;3;3;1;55;55;10;10;15;15;False;False;0;0;0;0;0;0;5;4;3;0;3;0;1;False;;1;0;False;"
    "False;0;0;abcdef";

// A sound side-2 map as key-value pairs, for cases to spoil.
KeyValueBatch SoundMap() {
    KeyValueBatch batch;
    batch.SetInt("mapWidth", 2);
    // Side 2 has 3*2*1+1 = 7 cells, and each needs its tile record.
    for (int i = 0; i < 7; ++i) {
        batch.SetText(RecordKey("tile", static_cast<std::size_t>(i)), kTile);
    }
    batch.SetText("location0", "3;0;1;0");
    batch.SetText("playerStartPos0", "3;1;0");
    batch.SetText("units0", kUnit);
    batch.SetText("spawners0", "0;1;1;1;1;2;0;0;False");
    batch.SetInt("numberOfPlayers", 1);
    return batch;
}

class MapDocumentTest : public ::testing::Test {
  protected:
    // Writes and reopens a real file, so the reader sees what the store saved and not the batch in
    // memory. The checks are EXPECTs because a function that returns a value cannot use a fatal
    // ASSERT.
    MapDocumentReading ReadBack(const KeyValueBatch& batch) {
        EXPECT_TRUE(store.Write("Maps/test.txt", batch).ok());
        Result<KeyValueDocument> document = store.Open("Maps/test.txt");
        EXPECT_TRUE(document.ok()) << document.error();
        return ReadMapDocumentRecords(*document);
    }
    // The order of these members matters: the folder is built from the path of dir, and the store
    // from the folder.
    testing::TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
};

TEST_F(MapDocumentTest, SoundMapGivesItsRecordsInIndexOrder) {
    KeyValueBatch batch = SoundMap();
    batch.SetText("location1", "4;2;0;0");
    // The number of tiles follows from mapWidth, so a surplus tile is ignored. The other families
    // have no stated length and are read from index 0 up to the first gap.
    batch.SetText("tile7", "ignored: the board has 7 cells");
    batch.SetText("units2", kUnit);  // after a gap: never read
    const MapDocumentReading reading = ReadBack(batch);
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
    EXPECT_EQ(reading.document.mapWidth, 2);
    EXPECT_EQ(reading.document.tileRecords.size(), 7u);
    EXPECT_EQ(reading.document.locationRecords, (std::vector<std::string>{"3;0;1;0", "4;2;0;0"}));
    EXPECT_EQ(reading.document.unitRecords.size(), 1u);
    EXPECT_EQ(reading.document.spawnerRecords.size(), 1u);
}

TEST_F(MapDocumentTest, DamagedMapsAreRefusedWithTheirReason) {
    struct Case {
        std::string what;
        std::function<void(KeyValueBatch&)> spoil;
        std::string problem;
    };
    // Each case breaks one thing and expects one problem. With width 3 the board needs 19 tiles,
    // and although 7 to 18 are all absent only the first is reported. A cell number equal to the
    // cell count, 7, is already off the board.
    const std::vector<Case> cases = {
        {"no width", [](KeyValueBatch& b) { b = KeyValueBatch(); }, "no mapWidth"},
        {"width as text", [](KeyValueBatch& b) { b.SetText("mapWidth", "2"); },
         "mapWidth is not an integer"},
        {"width 0", [](KeyValueBatch& b) { b.SetInt("mapWidth", 0); },
         "mapWidth 0 is outside 1-64"},
        {"width 65", [](KeyValueBatch& b) { b.SetInt("mapWidth", 65); },
         "mapWidth 65 is outside 1-64"},
        {"too few tiles", [](KeyValueBatch& b) { b.SetInt("mapWidth", 3); },
         "tile7 missing: the board has 19 cells, the document 7 tile records"},
        {"short tile", [](KeyValueBatch& b) { b.SetText("tile5", "True;False;False"); },
         "tile5: 3 fields, at least 12 needed"},
        {"tile not text", [](KeyValueBatch& b) { b.SetInt("tile2", 1); }, "tile2 is not a text"},
        {"short base", [](KeyValueBatch& b) { b.SetText("location0", "3;0;1"); },
         "location0: 3 fields, at least 4 needed"},
        {"short marker", [](KeyValueBatch& b) { b.SetText("playerStartPos0", "3"); },
         "playerStartPos0: 1 field, at least 2 needed"},
        {"short unit", [](KeyValueBatch& b) { b.SetText("units0", "1;2;3"); },
         "units0: 3 fields, at least 33 needed"},
        {"short spawner", [](KeyValueBatch& b) { b.SetText("spawners0", "0;1"); },
         "spawners0: 2 fields, at least 9 needed"},
        {"base off board", [](KeyValueBatch& b) { b.SetText("location0", "7;0;1;0"); },
         "location0: cell 7 is off the board of 7 cells"},
        {"marker below board", [](KeyValueBatch& b) { b.SetText("playerStartPos0", "-1;1"); },
         "playerStartPos0: cell -1 is off the board of 7 cells"},
        {"unit off board",
         [](KeyValueBatch& b) { b.SetText("units0", "99" + std::string(kUnit).substr(1)); },
         "units0: cell 99 is off the board of 7 cells"},
        {"spawner off board",
         [](KeyValueBatch& b) { b.SetText("spawners0", "2147483647;1;1;1;1;2;0;0;False"); },
         "spawners0: cell 2147483647 is off the board of 7 cells"},
    };
    for (const Case& c : cases) {
        // A fresh map for each case, so that damage does not pile up.
        KeyValueBatch batch = SoundMap();
        c.spoil(batch);
        const MapDocumentReading reading = ReadBack(batch);
        // Fatal, because front() on an empty list would be undefined.
        ASSERT_EQ(reading.problems.size(), 1u) << c.what;
        EXPECT_EQ(reading.problems.front(), c.problem) << c.what;
    }
}

TEST_F(MapDocumentTest, CellThatDoesNotParseMeansCellZero) {
    KeyValueBatch batch = SoundMap();
    // Text that is not a number reads as cell 0, which is on the board, so the record passes; a
    // number out of range, such as -1, is refused.
    batch.SetText("location0", "centre;x;y;z");
    EXPECT_TRUE(ReadBack(batch).problems.empty());
}

TEST_F(MapDocumentTest, RefusalNamesTheFileAndCountsFurtherProblems) {
    KeyValueBatch batch = SoundMap();
    // Two faults on purpose, a base with two fields and a spawner on cell 9 of 7. The error quotes
    // the first and only counts the other.
    batch.SetText("location0", "3;0");
    batch.SetText("spawners0", "9;1;1;1;1;2;0;0;False");
    ASSERT_TRUE(store.Write("Maps/Broken.txt", batch).ok());
    const Result<MapDocument> map = OpenMapDocument(store, "Maps/Broken.txt");
    ASSERT_FALSE(map.ok());
    EXPECT_EQ(map.error(),
              "Maps/Broken.txt: location0: 2 fields, at least 4 needed (and 1 more problem)");
}

TEST_F(MapDocumentTest, MissingDamagedAndEscapingNamesAreRefused) {
    const Result<MapDocument> missing = OpenMapDocument(store, "Maps/Nowhere");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Maps/Nowhere: no such map");

    const Result<MapDocument> escaping = OpenMapDocument(store, "Maps/../../etc/passwd");
    ASSERT_FALSE(escaping.ok());
    // Only the presence of the name is checked, not the whole wording of the refusal.
    EXPECT_NE(escaping.error().find("Maps/../../etc/passwd"), std::string::npos)
        << escaping.error();

    // The file is written past the store, which could not produce text cut off in the middle of an
    // object, so the folder has to be made first.
    ASSERT_TRUE(folder.CreateFolder("Maps").ok());
    testing::WriteWholeFile(dir.path() / "Maps" / "Torn", "{\"mapWidth\": 2, \"tile0\": ");
    const Result<MapDocument> torn = OpenMapDocument(store, "Maps/Torn");
    ASSERT_FALSE(torn.ok());
    EXPECT_NE(torn.error().find("Maps/Torn"), std::string::npos) << torn.error();
}

TEST_F(MapDocumentTest, AbsurdRecordCountIsRefused) {
    KeyValueBatch batch = SoundMap();
    // The loop includes the limit itself, giving indices 0 to 10000 and so 10001 records, one too
    // many. The first of them replaces the spawner that SoundMap had set.
    for (std::size_t i = 0; i <= kMaxRecordsPerFamily; ++i) {
        batch.SetText(RecordKey("spawners", i), "0;1;1;1;1;2;0;0;False");
    }
    const MapDocumentReading reading = ReadBack(batch);
    // One problem for the whole family, not one for each record above the limit.
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems.front(), "more than 10000 spawners records");
}

}  // namespace
}  // namespace hexfront
