#pragma once
// The sounds the game asks for, by the names the sound bank knows them by: what the rules play
// in a fight, the selection answer of each kind, the moving set of each kind, the recruit sound
// of each class and the victory fanfare of each faction. One table each, so a test can check
// that every name asked for has a recipe.

#include <optional>
#include <span>
#include <string_view>

#include "model/model_types.h"
#include "model/unit_catalogue.h"
#include "rules/battle_sink.h"
#include "rules/presentation_sink.h"
#include "turns/command_state.h"

namespace hexfront {

std::string_view SoundNameOf(BattleSound sound);
std::string_view SoundNameOf(SelectionSound sound);
// The set a kind's first step plays, or nothing for a kind that moves silently (artillery).
std::optional<std::string_view> MovingSoundSetOf(UnitRole role, MovingSound terrain);
std::string_view RecruitSoundOf(TypeOfUnit type);
std::string_view VictoryFanfareOf(Faction faction);

// Answers to orders and the front end's own sounds.
inline constexpr std::string_view kClickSoundName = "click";
inline constexpr std::string_view kNotAvailableSoundName = "notAvailable";
inline constexpr std::string_view kOutOfAmmoSoundName = "outOfAmmo";
inline constexpr std::string_view kRadarDetectionSoundName = "radarDetection";
inline constexpr std::string_view kRepairSoundName = "repair";
inline constexpr std::string_view kIntroSoundName = "intro";
// Music: the main menu's theme, the setup screens' relaxed track and the match rotation.
inline constexpr std::string_view kThemeTrackName = "theme";
inline constexpr std::string_view kRelaxedIntroTrackName = "relaxedIntro";
std::span<const std::string_view> MatchTrackNames();

// Every name above, once each: what the sound bank must be able to make.
std::span<const std::string_view> AllRequestedSoundNames();

}  // namespace hexfront
