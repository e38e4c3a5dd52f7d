// hexfront-mapsrc build --out DIR [--seat-shift K] SOURCE...
//                                              writes each source's map document into DIR, with
//                                              every player moved K seats on for balance runs
// hexfront-mapsrc check --against DIR SOURCE... exit 0 only if every document in DIR is what its
//                                              source makes, byte for byte
// hexfront-mapsrc preview SOURCE                prints the board, one symbol a cell

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "map_compiler.h"
#include "map_source.h"

namespace hexfront::mapsrc {
namespace {

constexpr const char* kUsage =
    "usage: hexfront-mapsrc build --out DIR [--seat-shift K] SOURCE...\n"
    "       hexfront-mapsrc check --against DIR SOURCE...\n"
    "       hexfront-mapsrc preview SOURCE\n";

// Binary mode keeps the bytes as they are on disk, which the comparison in Check depends on. An
// empty file sets the fail bit of `text`, not of `in`, and comes back as an empty string, not as a
// failure.
Result<std::string> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result<std::string>::Failure(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser sees only the text, so its complaints get the path put before them here; a failure to
// read names the path already.
Result<MapSource> ReadSource(const std::filesystem::path& path) {
    Result<std::string> text = ReadWhole(path);
    if (!text) {
        return Result<MapSource>::Failure(text.error());
    }
    Result<MapSource> source = ParseMapSource(text.value());
    if (!source) {
        return Result<MapSource>::Failure(path.string() + ":\n" + source.error());
    }
    return source;
}

// A source that fails does not stop the others: their documents are still written, and the exit
// status is 1 at the end.
int Build(const std::filesystem::path& out, int seatShift,
          const std::vector<std::string>& sources) {
    std::error_code made;
    // This overload reports through `made` and does not throw, so the loop is reached even when
    // the folder cannot be made.
    std::filesystem::create_directories(out, made);
    int failures = 0;
    for (const std::string& path : sources) {
        Result<MapSource> source = ReadSource(path);
        // A source that could not be read becomes a failed status as well, so one test below
        // handles both cases.
        const Status written = source ? WriteMapDocument(source.value(), out, seatShift)
                                      : Status::Failure(source.error());
        if (!written) {
            std::cerr << written.error() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// Makes each document anew in a scratch folder and only reads `against`. This works because a
// source's draws are seeded from the source itself and so repeat from run to run. A document in
// `against` that none of the given sources makes goes unnoticed.
int Check(const std::filesystem::path& against, const std::vector<std::string>& sources) {
    // mkdtemp replaces the X's in place, so this must be a writable string; afterwards it holds
    // the name of the folder made.
    std::string pattern = (std::filesystem::temp_directory_path() / "hexfront-mapsrc-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "hexfront-mapsrc: no temporary folder\n";
        return 1;
    }
    const std::filesystem::path scratch = pattern;
    int failures = 0;
    for (const std::string& path : sources) {
        Result<MapSource> source = ReadSource(path);
        if (!source) {
            std::cerr << source.error() << "\n";
            ++failures;
            continue;
        }
        const std::string& name = source.value().name;
        if (const Status written = WriteMapDocument(source.value(), scratch); !written) {
            std::cerr << written.error() << "\n";
            ++failures;
            continue;
        }
        const Result<std::string> made = ReadWhole(scratch / name);
        const Result<std::string> shipped = ReadWhole(against / name);
        // A document that is absent from `against` counts the same as one with other bytes, and
        // building cures both.
        if (!shipped || !made || shipped.value() != made.value()) {
            std::cerr << (against / name).string() << ": not what " << path
                      << " makes; run hexfront-mapsrc build --out " << against.string() << "\n";
            ++failures;
        }
    }
    // The loop has no early return, so the scratch folder is removed after failures too. Trouble
    // in removing it does not change the verdict.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    if (failures == 0) {
        std::cout << sources.size() << " maps match their sources\n";
    }
    return failures == 0 ? 0 : 1;
}

// Compiles in memory and writes no document. The text ends in a newline of its own, so none is
// added.
int Preview(const std::string& path) {
    Result<MapSource> source = ReadSource(path);
    if (!source) {
        std::cerr << source.error() << "\n";
        return 1;
    }
    Result<BoardRegistry> board = CompileMap(source.value());
    if (!board) {
        std::cerr << board.error() << "\n";
        return 1;
    }
    std::cout << PreviewBoard(board.value());
    return 0;
}

}  // namespace
}  // namespace hexfront::mapsrc

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Has to be tested before the plain build, which would take the option and its number for
    // source paths.
    if (args.size() >= 6 && args[0] == "build" && args[1] == "--out" && args[3] == "--seat-shift") {
        int shift = 0;
        const char* end = args[4].data() + args[4].size();
        const auto [stop, error] = std::from_chars(args[4].data(), end, shift);
        // The whole text must be the number: 3x stops before `end`, and -1 parses but is out of
        // range. A name gives at most 8 players, so a shift of 8 would bring everyone back to his
        // own seat.
        if (args[4].empty() || error != std::errc() || stop != end || shift < 0 || shift > 7) {
            std::cerr << "hexfront-mapsrc: --seat-shift takes a seat count from 0 to 7\n";
            return 2;
        }
        return hexfront::mapsrc::Build(args[2], shift, {args.begin() + 5, args.end()});
    }
    if (args.size() >= 4 && args[0] == "build" && args[1] == "--out") {
        return hexfront::mapsrc::Build(args[2], 0, {args.begin() + 3, args.end()});
    }
    if (args.size() >= 4 && args[0] == "check" && args[1] == "--against") {
        return hexfront::mapsrc::Check(args[2], {args.begin() + 3, args.end()});
    }
    if (args.size() == 2 && args[0] == "preview") {
        return hexfront::mapsrc::Preview(args[1]);
    }
    std::cerr << hexfront::mapsrc::kUsage;
    return 2;
}
