#include "mapdoc/map_rules_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "mapdoc/board_builder.h"
#include "mapdoc/record_tables.h"
#include "model/board_invariants.h"
#include "model/player_start_pos.h"
#include "platform/random.h"
#include "platform/safe_text.h"
#include "platform/task.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// The place of a unit record field in the unit family.
std::size_t UnitField(std::string_view name) {
    const auto& fields = UnitRecords().fields;
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const RecordFieldSpec& spec) { return spec.name == name; });
    return static_cast<std::size_t>(found - fields.begin());
}

// The record with the passenger's ride removed: it stands on its cell.
std::string SetDown(std::string_view record) {
    const std::size_t carried = UnitField("isBeingTransported");
    const std::size_t link = UnitField("myTransport_ID_INTERNAL");
    std::vector<std::string_view> fields = SplitRecord(record);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += i == 0 ? "" : ";";
        out += i == carried ? std::string_view("False")
               : i == link  ? std::string_view()
                            : fields[i];
    }
    return out;
}

bool AnyUnitNamed(const BoardRegistry& board, const std::string& id) {
    return std::any_of(board.listOfUnitsCharacters.begin(), board.listOfUnitsCharacters.end(),
                       [&](const auto& unit) { return unit->UNIT_ID_INTERNAL == id; });
}

class RulesCheck {
  public:
    explicit RulesCheck(MapDocument& document) : document_(document) {}

    MapRulesCheck Run() {
        if (!Build()) {
            result_.refusals.push_back("the board could not be built from the records");
            return std::move(result_);
        }
        // A map names players 1 to 8; which of them play is chosen when the match is set up.
        board_.playersInfo.assign(kMaxPlayerStartPositions, PlayerInfo{});
        SetDownPassengersWithoutTransport();
        for (const InvariantBreach& breach : CheckBoardInvariants(board_)) {
            result_.refusals.push_back(
                EscapedText(Where(breach.unit) + breach.rule + " (" + breach.detail + ")"));
        }
        for (const auto& [index, record] : setDown_) {
            document_.unitRecords[index] = record;
            result_.repairs.push_back(EscapedText(
                RecordKey(UnitRecords().keyPrefix, index) +
                ": its transport is not on the map, so it stands on the cell it rode on"));
        }
        return std::move(result_);
    }

  private:
    bool Build() {
        BoardBuilder builder(board_, scheduler_, random_, random_, texts_, built_);
        builder.options.currentTypeOfGame = TypeOfGame::mapEditor;
        builder.BuildLoadedDocument(document_);
        return scheduler_.RunUntil([&] { return built_; }, 10).has_value() &&
               board_.listOfUnitsCharacters.size() == document_.unitRecords.size();
    }

    // Each passenger whose transport no unit of the map is, set down where it rode when that
    // breaks no rule its ride did not: its cell free for its class, land or water it can stand
    // on. One by one, so that two passengers cannot both take one free slot.
    void SetDownPassengersWithoutTransport() {
        std::size_t breaches = CheckBoardInvariants(board_).size();
        for (std::size_t i = 0; i < board_.listOfUnitsCharacters.size(); ++i) {
            UnitCharacter& unit = *board_.listOfUnitsCharacters[i];
            if (!unit.isUnitGroupActive || !unit.isBeingTransported ||
                AnyUnitNamed(board_, unit.myTransport_ID_INTERNAL)) {
                continue;
            }
            unit.isBeingTransported = false;
            const std::size_t after = CheckBoardInvariants(board_).size();
            if (after < breaches) {  // its ride's breach gone and no other come
                breaches = after;
                unit.myTransport_ID_INTERNAL.clear();
                setDown_.emplace(i, SetDown(document_.unitRecords[i]));
            } else {
                unit.isBeingTransported = true;
            }
        }
    }

    std::string Where(const UnitCharacter* unit) const {
        const auto& units = board_.listOfUnitsCharacters;
        const auto found = std::find_if(units.begin(), units.end(),
                                        [&](const auto& held) { return held.get() == unit; });
        if (unit == nullptr || found == units.end()) {
            return "";
        }
        return RecordKey(UnitRecords().keyPrefix, static_cast<std::size_t>(found - units.begin())) +
               ": ";
    }

    MapDocument& document_;
    MapRulesCheck result_;
    BoardRegistry board_;
    Scheduler scheduler_;
    GameRandom random_{0};
    KeysAsTexts texts_;
    bool built_ = false;
    std::map<std::size_t, std::string> setDown_;
};

}  // namespace

MapRulesCheck CheckMapRules(MapDocument& document) {
    return RulesCheck(document).Run();
}

}  // namespace hexfront
