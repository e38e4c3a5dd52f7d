#include "ai/computer_match.h"

#include <utility>

#include "mapdoc/board_builder.h"

namespace hexfront {

ComputerMatch::ComputerMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                             MatchOptions matchOptions, ComputerPlayer* sequencerSide)
    : options(matchOptions),
      random(seed),
      cosmetic(seed ^ 0x636f736d65746963ULL),
      texts_(texts),
      map(std::make_unique<MapGenerator>(
          std::move(board),
          MatchContext{options, scheduler, random, cosmetic, texts, screen, screen, panels, camera,
                       screen, lifetimeKills, killStore,
                       sequencerSide != nullptr ? *sequencerSide : computer, computer})) {
    computer.Attach(PartsOf(*map, options, scheduler, random, prices));
}

ComputerMatch::~ComputerMatch() {
    computer.Detach();
    map.reset();
    scheduler.StopAll();
}

Status ComputerMatch::LoadDocument(MapDocument document) {
    BoardBuilder builder(map->board, scheduler, random, cosmetic, texts_, canChangeMap_);
    builder.BuildLoadedDocument(std::move(document));
    if (!scheduler.RunUntil([&] { return !builder.IsBuilding(); }, HeadlessMatch::kSettleFrames)) {
        return Status::Failure("the board was still being built");
    }
    return Status::Ok();
}

void ComputerMatch::Start() {
    map->StartMatch(MatchStartSetup{});
    Settle();
}

bool ComputerMatch::EndTurn() {
    return map->Dispatch(PlayerOrder::Of(PlayerOrderKind::nextTurn));
}

bool ComputerMatch::Settle(int maxFrames) {
    return scheduler.RunUntil([this] { return scheduler.RunningCount() == 0; }, maxFrames)
        .has_value();
}

}  // namespace hexfront
