/*
 * Turns a SimReport into a text for people or a JSON document for other programs. Both forms take
 * the outcome from OutcomeText and the times from SummariseTurnTimes, once for each player and
 * once over AllTurns, so their figures agree. The functions only read the report, keep nothing
 * between calls and return the whole output as one string.
 */
#include "sim_output.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hexfront::sim {

namespace {

// Sixteen digits and the closing null fill the 17 bytes. Leading zeros are kept, so 255 gives
// 00000000000000ff and the hashes of two traces line up.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Every player-turn of the match, whoever played it.
std::vector<double> AllTurns(const SimReport& report) {
    // The times come out grouped by player, not in play order; SummariseTurnTimes sorts them, so
    // the order does not matter.
    std::vector<double> all;
    for (const PlayerStats& p : report.players) {
        all.insert(all.end(), p.turnMs.begin(), p.turnMs.end());
    }
    return all;
}

nlohmann::json TimesJson(const TurnTimes& times) {
    return {{"medianMs", times.medianMs},
            {"slowest5PercentMs", times.slowest5PercentMs},
            {"slowestMs", times.slowestMs}};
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
    }
    return "unknown";
}

std::string ReportText(const SimReport& report) {
    std::ostringstream out;
    out << "outcome: " << OutcomeText(report) << "\n";
    out << "turns played: " << report.turnsPlayed << " (" << report.playerTurns
        << " player-turns)\n";
    out << "player  kills  losses  credits  units  bases  median ms  slowest 5% ms  slowest ms\n";
    for (const PlayerStats& p : report.players) {
        const TurnTimes t = SummariseTurnTimes(p.turnMs);
        // The widths match the headings above, so change both together. They are minimum widths: a
        // row takes 83 characters with its newline, and a larger number pushes the row wider
        // instead of being cut.
        char line[160];
        std::snprintf(line, sizeof line, "%6d %6d %7d %8d %6d %6d %10.3f %14.3f %11.3f\n", p.player,
                      p.kills, p.losses, p.credits, p.units, p.bases, t.medianMs,
                      t.slowest5PercentMs, t.slowestMs);
        out << line;
    }
    // The median is taken over the pooled turns, not over the players' medians: times 1, 1, 1 for
    // one player and 9 for another give 1, not 5.
    const TurnTimes all = SummariseTurnTimes(AllTurns(report));
    char times[256];
    std::snprintf(times, sizeof times,
                  "computer player-turns: median %.3f ms, slowest 5%% %.3f ms, slowest %.3f ms\n"
                  "loading to the first turn: %.3f ms\n"
                  "wall time: %.3f s, virtual time: %.1f s\n",
                  all.medianMs, all.slowest5PercentMs, all.slowestMs, report.firstTurnMs,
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
    // The library's default object sorts its keys, so the printed order is alphabetical and not
    // that of these assignments.
    nlohmann::json json;
    json["outcome"] = OutcomeText(report);
    // Stays 0 unless the run ended in a victory or a defeat.
    json["judgedPlayer"] = report.judgedPlayer;
    json["turnsPlayed"] = report.turnsPlayed;
    json["playerTurns"] = report.playerTurns;
    json["wallSeconds"] = report.wallSeconds;
    json["virtualSeconds"] = report.virtualSeconds;
    json["firstTurnMs"] = report.firstTurnMs;
    json["turnTimes"] = TimesJson(SummariseTurnTimes(AllTurns(report)));
    // Made an array at once, because a json value left unset would print as null instead of []
    // when nothing is added.
    nlohmann::json players = nlohmann::json::array();
    for (const PlayerStats& p : report.players) {
        players.push_back({{"player", p.player},
                           {"kills", p.kills},
                           {"losses", p.losses},
                           {"credits", p.credits},
                           {"units", p.units},
                           {"bases", p.bases},
                           {"playerTurns", p.playerTurns},
                           {"turnTimes", TimesJson(SummariseTurnTimes(p.turnMs))}});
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
    // Without a trace the key is absent, not an empty array.
    if (!report.trace.empty()) {
        nlohmann::json trace = nlohmann::json::array();
        for (const TraceEntry& t : report.trace) {
            // The hash goes out as a string, because many JSON readers hold numbers as doubles,
            // which are exact only up to 2^53.
            trace.push_back({{"turn", t.turn}, {"player", t.player}, {"hash", Hex(t.hash)}});
        }
        json["trace"] = trace;
    }
    // The 2 is the indent. With its default settings dump throws on a string that is not valid
    // UTF-8, so the breach texts must be valid.
    return json.dump(2) + "\n";
}

}  // namespace hexfront::sim
