#include "sim_output.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hexfront::sim {

namespace {

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

double PerTurn(const PlayerStats& stats) {
    return stats.playerTurns > 0 ? stats.computeMsTotal / stats.playerTurns : 0.0;
}

}  // namespace

std::string OutcomeText(const SimReport& report) {
    const std::string player = std::to_string(report.judgedPlayer);
    switch (report.outcome) {
        case SimOutcome::victory:
            return "victory of player " + player;
        case SimOutcome::defeat:
            return "defeat of player " + player;
        case SimOutcome::turnCap:
            return "turn cap";
        case SimOutcome::stalled:
            return "stalled: a unit never finished its action";
        case SimOutcome::sequencerStopped:
            return "the turn sequencer stopped";
        case SimOutcome::saved:
            return "saved between two computer turns";
    }
    return "unknown";
}

std::string ReportText(const SimReport& report) {
    std::ostringstream out;
    out << "outcome: " << OutcomeText(report) << "\n";
    out << "turns played: " << report.turnsPlayed << " (" << report.playerTurns
        << " player-turns)\n";
    out << "player  kills  losses  credits  units  bases  ms/turn  max ms\n";
    for (const PlayerStats& p : report.players) {
        char line[128];
        std::snprintf(line, sizeof line, "%6d %6d %7d %8d %6d %6d %8.3f %7.3f\n", p.player, p.kills,
                      p.losses, p.credits, p.units, p.bases, PerTurn(p), p.computeMsMax);
        out << line;
    }
    char times[128];
    std::snprintf(times, sizeof times, "wall time: %.3f s, virtual time: %.1f s\n",
                  report.wallSeconds, report.virtualSeconds);
    out << times;
    out << "invariant breaches: " << report.breaches.size() << "\n";
    for (const BreachRecord& b : report.breaches) {
        out << "  turn " << b.turn << ", player " << b.player << ": " << b.rule;
        if (!b.unit.empty()) {
            out << " - " << b.unit;
        }
        out << ": " << b.detail << "\n";
    }
    for (const TraceEntry& t : report.trace) {
        out << "trace turn " << t.turn << " player " << t.player << " " << Hex(t.hash) << "\n";
    }
    return out.str();
}

std::string ReportJson(const SimReport& report) {
    nlohmann::json json;
    json["outcome"] = OutcomeText(report);
    json["judgedPlayer"] = report.judgedPlayer;
    json["turnsPlayed"] = report.turnsPlayed;
    json["playerTurns"] = report.playerTurns;
    json["wallSeconds"] = report.wallSeconds;
    json["virtualSeconds"] = report.virtualSeconds;
    nlohmann::json players = nlohmann::json::array();
    for (const PlayerStats& p : report.players) {
        players.push_back({{"player", p.player},
                           {"kills", p.kills},
                           {"losses", p.losses},
                           {"credits", p.credits},
                           {"units", p.units},
                           {"bases", p.bases},
                           {"playerTurns", p.playerTurns},
                           {"computeMsPerTurn", PerTurn(p)},
                           {"computeMsMax", p.computeMsMax}});
    }
    json["players"] = players;
    nlohmann::json breaches = nlohmann::json::array();
    for (const BreachRecord& b : report.breaches) {
        breaches.push_back({{"turn", b.turn},
                            {"player", b.player},
                            {"unit", b.unit},
                            {"rule", b.rule},
                            {"detail", b.detail}});
    }
    json["breaches"] = breaches;
    if (!report.trace.empty()) {
        nlohmann::json trace = nlohmann::json::array();
        for (const TraceEntry& t : report.trace) {
            trace.push_back({{"turn", t.turn}, {"player", t.player}, {"hash", Hex(t.hash)}});
        }
        json["trace"] = trace;
    }
    return json.dump(2) + "\n";
}

}  // namespace hexfront::sim
