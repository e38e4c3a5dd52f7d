/*
 * Draws a map's records as an SVG picture and keeps that picture in the data folder until the
 * map's bytes change. MapPreviewSvg decodes the tile records into cells, then paints in layers,
 * since later SVG elements cover earlier ones: ground, forests and peaks, roads, bases, start
 * positions. The content hash is written into the picture's root element, and EnsurePreviewOf
 * looks for it there to decide whether to draw again. EnsureMapPreview applies this to a map name,
 * after checking that the name is a plain one.
 */
#include "mapdoc/map_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "mapdoc/record_fields.h"
#include "model/board_registry.h"
#include "platform/hex_grid.h"
#include "platform/log.h"

namespace hexfront {
namespace {

// Bumped when the drawing changes, so that every preview of the older drawing is made again.
constexpr std::string_view kPreviewDrawing = "1";

// Cell radius in the picture's own units; the picture is scaled to whatever size it is drawn at.
constexpr double kRadius = 10.0;
// Centres of neighbouring cells lie kRadius * kSqrt3 apart, the width of a pointy-top hexagon.
const double kSqrt3 = std::sqrt(3.0);

// The game's palette (assets/ART.md): each ground in its mid tone, its hills in its dark tone.
struct GroundColours {
    std::string_view flat;
    std::string_view hill;
};
// Indexed by the ground type of the tile record, so the order of the entries matters.
constexpr std::array<GroundColours, 3> kGrounds = {{
    {"#86a152", "#6a8440"},  // grassland
    {"#d4b97c", "#b89c60"},  // desert
    {"#8a8466", "#6c674f"},  // fallout
}};
constexpr std::string_view kWater = "#3f77a3";
constexpr std::string_view kRock = "#8c8980";
constexpr std::string_view kSnow = "#f1f2ee";
constexpr std::string_view kForest = "#4f6a3e";
constexpr std::string_view kRoad = "#cdbd9c";
constexpr std::string_view kOutline = "#1c1f18";
constexpr std::string_view kCream = "#f4ecd0";
constexpr std::string_view kGold = "#f3d46a";

// Tile record fields the picture needs.
constexpr std::size_t kIsPartOfMap = 0;
constexpr std::size_t kHasRiver = 1;
constexpr std::size_t kIsRiverEnd = 2;
constexpr std::size_t kHasHill = 3;
constexpr std::size_t kHasForest = 4;
constexpr std::size_t kHasBridge = 5;
constexpr std::size_t kHasRoad = 6;
constexpr std::size_t kIsRoadEnd = 7;
constexpr std::size_t kIsMountain = 8;
constexpr std::size_t kGroundType = 12;

// The defaults describe a hole, so a cell without a tile record is not drawn. ground is an index
// into kGrounds and must stay within it, as the drawing uses it unchecked.
struct PreviewCell {
    bool playable = false;
    bool water = false;
    bool hill = false;
    bool forest = false;
    bool road = false;
    bool mountain = false;
    int ground = 0;
};

// A field beyond the end of a short record counts as false.
bool Flag(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() && ReadBoolField(fields[i]);
}

std::optional<std::int32_t> Number(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? ParseIntField(fields[i]) : std::nullopt;
}

PreviewCell ReadCell(std::string_view record) {
    const std::vector<std::string_view> fields = SplitRecord(record);
    PreviewCell cell;
    // A hole keeps none of its terrain, as on the board.
    cell.playable = Flag(fields, kIsPartOfMap);
    if (!cell.playable) {
        return cell;
    }
    // A river's end is water like the rest of the river. In the same way a road's end and a bridge
    // count as road, so a road runs on across the water.
    cell.water = Flag(fields, kHasRiver) || Flag(fields, kIsRiverEnd);
    cell.hill = Flag(fields, kHasHill);
    cell.forest = Flag(fields, kHasForest);
    cell.road = Flag(fields, kHasRoad) || Flag(fields, kIsRoadEnd) || Flag(fields, kHasBridge);
    cell.mountain = Flag(fields, kIsMountain);
    const std::optional<std::int32_t> ground = Number(fields, kGroundType);
    // An absent, unreadable or unknown ground type leaves 0, the first entry of kGrounds.
    if (ground && *ground >= 0 && *ground < static_cast<int>(kGrounds.size())) {
        cell.ground = *ground;
    }
    return cell;
}

struct Point {
    double x;
    double y;
};

// Pointy-top cells; the board's y grows upward, the picture's downward.
Point Centre(HexPoint p) {
    // Each step in y also shifts the row half a cell sideways. With radius 10, (1, 0) lands at
    // about (17.3, 0) and (0, 1) at about (8.7, -15), both 17.3 from the origin.
    return {kRadius * kSqrt3 * (p.x + p.y / 2.0), -kRadius * 1.5 * p.y};
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    // A tiny negative such as -0.04 rounds to "-0.0"; it is written like zero.
    if (out == "-0.0") {
        out = "0.0";
    }
    return out;
}

std::string Hex(std::uint64_t value) {
    char text[20];
    // Padded to 16 digits, so 255 ends in "ff" after fourteen zeros and one hash can't be the
    // beginning of another in a text search.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string ColourText(Color c) {
    const auto channel = [](float v) {
        // Clamping keeps a channel within two hex digits, which the 8-byte buffer counts on: "#",
        // six digits and the closing null. A channel of 0.5 gives 127.5, rounded to 128, or "80".
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string HexagonPoints(Point c, double radius) {
    std::string points;
    for (int corner = 0; corner < 6; ++corner) {
        // The first corner is at -90 degrees, which is straight up because the picture's y grows
        // downward; the others follow in steps of 60 degrees.
        const double angle = (60.0 * corner - 90.0) * 3.14159265358979323846 / 180.0;
        if (corner > 0) {
            points += ' ';
        }
        points += Num(c.x + radius * std::cos(angle)) + "," + Num(c.y + radius * std::sin(angle));
    }
    return points;
}

// Segments of a seven-segment figure, as the unit square's corners they join.
struct Segment {
    Point from;
    Point to;
};
constexpr std::array<Segment, 7> kSegments = {{
    {{0, 0}, {1, 0}},      // top
    {{1, 0}, {1, 0.5}},    // upper right
    {{1, 0.5}, {1, 1}},    // lower right
    {{0, 1}, {1, 1}},      // bottom
    {{0, 0.5}, {0, 1}},    // lower left
    {{0, 0}, {0, 0.5}},    // upper left
    {{0, 0.5}, {1, 0.5}},  // middle
}};
// Which segments each digit lights, bit i for segment i.
constexpr std::array<unsigned, 10> kDigitSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                     0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// The number drawn as strokes centred on c: picture text is not something every SVG reader
// draws, lines are.
std::string NumberPath(int number, Point c) {
    // A negative number is drawn as 0, since a minus sign would give an index outside
    // kDigitSegments.
    const std::string digits = std::to_string(std::max(number, 0));
    const double height = kRadius * 0.9;
    const double width = height * 0.5;
    const double gap = width * 0.6;
    // The gap after the last digit is taken off again so that the number sits centred. Digits are
    // 4.5 wide with gaps of 2.7, so two of them take 2 * 7.2 - 2.7 = 11.7, and the first begins
    // 5.85 left of the centre.
    const double total = static_cast<double>(digits.size()) * (width + gap) - gap;
    std::string path;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const double left = c.x - total / 2.0 + static_cast<double>(i) * (width + gap);
        const double top = c.y - height / 2.0;
        const unsigned lit = kDigitSegments[static_cast<std::size_t>(digits[i] - '0')];
        for (std::size_t s = 0; s < kSegments.size(); ++s) {
            // For the digit 1 the mask is 0x06, bits 1 and 2: the upper right and lower right
            // strokes.
            if ((lit & (1u << s)) == 0) {
                continue;
            }
            const Segment& seg = kSegments[s];
            // Every stroke starts with its own move, so separate strokes can share one path.
            path += "M" + Num(left + seg.from.x * width) + " " + Num(top + seg.from.y * height) +
                    "L" + Num(left + seg.to.x * width) + " " + Num(top + seg.to.y * height);
        }
    }
    return path;
}

// Used both to write the mark and to search for it, so the two can't drift apart. The drawing
// version is part of it: raising kPreviewDrawing makes the marks in existing pictures stop
// matching.
std::string HashMark(std::uint64_t contentHash) {
    return "data-map-hash=\"" + std::string(kPreviewDrawing) + ":" + Hex(contentHash) + "\"";
}

// A map file name as the "Maps/" folder lists it: one plain name, never a way elsewhere.
bool IsPlainFileName(std::string_view name) {
    // The length 3 is given explicitly because the set contains a null character, at which a plain
    // literal would end.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::uint64_t MapContentHash(std::string_view documentBytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : documentBytes) {
        // The cast keeps bytes from 0x80 up in the range 128 to 255. Where char is signed they
        // would otherwise be sign-extended and alter the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string MapPreviewSvg(const MapDocument& map, std::uint64_t contentHash) {
    // A MapDocument may come from elsewhere than the reader, and its default width is 0; the clamp
    // gives that a board of side 1 and bounds the memory for the cells.
    const int side = std::clamp(map.mapWidth, kMinMapWidth, kMaxMapWidth);
    const HexBoardShape shape(side);
    std::vector<PreviewCell> cells(static_cast<std::size_t>(shape.CellCount()));
    // Stops at the shorter of the two: surplus records are ignored, and cells without a record
    // stay holes.
    for (std::size_t i = 0; i < cells.size() && i < map.tileRecords.size(); ++i) {
        cells[i] = ReadCell(map.tileRecords[i]);
    }
    // Gives a cell number back only if it is on the board and not a hole; bases and start
    // positions anywhere else are left out of the picture.
    const auto cellAt = [&](std::optional<std::int32_t> number) -> std::optional<int> {
        if (!number || *number < 0 || *number >= shape.CellCount() ||
            !cells[static_cast<std::size_t>(*number)].playable) {
            return std::nullopt;
        }
        return *number;
    };

    // A square picture around the whole hexagon, so every list can give it a square place.
    const double halfWidth = kRadius * kSqrt3 * (side - 0.5);
    const double halfHeight = kRadius * (1.5 * (side - 1) + 1.0);
    // The larger half extent plus a margin of half a radius. For side 1 these are about 8.7 and
    // 10, so half is 15 and the view box is "-15.0 -15.0 30.0 30.0", with the board's middle at
    // the origin.
    const double half = std::max(halfWidth, halfHeight) + kRadius * 0.5;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Num(-half) + " " +
                      Num(-half) + " " + Num(2 * half) + " " + Num(2 * half) + "\" " +
                      HashMark(contentHash) + ">\n";

    svg +=
        "<g stroke=\"" + std::string(kOutline) + "\" stroke-opacity=\"0.3\" stroke-width=\"1\">\n";
    for (int i = 0; i < shape.CellCount(); ++i) {
        const PreviewCell& cell = cells[static_cast<std::size_t>(i)];
        if (!cell.playable) {
            continue;
        }
        const GroundColours& ground = kGrounds[static_cast<std::size_t>(cell.ground)];
        // The first match wins: water hides a mountain, a mountain hides a hill, and only a hill
        // or flat cell shows its ground type.
        const std::string_view fill = cell.water      ? kWater
                                      : cell.mountain ? kRock
                                      : cell.hill     ? ground.hill
                                                      : ground.flat;
        svg += "<polygon class=\"cell\" points=\"" +
               HexagonPoints(Centre(shape.PointAt(i)), kRadius) + "\" fill=\"" + std::string(fill) +
               "\"/>\n";
    }
    svg += "</g>\n";

    // Forests and snowy peaks over their cells.
    for (int i = 0; i < shape.CellCount(); ++i) {
        // A pass of its own, after all the cell polygons, so that no neighbouring cell paints over
        // these marks. A mountain with forest shows only its peak.
        const PreviewCell& cell = cells[static_cast<std::size_t>(i)];
        const Point c = Centre(shape.PointAt(i));
        if (cell.playable && cell.mountain) {
            svg += "<path d=\"M" + Num(c.x) + " " + Num(c.y - kRadius * 0.6) + "L" +
                   Num(c.x + kRadius * 0.45) + " " + Num(c.y) + "L" + Num(c.x - kRadius * 0.45) +
                   " " + Num(c.y) + "Z\" fill=\"" + std::string(kSnow) + "\"/>\n";
        } else if (cell.playable && cell.forest) {
            svg += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" +
                   Num(kRadius * 0.5) + "\" fill=\"" + std::string(kForest) + "\"/>\n";
        }
    }

    // Roads (bridges with them) join the centres of neighbouring road cells; a lone one is a dot.
    std::string roads;
    // Kept apart from the joined roads because dots are elements of their own, while the joined
    // roads become a single path.
    std::string lone;
    for (int i = 0; i < shape.CellCount(); ++i) {
        if (!cells[static_cast<std::size_t>(i)].road ||
            !cells[static_cast<std::size_t>(i)].playable) {
            continue;
        }
        const HexPoint p = shape.PointAt(i);
        const Point from = Centre(p);
        bool joined = false;
        for (const HexPoint n : shape.Neighbours(p)) {
            // The index is used without a range check, so this relies on Neighbours leaving out
            // points beyond the board's edge.
            const int j = shape.IndexOf(n);
            const PreviewCell& other = cells[static_cast<std::size_t>(j)];
            if (!other.road || !other.playable) {
                continue;
            }
            // Set before the order test below, because both ends of a link must count as joined.
            // For neighbours 3 and 4 the line is drawn from 3, as 4 > 3; the turn of 4 adds no
            // second line but still keeps it from being drawn as a dot.
            joined = true;
            if (j > i) {
                const Point to = Centre(n);
                roads += "M" + Num(from.x) + " " + Num(from.y) + "L" + Num(to.x) + " " + Num(to.y);
            }
        }
        if (!joined) {
            lone += "<circle cx=\"" + Num(from.x) + "\" cy=\"" + Num(from.y) + "\" r=\"" +
                    Num(kRadius * 0.25) + "\" fill=\"" + std::string(kRoad) + "\"/>\n";
        }
    }
    if (!roads.empty()) {
        svg += "<path d=\"" + roads + "\" fill=\"none\" stroke=\"" + std::string(kRoad) +
               "\" stroke-width=\"" + Num(kRadius * 0.35) + "\" stroke-linecap=\"round\"/>\n";
    }
    svg += lone;

    // Bases in their owners' colours (player n takes colour n - 1 at the setup); neutral ones in
    // cream. A headquarters carries a gold centre.
    const std::vector<Color> colours = DefaultPlayerColors();
    for (const std::string& record : map.locationRecords) {
        const std::vector<std::string_view> fields = SplitRecord(record);
        const std::optional<int> number = cellAt(Number(fields, 0));
        if (!number) {
            continue;
        }
        const int owner = Number(fields, 2).value_or(0);
        const int type = Number(fields, 1).value_or(0);
        // Player 1 takes colours[0]. Owner 0, a missing owner and a number beyond the palette are
        // all drawn as neutral, with data-owner 0.
        const bool owned = owner >= 1 && owner <= static_cast<int>(colours.size());
        const std::string fill =
            owned ? ColourText(colours[static_cast<std::size_t>(owner - 1)]) : std::string(kCream);
        const Point c = Centre(shape.PointAt(*number));
        const double size = kRadius * 1.1;
        svg += "<rect class=\"base\" data-owner=\"" + std::to_string(owned ? owner : 0) +
               "\" x=\"" + Num(c.x - size / 2) + "\" y=\"" + Num(c.y - size / 2) + "\" width=\"" +
               Num(size) + "\" height=\"" + Num(size) + "\" fill=\"" + fill + "\" stroke=\"" +
               std::string(kOutline) + "\" stroke-width=\"1.5\"/>\n";
        // Type 0 is the headquarters; a type that is absent or can't be read is taken as 0 too.
        if (type == 0) {
            svg += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" +
                   Num(kRadius * 0.22) + "\" fill=\"" + std::string(kGold) + "\"/>\n";
        }
    }

    // Start positions, numbered 1, 2, ... in record order as the board numbers them.
    int position = 0;
    for (const std::string& record : map.playerStartPosRecords) {
        // Counted before the cell is checked, so a record that is skipped still uses up its
        // number: if the second of three has no playable cell, the picture shows 1 and 3.
        ++position;
        const std::optional<int> number = cellAt(Number(SplitRecord(record), 0));
        if (!number) {
            continue;
        }
        const Point c = Centre(shape.PointAt(*number));
        svg += "<g class=\"start\" data-number=\"" + std::to_string(position) + "\">";
        svg += "<circle cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" +
               Num(kRadius * 0.85) + "\" fill=\"" + std::string(kCream) + "\" stroke=\"" +
               std::string(kOutline) + "\" stroke-width=\"1.5\"/>";
        svg += "<path d=\"" + NumberPath(position, c) + "\" fill=\"none\" stroke=\"" +
               std::string(kOutline) + "\" stroke-width=\"1.8\" stroke-linecap=\"round\"/></g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// Works from the cheap test to the costly one: hash the stored bytes, compare with the existing
// picture, and only if that fails parse the records and draw.
MapPreview EnsurePreviewOf(const KeyValueStore& store, std::string_view documentPath,
                           std::string_view previewPath, const BoardRecordsReader& readBoard) {
    MapPreview preview;
    const DataFolder& folder = store.Folder();
    // Marks the result as damaged and returns a copy of it, so that each failing step can return
    // at once. A picture already in the folder is left there.
    const auto damaged = [&](const std::string& why) {
        Log::Info("\"" + std::string(documentPath) + "\" shows no preview: " + why);
        preview.picture = std::string(kDamagedMapPicture);
        preview.damaged = true;
        return preview;
    };
    const Result<std::string> bytes = folder.ReadText(documentPath);
    if (!bytes) {
        return damaged(bytes.error());
    }
    const std::uint64_t hash = MapContentHash(bytes.value());
    // The hash follows the path as a fragment, so a changed document gives the picture a new name
    // although its file stays the same.
    const std::string picture = "data:" + std::string(previewPath) + "#" + Hex(hash);
    // An old picture that is missing, can't be read or carries another mark is simply drawn again;
    // written stays false when it is kept.
    if (const Result<std::string> old = folder.ReadText(previewPath);
        old && old.value().find(HashMark(hash)) != std::string::npos) {
        preview.picture = picture;
        return preview;
    }
    const Result<KeyValueDocument> opened = store.Open(documentPath);
    if (!opened) {
        return damaged(opened.error());
    }
    // The caller's reader decides how strict to be, so the same drawing serves maps and saved
    // matches.
    const Result<MapDocument> records = readBoard(opened.value());
    if (!records) {
        return damaged(records.error());
    }
    if (Status written = folder.WriteBytes(previewPath, MapPreviewSvg(records.value(), hash));
        !written) {
        // The map itself was readable, so it isn't marked as damaged; the result has an empty
        // picture and written stays false.
        Log::Error("Map preview not written: " + written.error());
        return preview;
    }
    preview.picture = picture;
    preview.written = true;
    return preview;
}

MapPreview EnsureMapPreview(const KeyValueStore& store, std::string_view fileName) {
    // Checked before the name becomes part of two paths, one that is read and one that is written.
    if (!IsPlainFileName(fileName)) {
        Log::Warning("No preview for the map name \"" + std::string(fileName) +
                     "\": it is not a plain file name");
        return {};
    }
    // The suffix is added to the full file name, so two maps that differ only in their extension
    // get separate previews.
    return EnsurePreviewOf(store, "Maps/" + std::string(fileName),
                           std::string(kPreviewsFolder) + "/" + std::string(fileName) + ".svg",
                           [](const KeyValueDocument& document) {
                               // A map that breaks a rule of the board still has a board to show.
                               return ReadMapDocument(document, MapRules::warn);
                           });
}

}  // namespace hexfront
