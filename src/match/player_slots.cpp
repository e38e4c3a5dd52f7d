#include "match/player_slots.h"

#include <utility>

#include "platform/random.h"
#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

constexpr float kRowHeight = 56.0f;
constexpr float kRowsTop = 80.0f;
constexpr int kTeamChoices = kNumberOfSetupRows + 1;  // no team, then teams 1 to 8

template <typename T>
T& AddControl(Element& row, std::string name, float x, float width) {
    T& control = row.Add<T>(std::move(name));
    control.anchorMin = control.anchorMax = {0.0f, 0.5f};
    control.pivot = {0.0f, 0.5f};
    control.position = {x, 0.0f};
    control.size = {width, kRowHeight - 8.0f};
    return control;
}

}  // namespace

PlayerSlots::PlayerSlots(Element& panel, const TextLookup& texts, std::vector<Color> playerColours)
    : texts_(texts), playerColours_(std::move(playerColours)) {
    std::vector<std::string> teams{texts.GetLocalizedValue("noTeam")};
    for (int team = 1; team < kTeamChoices; ++team) {
        teams.push_back(std::to_string(team));
    }
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
        Element& element = panel.Add("PlayerRow" + std::to_string(slot));
        element.anchorMin = {0.5f, 0.0f};
        element.anchorMax = {1.0f, 0.0f};
        element.pivot = {0.0f, 0.0f};
        element.position = {0.0f, kRowsTop + kRowHeight * static_cast<float>(slot)};
        element.size = {0.0f, kRowHeight};
        row.row = &element;
        row.type = &AddControl<Button>(element, "type", 0.0f, 56.0f);
        row.type->onClick = [this, slot] { PressChangeTypeOfPlayer(slot); };
        row.name = &AddControl<TextField>(element, "name", 64.0f, 240.0f);
        row.name->maxLength = kMaxPlayerNameLength;
        row.name->onValueChanged = [this, slot](const std::string&) { PressChangeName(slot); };
        row.name->onSubmit = [this, slot](const std::string&) { EndEditName(slot); };
        row.difficulty = &AddControl<Dropdown>(element, "difficulty", 64.0f, 240.0f);
        row.difficulty->SetOptions(
            {texts.GetLocalizedValue("easy"), texts.GetLocalizedValue("normal"),
             texts.GetLocalizedValue("hard"), texts.GetLocalizedValue("difficultyGeneral")});
        row.difficulty->onValueChanged = [this, slot](int) { PressOnChanceCPUDifficulty(slot); };
        row.faction = &AddControl<Dropdown>(element, "faction", 312.0f, 180.0f);
        row.faction->SetOptions({texts.GetLocalizedValue("germany"), texts.GetLocalizedValue("usa"),
                                 texts.GetLocalizedValue("soviet")});
        row.faction->onValueChanged = [this, slot](int) { PressChangeFaction(slot); };
        row.colour = &AddControl<Button>(element, "colour", 500.0f, 56.0f);
        row.colour->onClick = [this, slot] { PressColor(slot); };
        row.startPos = &AddControl<Dropdown>(element, "startPos", 564.0f, 80.0f);
        row.startPos->onValueChanged = [this, slot](int) { PressOnChanceStartPos(slot); };
        row.team = &AddControl<Dropdown>(element, "team", 652.0f, 140.0f);
        row.team->SetOptions(teams);
        row.team->onValueChanged = [this, slot](int) { PressOnChanceTeam(slot); };
    }
    ResetAndHideRows();
}

std::string PlayerSlots::DefaultNameOfSlot(int slot) const {
    return texts_.GetLocalizedValue("player") + " " + std::to_string(slot + 1);
}

std::string PlayerSlots::NameOfSlot(int slot) const {
    const SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    return row.info.playerName.empty() ? DefaultNameOfSlot(slot) : row.info.playerName;
}

void PlayerSlots::ResetAndHideRows() {
    for (SetupRow& row : PlayersList) {
        row.info.ResetPlayerInfo();
        row.row->SetVisible(false);
    }
}

void PlayerSlots::RefreshAfterSelectingScenario(int players, int startingCredits,
                                                GameRandom& random) {
    ResetAndHideRows();
    numberOfPlayers = players;
    std::vector<std::string> positions;
    for (int n = 1; n <= players; ++n) {
        positions.push_back(std::to_string(n));
    }
    for (int slot = 0; slot < players && slot < kNumberOfSetupRows; ++slot) {
        SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
        PlayerInfo& info = row.info;
        row.row->SetVisible(true);
        info.WillPlay = true;
        info.isHumanPlayer = slot < numberOfHumanPlayers;
        info.cpuDifficlty = kDifficultyEasy;
        info.faction = info.isHumanPlayer ? 0 : random.Range(0, kFactionChoices);
        info.currentColor = slot;
        info.currentCredits = startingCredits;
        info.startingPos = slot + 1;
        info.team = 0;
        info.playerName = DefaultNameOfSlot(slot);
        row.name->SetText(info.playerName);
        row.difficulty->SetValue(kDifficultyEasy, false);
        row.faction->SetValue(info.faction, false);
        row.startPos->SetOptions(positions);
        row.startPos->SetValue(slot, false);
        row.team->SetValue(0, false);
        ShowType(row);
        PaintColour(row);
    }
}

void PlayerSlots::ShowType(SetupRow& row) {
    row.typeIcon = row.info.isHumanPlayer ? kHumanIcon : kComputerIcon;
    row.type->icon =
        row.info.isHumanPlayer ? "ui/match/Icon_Human.svg" : "ui/match/Icon_Computer.svg";
    row.type->label().SetText(
        texts_.GetLocalizedValue(row.info.isHumanPlayer ? "human" : "computer"));
    row.name->SetVisible(row.info.isHumanPlayer);
    row.difficulty->SetVisible(!row.info.isHumanPlayer);
}

void PlayerSlots::PaintColour(SetupRow& row) {
    const auto index = static_cast<std::size_t>(row.info.currentColor);
    if (index < playerColours_.size()) {
        row.colour->color = playerColours_[index];
    }
}

void PlayerSlots::PressChangeTypeOfPlayer(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.isHumanPlayer = !row.info.isHumanPlayer;
    ShowType(row);
}

void PlayerSlots::PressChangeName(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.playerName = row.name->GetText();
    isNameEditing = true;
}

void PlayerSlots::EndEditName(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.playerName = row.name->GetText();
    row.info.playerName = NameOfSlot(slot);
    if (row.name->GetText() != row.info.playerName) {
        row.name->SetText(row.info.playerName);
    }
    isNameEditing = false;
}

void PlayerSlots::PressOnChanceCPUDifficulty(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.cpuDifficlty = row.difficulty->Value();
}

void PlayerSlots::PressChangeFaction(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.faction = row.faction->Value();
}

void PlayerSlots::PressColor(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    const int colour = row.info.currentColor;
    row.info.currentColor = colour >= kNumberOfPlayerColours - 1 ? 0 : colour + 1;
    PaintColour(row);
}

void PlayerSlots::PressOnChanceStartPos(int slot) {
    const int players = std::min(numberOfPlayers, kNumberOfSetupRows);
    std::vector<bool> shown(static_cast<std::size_t>(players), false);
    for (int j = 0; j < players; ++j) {
        const int entry = PlayersList[static_cast<std::size_t>(j)].startPos->Value();
        if (entry >= 0 && entry < players) {
            shown[static_cast<std::size_t>(entry)] = true;
        }
    }
    SetupRow& moved = PlayersList[static_cast<std::size_t>(slot)];
    moved.info.startingPos = moved.startPos->Value() + 1;
    for (int j = 0; j < players; ++j) {
        SetupRow& other = PlayersList[static_cast<std::size_t>(j)];
        if (j == slot || other.info.startingPos != moved.info.startingPos) {
            continue;
        }
        for (int free = 0; free < players; ++free) {
            if (!shown[static_cast<std::size_t>(free)]) {
                other.info.startingPos = free + 1;
                other.startPos->SetValue(free, false);
                return;
            }
        }
    }
}

void PlayerSlots::PressOnChanceTeam(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.team = row.team->Value();
}

void PlayerSlots::SetStartingCredits(int credits) {
    for (SetupRow& row : PlayersList) {
        row.info.currentCredits = credits;
    }
}

}  // namespace hexfront
