#pragma once
// What hexfront-sim prints: the outcome, turns, each player's kills, losses, credits, units and
// bases, the times, every breach of the board's rules, and the state trace when asked for.

#include <string>

#include "simulation.h"

namespace hexfront::sim {

std::string OutcomeText(const SimReport& report);
std::string ReportText(const SimReport& report);
std::string ReportJson(const SimReport& report);

}  // namespace hexfront::sim
