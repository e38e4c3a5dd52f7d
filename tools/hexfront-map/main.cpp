// hexfront-map check FILE...   prints OK or every problem of each map; exit 0 only if all are good
// hexfront-map inspect [--seed N] FILE    prints the loaded board as JSON
// hexfront-map practice [--side S] [--players P] [--units U] [--difficulty D] [--credits C]
//                       [--seed N] --data-dir DIR NAME    writes a practice board as
//                       DIR/Maps/NAME.txt

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inspect.h"
#include "map_file.h"
#include "mapdoc/map_document.h"
#include "numbers.h"
#include "practice.h"

namespace hexfront::maptool {
namespace {

// Printed, with exit status 2, for words that match no form. The practice command prints its own
// messages instead.
constexpr std::string_view kUsage =
    "usage: hexfront-map check FILE...\n"
    "       hexfront-map inspect [--seed N] FILE\n"
    "       hexfront-map practice [--side S] [--players P] [--units U] [--difficulty D]\n"
    "                             [--credits C] [--seed N] --data-dir DIR NAME\n";

// Used when inspect gets no --seed, so two runs on the same file draw the same identities and
// their output can be compared.
constexpr std::uint64_t kDefaultSeed = 1;

// Goes on to the next file after a failure, so one run reports on the whole list. One file that
// cannot be opened, or that has a problem or a rule breach, makes the result 1.
int Check(const std::vector<std::string>& files) {
    bool allGood = true;
    for (const std::string& path : files) {
        const MapFile file(path);
        const Result<KeyValueDocument> document = file.Open();
        if (!document) {
            std::cout << path << ": " << document.error() << "\n";
            allGood = false;
            continue;
        }
        const MapDocumentReading reading = ReadMapDocumentRecords(*document);
        // Repairs are told but do not count against the map: a file with nothing but repairs still
        // gets its OK.
        for (const std::string& repair : reading.repairs) {
            std::cout << path << ": repaired " << repair << "\n";
        }
        if (reading.problems.empty() && reading.ruleBreaches.empty()) {
            std::cout << path << ": OK\n";
            continue;
        }
        allGood = false;
        // The list holds pointers so that neither of the two vectors is copied.
        for (const auto* list : {&reading.problems, &reading.ruleBreaches}) {
            for (const std::string& problem : *list) {
                std::cout << path << ": " << problem << "\n";
            }
        }
    }
    return allGood ? 0 : 1;
}

// Stdout carries the JSON alone and failures go to stderr, so the output can be piped into another
// program.
int Inspect(const std::string& path, std::uint64_t seed) {
    const MapFile file(path);
    const Result<KeyValueDocument> document = file.Open();
    if (!document) {
        std::cerr << path << ": " << document.error() << "\n";
        return 1;
    }
    const Result<std::string> json = InspectMapDocument(*document, seed);
    if (!json) {
        std::cerr << path << ": " << json.error() << "\n";
        return 1;
    }
    std::cout << *json << "\n";
    return 0;
}

}  // namespace
}  // namespace hexfront::maptool

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Without a file name, check falls through to the usage; an empty list would otherwise count
    // as all good.
    if (args.size() >= 2 && args[0] == "check") {
        return hexfront::maptool::Check(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (!args.empty() && args[0] == "inspect") {
        if (args.size() == 2) {
            return hexfront::maptool::Inspect(args[1], hexfront::maptool::kDefaultSeed);
        }
        // The seed is taken in this place only. `inspect FILE --seed 5` also has four words but
        // ends at the usage, as does a seed like 12x that is not a number to its end.
        if (args.size() == 4 && args[1] == "--seed") {
            if (const auto seed =
                    hexfront::maptool::ParseNumber<std::uint64_t>(args[2], 0, UINT64_MAX)) {
                return hexfront::maptool::Inspect(args[3], *seed);
            }
        }
    }
    if (!args.empty() && args[0] == "practice") {
        return hexfront::maptool::WritePracticeMap(
            std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::cerr << hexfront::maptool::kUsage;
    return 2;
}
