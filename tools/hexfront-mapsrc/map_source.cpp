/*
 * Turns the text of a map source into a MapSource and works out where a symmetry puts the copies
 * of a cell. ParseMapSource goes line by line: Split drops the comment, Words hands out what is
 * left one word at a time, and ReadShape or ReadPlacement fills a Directive from it. A wrong word
 * does not stop the run. It leaves a reason in Words, which ParseMapSource gathers under the line
 * number, and the source is refused as a whole at the end. SymmetricPoint shares no state with the
 * parsing.
 */
#include "map_source.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string_view>

namespace hexfront::mapsrc {
namespace {

// ParseMapSource looks a word up here before it tries the placements, so a painter named like a
// base, or "start", "unit", "army" or "spawner", would hide that placement.
const std::map<std::string_view, Painter>& Painters() {
    static const std::map<std::string_view, Painter> kPainters{
        {"grass", Painter::grass},         {"forest", Painter::forest},
        {"hill", Painter::hill},           {"woodhill", Painter::woodhill},
        {"mountain", Painter::mountain},   {"water", Painter::water},
        {"road", Painter::road},           {"hole", Painter::hole},
        {"grassland", Painter::grassland}, {"desert", Painter::desert},
        {"fallout", Painter::fallout},
    };
    return kPainters;
}

// The numbers end up in Placement::locationType. ReadPlacement writes 0 and 1 by hand for a start
// position, so hq and airstrip have to keep these values.
const std::map<std::string_view, int>& BaseTypes() {
    static const std::map<std::string_view, int> kTypes{
        {"hq", 0}, {"airstrip", 1}, {"city", 2}, {"bunker", 3}, {"harbor", 4}, {"strategic", 5},
    };
    return kTypes;
}

// The number has to fill the word: from_chars stops at the first character it cannot use, so the
// end is compared as well as the error. "-3" gives -3, while "12a", "+3", an empty word and a
// value too large for int give nothing.
std::optional<int> Number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// Cuts at the first comma only: "3,-2" gives (3, -2), but "1,2,3" leaves "2,3" for y, which Number
// refuses.
std::optional<HexPoint> Point(std::string_view word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = Number(word.substr(0, comma));
    const auto y = Number(word.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return HexPoint{*x, *y};
}

// One line's words, read front to back; the first wrong word leaves a reason behind.
class Words {
  public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool Done() const { return next_ >= words_.size(); }
    std::string_view Peek() const { return Done() ? std::string_view() : words_[next_]; }
    // Past the last word this gives an empty view and does not advance, so a missing word is
    // reported as found ''. The views point into words_, whose strings are not changed after
    // construction, and must not outlive this object.
    std::string_view Take() { return Done() ? std::string_view() : words_[next_++]; }
    bool TakeIf(std::string_view word) {
        if (Peek() == word) {
            ++next_;
            return true;
        }
        return false;
    }
    std::optional<int> TakeNumber(std::string_view what) {
        const std::string_view word = Take();
        const auto value = Number(word);
        if (!value) {
            Fail("expected " + std::string(what) + ", found '" + std::string(word) + "'");
        }
        return value;
    }
    std::optional<HexPoint> TakePoint() {
        const std::string_view word = Take();
        const auto value = Point(word);
        if (!value) {
            Fail("expected a cell x,y, found '" + std::string(word) + "'");
        }
        return value;
    }
    bool NextIsPoint() const { return !Done() && Point(Peek()).has_value(); }
    bool NextIsNumber() const { return !Done() && Number(Peek()).has_value(); }
    // Keeps the first reason, since a later one may only follow from it: "symmetry x" fails as a
    // number, is read as 0 and then fails the range check too, yet the report still says that a
    // number was expected.
    void Fail(std::string reason) {
        if (reason_.empty()) {
            reason_ = std::move(reason);
        }
    }
    const std::string& Reason() const { return reason_; }

  private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::string reason_;
};

// Stops where the shape ends and leaves words such as "player 2" to ParseMapSource. A malformed
// number becomes 0 and reading goes on; the 0 does not get out, because the recorded reason
// refuses the source.
void ReadShape(Words& words, Shape& shape) {
    const std::string_view kind = words.Take();
    if (kind == "disc" || kind == "ring" || kind == "scatter") {
        shape.kind = kind == "disc"   ? ShapeKind::disc
                     : kind == "ring" ? ShapeKind::ring
                                      : ShapeKind::scatter;
        if (const auto centre = words.TakePoint()) {
            shape.points.push_back(*centre);
        }
        shape.radius = words.TakeNumber("a radius").value_or(0);
        if (shape.kind == ShapeKind::scatter) {
            shape.percent = words.TakeNumber("a percentage").value_or(0);
        }
        return;
    }
    if (kind == "line" || kind == "cells") {
        shape.kind = kind == "line" ? ShapeKind::line : ShapeKind::cells;
        while (words.NextIsPoint()) {
            shape.points.push_back(*words.TakePoint());
        }
        if (shape.points.empty() || (shape.kind == ShapeKind::line && shape.points.size() < 2)) {
            words.Fail(std::string(kind) + " needs " + (kind == "line" ? "two cells" : "a cell"));
        }
        return;
    }
    words.Fail("unknown shape '" + std::string(kind) + "' (disc, ring, line, cells, scatter)");
}

// Ends at the first word that is no number: "0 0 9 10 player 2" gives 0, 0, 9, 10, repeats kept,
// and leaves "player" unread.
std::vector<int> TakeKinds(Words& words) {
    std::vector<int> kinds;
    while (words.NextIsNumber()) {
        kinds.push_back(*Number(words.Take()));
    }
    return kinds;
}

void ReadPlacement(std::string_view word, Words& words, Directive& d) {
    Placement& p = d.placement;
    if (word == "start") {
        p.kind = PlacementKind::start;
        p.point = words.TakePoint().value_or(HexPoint{});
        p.owned = true;
        p.locationType = words.TakeIf("airstrip") ? 1 : 0;
    } else if (const auto base = BaseTypes().find(word); base != BaseTypes().end()) {
        p.kind = PlacementKind::base;
        p.locationType = base->second;
        p.point = words.TakePoint().value_or(HexPoint{});
        p.owned = words.TakeIf("own");
    } else if (word == "unit") {
        p.kind = PlacementKind::unit;
        p.unitKinds.push_back(words.TakeNumber("a unit kind").value_or(0));
        p.point = words.TakePoint().value_or(HexPoint{});
    } else if (word == "army") {
        p.kind = PlacementKind::army;
        p.point = words.TakePoint().value_or(HexPoint{});
        p.unitKinds = TakeKinds(words);
        if (p.unitKinds.empty()) {
            words.Fail("an army needs unit kinds");
        }
    } else if (word == "spawner") {
        p.kind = PlacementKind::spawner;
        p.point = words.TakePoint().value_or(HexPoint{});
        p.unitKinds.push_back(words.TakeNumber("a unit kind").value_or(0));
        // The three words come in any order, and one left out keeps its default of 1: "after 4
        // limit 2" means after 4, every 1, limit 2. The loop halts at "player" because
        // ParseMapSource reads that word.
        while (!words.Done() && words.Peek() != "player") {
            const std::string_view key = words.Take();
            int* field = key == "after"   ? &p.spawnAfter
                         : key == "every" ? &p.spawnEvery
                         : key == "limit" ? &p.spawnLimit
                                          : nullptr;
            if (field == nullptr) {
                words.Fail("unknown spawner word '" + std::string(key) + "' (after, every, limit)");
                return;
            }
            *field = words.TakeNumber("a number of turns").value_or(1);
        }
    } else {
        words.Fail("unknown word '" + std::string(word) + "'");
    }
}

// Without a '#', find returns npos and substr keeps the whole line. Reading with >> also swallows
// the '\r' of a Windows line end, and a blank or comment-only line gives an empty vector, which
// ParseMapSource skips.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

Result<MapSource> ParseMapSource(const std::string& text) {
    MapSource source;
    std::string problems;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::vector<std::string> split = Split(line);
        if (split.empty()) {
            continue;
        }
        if (split[0] == "name") {
            // The name keeps its blanks: everything after the word.
            const std::size_t start = line.find_first_not_of(" \t", line.find("name") + 4);
            // Taken from the raw line and not from the split words, so a '#' after the word
            // belongs to the name. getline leaves a '\r' in place, hence its trimming here.
            const std::size_t end = line.find_last_not_of(" \t\r");
            source.name = start == std::string::npos ? "" : line.substr(start, end - start + 1);
            continue;
        }
        Words words(std::move(split));
        const std::string_view first = words.Take();
        if (first == "side" || first == "symmetry" || first == "seed") {
            const int value = words.TakeNumber("a number").value_or(0);
            if (first == "side") {
                source.side = value;
            } else if (first == "symmetry") {
                source.symmetry = value;
                if (value < 1 || value > 8 || value == 7) {
                    words.Fail("symmetry is 1, 2, 3, 4, 5, 6 or 8");
                }
            } else {
                // A negative seed wraps round, -1 becoming the largest 64-bit value. hasSeed tells
                // "seed 0" from a source with no seed line.
                source.seed = static_cast<std::uint64_t>(value);
                source.hasSeed = true;
            }
        } else if (first == "ground") {
            const std::string_view ground = words.Take();
            source.ground = ground == "grass" ? 0 : ground == "desert" ? 1 : 2;
            if (ground != "grass" && ground != "desert" && ground != "fallout") {
                words.Fail("ground is grass, desert or fallout");
            }
        } else {
            Directive d;
            d.line = lineNumber;
            std::string_view word = first;
            if (word == "once") {
                d.once = true;
                word = words.Take();
            }
            if (const auto painter = Painters().find(word); painter != Painters().end()) {
                d.isPaint = true;
                d.painter = painter->second;
                ReadShape(words, d.shape);
            } else {
                ReadPlacement(word, words, d);
            }
            // Naming a player makes a base owned by itself: "city 2,1 player 2" needs no "own".
            if (words.TakeIf("player")) {
                d.player = words.TakeNumber("a player number").value_or(1);
                d.placement.owned = true;
            }
            if (!words.Done() && words.Reason().empty()) {
                words.Fail("unexpected '" + std::string(words.Peek()) + "'");
            }
            source.directives.push_back(std::move(d));
        }
        if (!words.Reason().empty()) {
            problems += "line " + std::to_string(lineNumber) + ": " + words.Reason() + "\n";
        }
    }
    if (source.name.empty()) {
        problems += "the source names no map (name ...)\n";
    }
    // Checked after the loop so that a source with no side line, where side is still 0, is refused
    // too.
    if (source.side < 2 || source.side > 30) {
        problems += "side must be 2 to 30\n";
    }
    if (!problems.empty()) {
        problems.pop_back();
        return Result<MapSource>::Failure(problems);
    }
    return source;
}

// Copy numbers wrap round: under symmetry 3, copy 4 is copy 1. The max keeps a symmetry of 0 from
// dividing by zero. Symmetries 2, 3, 4 and 6 stay in whole numbers and are exact; the others pass
// through world coordinates and round.
HexPoint SymmetricPoint(HexPoint p, int symmetry, int copy) {
    copy %= std::max(1, symmetry);
    if (copy == 0) {
        return p;
    }
    if (symmetry == 4) {
        // Left-right mirror, half turn, top-bottom mirror: the four quarters in turn round the
        // board.
        switch (copy) {
            // The copies of (3, -2) are (-1, -2), (-3, 2) and (1, 2). A step along y also moves
            // half a cell East, so a mirror has to mix y into x and cannot just change a sign.
            case 1:
                return {-p.x - p.y, p.y};
            case 2:
                return {-p.x, -p.y};
            default:
                return {p.x + p.y, -p.y};
        }
    }
    if (symmetry == 2 || symmetry == 3 || symmetry == 6) {
        // A sixth of a turn anticlockwise takes (x, y) to (-y, x + y).
        const int sixths = copy * 6 / symmetry;
        HexPoint q = p;
        for (int i = 0; i < sixths; ++i) {
            q = {-q.y, q.x + q.y};
        }
        return q;
    }
    // Five and eight copies do not fit the hex grid: turn the centre of the cell and take the
    // hex it falls in, on cells of regular proportions.
    HexLayout layout;
    layout.cellWidth = 1.0f;
    layout.cellHeight = 2.0f / std::numbers::sqrt3_v<float>;
    const Vec2 centre = layout.ToWorld(p);
    // Copy 1 of 8 turns by 45 degrees, copy 2 of 5 by 144. Two neighbouring cells can round to the
    // same hex, so a copied shape may cover fewer cells than its source.
    const double angle = 2.0 * std::numbers::pi * copy / symmetry;
    const double x = centre.x * std::cos(angle) - centre.y * std::sin(angle);
    const double y = centre.x * std::sin(angle) + centre.y * std::cos(angle);
    return layout.FromWorld({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace hexfront::mapsrc
