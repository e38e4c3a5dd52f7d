/*
 * Turns the words after "practice" into a board spec, a data folder and a map name, has the board
 * built from the spec, marks the start positions and saves it as a map document. The board is
 * built only once all words are understood and both the folder and the name are known, so a
 * mistyped command writes nothing.
 */
#include "practice.h"

#include <cstdint>
#include <iostream>
#include <optional>

#include "mapdoc/map_saving.h"
#include "mapdoc/practice_board.h"
#include "numbers.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/text_lookup.h"

namespace hexfront::maptool {

int WritePracticeMap(const std::vector<std::string>& args) {
    PracticeBoardSpec spec;
    std::optional<std::string> dataDir;
    std::optional<std::string> name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // An option that comes last has no value. It then matches none of the option branches,
        // cannot be the name either because of its dashes, and ends at the "unexpected" message.
        const bool hasValue = i + 1 < args.size();
        if (word == "--data-dir" && hasValue) {
            dataDir = args[++i];
            continue;
        }
        if (hasValue && (word == "--side" || word == "--players" || word == "--units" ||
                         word == "--difficulty" || word == "--credits")) {
            // `word` still refers to the option after `i` has moved on to the value, which is why
            // the message can name it.
            const std::optional<int> number = ParseNumber<int>(args[++i], 0, 1'000'000);
            if (!number) {
                std::cerr << "hexfront-map practice: bad value for " << word << "\n";
                return 2;
            }
            // Credits is what remains after the four tests. An option added to the condition above
            // without a case here would overwrite the credits.
            int& field = word == "--side"         ? spec.side
                         : word == "--players"    ? spec.players
                         : word == "--units"      ? spec.unitsPerPlayer
                         : word == "--difficulty" ? spec.cpuDifficlty
                                                  : spec.credits;
            field = *number;
            continue;
        }
        if (word == "--seed" && hasValue) {
            const auto seed = ParseNumber<std::uint64_t>(args[++i], 0, UINT64_MAX);
            if (!seed) {
                std::cerr << "hexfront-map practice: bad value for --seed\n";
                return 2;
            }
            spec.seed = *seed;
            continue;
        }
        // Only the first plain word is the name. A second one is refused, so a name with spaces
        // has to be quoted.
        if (!name && !word.starts_with("--")) {
            name = word;
            continue;
        }
        std::cerr << "hexfront-map practice: unexpected '" << word << "'\n";
        return 2;
    }
    if (!dataDir || !name) {
        std::cerr << "hexfront-map practice: needs --data-dir DIR and a map name\n";
        return 2;
    }

    BoardRegistry board = BuildPracticeBoard(spec);
    // The players' start positions are where their headquarters stand, as a map maker sets them.
    const KeysAsTexts texts;
    // Markers are added in the order of the base list, so that order decides which headquarters
    // gets which position.
    for (const auto& base : board.listOfLocations) {
        if (base->isHeadquarters()) {
            board.AddPlayerStatPos(base->myPoint, texts);
        }
    }
    const DataFolder folder(*dataDir);
    const KeyValueStore store(folder);
    if (const Status saved = SaveMapInFile(store, board, *name); !saved) {
        std::cerr << "hexfront-map practice: " << saved.error() << "\n";
        return 1;
    }
    std::cout << (folder.Root() / EditorMapPath(*name)).string() << ": "
              << board.listOfUnitsCharacters.size() << " units, " << board.listOfLocations.size()
              << " bases\n";
    return 0;
}

}  // namespace hexfront::maptool
