/*
 * Builds the table of player settings and keeps each row's PlayerInfo in step with its controls.
 * The constructor creates the controls once, hidden, and wires them to the Press handlers;
 * RefreshAfterSelectingScenario then fills and shows as many rows as the map has players. From
 * there data flows from control to PlayerInfo, and a handler writes back to the controls where one
 * choice affects others, as with start positions. Drop-down entries count from 0 while start
 * positions count from 1, so the code converts between the two.
 */
#include "match/player_slots.h"

#include <utility>

#include "platform/random.h"
#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

constexpr float kRowHeight = 52.0f;
constexpr float kControlHeight = 44.0f;
constexpr float kHeadingsTop = 16.0f;
constexpr float kHeadingsHeight = 60.0f;  // two lines of small text
// 16 + 60 + 8 = 84, the top of the first row; slot 2 then starts at 84 + 2 * 52 = 188.
constexpr float kRowsTop = kHeadingsTop + kHeadingsHeight + 8.0f;
constexpr float kColumnGap = 4.0f;
// The rows' controls use a smaller text than the menus, so that the longest faction and team
// names of every language fit one row beside the map list.
constexpr float kRowFont = 24.0f;
constexpr float kTypeIconSide = 28.0f;
constexpr int kTeamChoices = kNumberOfSetupRows + 1;  // no team, then teams 1 to 8

// The columns from left to right, wide enough for their longest text in every language. The
// name field and the computer's difficulty share the second column.
struct Column {
    const char* heading;
    float width;
};
// The order must match ColumnIndex, which is used to index this table. Each heading string serves
// both as the element's name and as the key of its localized text.
constexpr std::array<Column, 6> kColumns = {{{"playerPlaying", 230.0f},
                                             {"playerName", 210.0f},
                                             {"faction", 306.0f},
                                             {"color", 64.0f},
                                             {"startPosition", 140.0f},
                                             {"team", 292.0f}}};
enum ColumnIndex {
    kTypeColumn,
    kNameColumn,
    kFactionColumn,
    kColourColumn,
    kStartColumn,
    kTeamColumn
};

// Left edge of a column: the widths and gaps of those before it. Column 2 starts at 230 + 4 + 210
// + 4 = 448. Passing the number of columns gives the table's full width plus one trailing gap.
float ColumnX(int column) {
    float x = 0.0f;
    for (int c = 0; c < column; ++c) {
        x += kColumns[static_cast<std::size_t>(c)].width + kColumnGap;
    }
    return x;
}

// Anchor and pivot sit at the left edge, halfway down, so a control is centred vertically in its
// row: 44 high in a row of 52 leaves 4 above and below.
void PlaceInColumn(Element& element, int column, float height) {
    element.anchorMin = element.anchorMax = {0.0f, 0.5f};
    element.pivot = {0.0f, 0.5f};
    element.position = {ColumnX(column), 0.0f};
    element.size = {kColumns[static_cast<std::size_t>(column)].width, height};
}

template <typename T>
T& AddControl(Element& row, std::string name, int column) {
    T& control = row.Add<T>(std::move(name));
    PlaceInColumn(control, column, kControlHeight);
    return control;
}

Dropdown& AddChoice(Element& row, std::string name, int column) {
    Dropdown& dropdown = AddControl<Dropdown>(row, std::move(name), column);
    // Child returns a plain Element, so the cast relies on the drop-down's "caption" child being a
    // Text.
    static_cast<Text*>(dropdown.Child("caption"))->fontSize = kRowFont;
    return dropdown;
}

// The setup block at its full size, shrunk to the room it has when that is narrower.
class SetupBlock final : public Element {
  public:
    explicit SetupBlock(std::string elementName) : Element(std::move(elementName)) {
        anchorMin = anchorMax = {0.0f, 0.0f};
        pivot = {0.0f, 0.0f};
        position = {kMapListWidth + kSetupRowsMargin, 0.0f};
        // ColumnX(6) is 1266; without the trailing gap the block is 1262 wide. The height is
        // filled in by PrepareLayout.
        size = {ColumnX(static_cast<int>(kColumns.size())) - kColumnGap, 0.0f};
        blocksPointer = false;
    }
    // Recomputes height and scale from the parent's current rectangle, so the block follows window
    // changes. Dividing by the pixel scale turns screen pixels into the parent's own units. With a
    // parent 1600 units wide, 1600 - 696 - 16 = 888 remain, and the scale becomes 888 / 1262,
    // about 0.70.
    void PrepareLayout() override {
        const Element* parent = Parent();
        // Without a parent or a positive scale the divisions below have no meaning, so the
        // previous size and scale stay.
        if (parent == nullptr || parent->PixelScale().x <= 0.0f) {
            return;
        }
        const UiRect room = parent->ScreenRect();
        size.y = room.h / parent->PixelScale().y;
        const float width = room.w / parent->PixelScale().x - position.x - kSetupRowsMargin;
        // Never enlarges the block. When no width is left at all it stays at full scale, which
        // avoids a zero or negative scale.
        const float fit = width < size.x && width > 0.0f ? width / size.x : 1.0f;
        scale = {fit, fit};
    }
};

// The colour cell: a framed box filled with the slot's colour.
class ColourSwatch final : public Element {
  public:
    explicit ColourSwatch(std::string elementName) : Element(std::move(elementName)) {
        blocksPointer = false;
    }
    void Draw(DrawList& out) const override {
        const Theme& t = theme();
        DrawBox(out, *this, ScreenRect(), Faded(color), Faded(t.panel.border),
                t.borderWidth * PixelScale().x);
    }
};

}  // namespace

// The handlers capture this object and the slot number, so the object has to stay at its address
// for as long as the controls can call them. The rows hold plain pointers to elements owned by the
// element tree.
PlayerSlots::PlayerSlots(Element& panel, const TextLookup& texts, std::vector<Color> playerColours)
    : setupBlock(panel.Add<SetupBlock>("SetupBlock")),
      texts_(texts),
      playerColours_(std::move(playerColours)) {
    // "No team" comes first, so an entry's index is also its team number and needs no conversion.
    std::vector<std::string> teams{texts.GetLocalizedValue("noTeam")};
    for (int team = 1; team < kTeamChoices; ++team) {
        teams.push_back(std::to_string(team));
    }
    Element& headings = setupBlock.Add("SetupHeadings");
    headings.anchorMin = {0.0f, 0.0f};
    headings.anchorMax = {1.0f, 0.0f};
    headings.pivot = {0.0f, 0.0f};
    headings.position = {0.0f, kHeadingsTop};
    headings.size = {0.0f, kHeadingsHeight};
    for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
        const Column& spec = kColumns[static_cast<std::size_t>(column)];
        Text& heading = headings.Add<Text>(spec.heading, texts.GetLocalizedValue(spec.heading));
        PlaceInColumn(heading, column, kHeadingsHeight);
        heading.fontSize = kRowFont;
        heading.wrap = true;
        heading.color = Theme{}.textMuted;
    }
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
        Element& element = setupBlock.Add("PlayerRow" + std::to_string(slot));
        element.anchorMin = {0.0f, 0.0f};
        element.anchorMax = {1.0f, 0.0f};
        element.pivot = {0.0f, 0.0f};
        element.position = {0.0f, kRowsTop + kRowHeight * static_cast<float>(slot)};
        element.size = {0.0f, kRowHeight};
        row.row = &element;
        row.type = &AddControl<Button>(element, "type", kTypeColumn);
        // The type's picture on the left of its button, the word beside it.
        Image& typeIcon = row.type->Add<Image>("icon");
        typeIcon.anchorMin = typeIcon.anchorMax = {0.0f, 0.5f};
        typeIcon.pivot = {0.0f, 0.5f};
        typeIcon.position = {10.0f, 0.0f};
        typeIcon.size = {kTypeIconSide, kTypeIconSide};
        Text& typeLabel = row.type->label();
        typeLabel.fontSize = kRowFont;
        typeLabel.pivot = {0.0f, 0.5f};
        typeLabel.position = {kTypeIconSide + 16.0f, 0.0f};
        typeLabel.size = {-(kTypeIconSide + 24.0f), 0.0f};
        row.type->onClick = [this, slot] { PressChangeTypeOfPlayer(slot); };
        row.name = &AddControl<TextField>(element, "name", kNameColumn);
        row.name->maxLength = kMaxPlayerNameLength;
        row.name->onValueChanged = [this, slot](const std::string&) { PressChangeName(slot); };
        row.name->onSubmit = [this, slot](const std::string&) { EndEditName(slot); };
        // Occupies the same place as the name field; ShowType keeps exactly one of the two
        // visible.
        row.difficulty = &AddChoice(element, "difficulty", kNameColumn);
        row.difficulty->SetOptions(
            {texts.GetLocalizedValue("easy"), texts.GetLocalizedValue("normal"),
             texts.GetLocalizedValue("hard"), texts.GetLocalizedValue("difficultyGeneral")});
        row.difficulty->onValueChanged = [this, slot](int) { PressOnChanceCPUDifficulty(slot); };
        row.faction = &AddChoice(element, "faction", kFactionColumn);
        row.faction->SetOptions({texts.GetLocalizedValue("germany"), texts.GetLocalizedValue("usa"),
                                 texts.GetLocalizedValue("soviet")});
        row.faction->onValueChanged = [this, slot](int) { PressChangeFaction(slot); };
        row.colour = &AddControl<Button>(element, "colour", kColourColumn);
        row.colour->onClick = [this, slot] { PressColor(slot); };
        Element& swatch = row.colour->Add<ColourSwatch>("swatch");
        swatch.anchorMin = {0.0f, 0.0f};
        swatch.anchorMax = {1.0f, 1.0f};
        // The anchors stretch the swatch over the button and the negative size takes 20 off each
        // dimension, so a 64 by 44 button shows a 44 by 24 swatch with the button around it.
        swatch.size = {-20.0f, -20.0f};
        row.startPos = &AddChoice(element, "startPos", kStartColumn);
        row.startPos->onValueChanged = [this, slot](int) { PressOnChanceStartPos(slot); };
        row.team = &AddChoice(element, "team", kTeamColumn);
        row.team->SetOptions(teams);
        row.team->onValueChanged = [this, slot](int) { PressOnChanceTeam(slot); };
    }
    ResetAndHideRows();
}

// Slots count from 0 but players are numbered from 1: slot 2 gets the localized word for player
// followed by 3.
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

// Starts from a full reset, so rows used by a larger map before do not stay visible. Beyond
// kNumberOfSetupRows no row is filled, though numberOfPlayers keeps the map's own count, and
// PressOnChanceStartPos therefore limits it again.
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
        // A random number is drawn for computer slots only, so the number of draws depends on
        // numberOfHumanPlayers. Human slots begin with faction 0.
        info.faction = info.isHumanPlayer ? 0 : random.Range(0, kFactionChoices);
        // Using the slot as the colour index gives the rows different colours at first.
        info.currentColor = slot;
        info.currentCredits = startingCredits;
        // The stored position is one more than the drop-down entry set below: slot 0 stores 1 and
        // shows entry 0.
        info.startingPos = slot + 1;
        info.team = 0;
        // Computer slots get a name too, so a row switched to human later already has text in its
        // field.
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

// Brings icon, word and the shared second column in line with isHumanPlayer. It has to run after
// every change of that flag. The hidden control keeps its value, so switching back and forth loses
// neither name nor difficulty.
void PlayerSlots::ShowType(SetupRow& row) {
    row.typeIcon = row.info.isHumanPlayer ? kHumanIcon : kComputerIcon;
    static_cast<Image*>(row.type->Child("icon"))->image =
        row.info.isHumanPlayer ? "ui/match/Icon_Human.svg" : "ui/match/Icon_Computer.svg";
    row.type->label().SetText(
        texts_.GetLocalizedValue(row.info.isHumanPlayer ? "human" : "computer"));
    row.name->SetVisible(row.info.isHumanPlayer);
    row.difficulty->SetVisible(!row.info.isHumanPlayer);
}

void PlayerSlots::PaintColour(SetupRow& row) {
    // A negative colour becomes a huge unsigned index, so the one comparison rejects it as well as
    // an index past the palette; the row then keeps the colour it had.
    const auto index = static_cast<std::size_t>(row.info.currentColor);
    if (index < playerColours_.size()) {
        row.colour->color = playerColours_[index];
        row.colour->Child("swatch")->color = playerColours_[index];
    }
}

void PlayerSlots::PressChangeTypeOfPlayer(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.isHumanPlayer = !row.info.isHumanPlayer;
    ShowType(row);
}

// Runs on each change of the text and stores it as typed, even when empty. The default name is not
// put in here, because that would refill the field while the player is still clearing it.
void PlayerSlots::PressChangeName(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    row.info.playerName = row.name->GetText();
    isNameEditing = true;
}

void PlayerSlots::EndEditName(int slot) {
    SetupRow& row = PlayersList[static_cast<std::size_t>(slot)];
    // The raw text has to be stored first, since NameOfSlot reads playerName: an emptied field
    // then yields the default name, which is written back to the field as well.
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
    // Steps through the palette and wraps: with 10 colours, 9 is followed by 0. Other rows are not
    // consulted, so two slots may end up with the same colour.
    row.info.currentColor = colour >= kNumberOfPlayerColours - 1 ? 0 : colour + 1;
    PaintColour(row);
}

// Combines two sources: the drop-downs, where the moved slot already shows its new entry, and
// startingPos, where the other slots still hold their old places. With three players on 1, 2 and
// 3, slot 0 choosing 3 leaves entries 2, 1, 2 shown. Entry 0 is free, so slot 2, which stood on 3,
// moves to position 1.
void PlayerSlots::PressOnChanceStartPos(int slot) {
    const int players = std::min(numberOfPlayers, kNumberOfSetupRows);
    std::vector<bool> shown(static_cast<std::size_t>(players), false);
    for (int j = 0; j < players; ++j) {
        const int entry = PlayersList[static_cast<std::size_t>(j)].startPos->Value();
        // Entries outside the rows in play must not index `shown`.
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
                // One move is enough: the positions were distinct before the change, so at most
                // one other slot can stand on the chosen one.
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
