/*
 * Lists the saves of one folder in a panel and turns button presses into work on them. Open and
 * each finished save or delete go through Refresh, which reads the folder into `entries` and
 * builds the rows anew in the same order, so a row's number is also its index in `entries`. Saving
 * and loading are handed to the onSave and onLoad callbacks, while deleting is done here through
 * `folder`, in two steps joined by `rowToDelete`. Refusals go through ShowMessage, which also runs
 * onRefused.
 */
#include "match/saves_panel.h"

#include <tuple>
#include <utility>

#include "match/save_preview.h"
#include "platform/text_lookup.h"
#include "ui/panel_animation.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

constexpr float kRowHeight = 64.0f;
// A listed save: its board's picture big enough to tell the maps apart, its lines beside it.
constexpr float kListRowHeight = 104.0f;
// 104 - 8 = 96 units, which leaves 4 free above and below the picture in its row.
constexpr float kPreviewSize = kListRowHeight - 8.0f;
constexpr float kRowButtonWidth = 200.0f;
constexpr float kButtonFont = 28.0f;
// A save's line (its name, date, map, turn and players) takes two lines of small text.
constexpr float kDescriptionFont = 24.0f;

// The panel belongs to `parent`; SavesPanel keeps only the reference, so `parent` has to outlive
// it.
Element& BuildPanel(Element& parent) {
    Element& panel = parent.Add<hexfront::Panel>("SavesPanel");
    panel.size = {1500.0f, 760.0f};
    panel.SetVisible(false);
    return panel;
}

// `fromRight` is the gap between the row's right edge and the button's. Delete at 8 covers 8 to
// 208 units from the edge, so load at 200 + 16 = 216 starts 8 units beyond it.
Button& RowButton(Element& row, std::string name, std::string label, float fromRight,
                  std::function<void()> onClick) {
    Button& button = row.Add<Button>(std::move(name), std::move(label));
    button.anchorMin = button.anchorMax = {1.0f, 0.5f};
    button.pivot = {1.0f, 0.5f};
    button.position = {-fromRight, 0.0f};
    button.size = {kRowButtonWidth, kRowHeight - 8.0f};
    button.label().fontSize = kButtonFont;
    button.onClick = std::move(onClick);
    return button;
}

}  // namespace

// Panel is declared before the references to its children, so it is built before they are added to
// it. Inside the class the member `Panel` hides the type of that name, hence the qualified
// hexfront::Panel. The handlers capture `this`, so the object must stay at its address as long as
// its elements can be pressed.
SavesPanel::SavesPanel(Element& parent, const KeyValueStore& store, const TextLookup& texts,
                       SavesPanelUse use, std::string_view folderName)
    : folder(store, CurrentDate, folderName),
      Panel(BuildPanel(parent)),
      saveName(Panel.Add<TextField>("saveName")),
      saveButton(Panel.Add<Button>("saveButton")),
      closeButton(Panel.Add<Button>("closeSaves")),
      message(Panel.Add<Text>("message")),
      list(Panel.Add<ScrollList>("savesList")),
      DeleteQuestion(Panel.Add<hexfront::Panel>("DeleteQuestion")),
      store_(store),
      folderName_(folderName),
      texts_(texts),
      use_(use) {
    saveName.anchorMin = saveName.anchorMax = {0.0f, 1.0f};
    saveName.pivot = {0.0f, 1.0f};
    saveName.position = {32.0f, -32.0f};
    saveName.size = {760.0f, kRowHeight};
    saveName.maxLength = kLongestSaveName;
    // Submitting the name field takes the same path as the save button, so both apply the same
    // checks.
    saveName.onSubmit = [this](const std::string&) { PressSave(); };
    saveButton.anchorMin = saveButton.anchorMax = {1.0f, 1.0f};
    saveButton.pivot = {1.0f, 1.0f};
    saveButton.position = {-32.0f, -32.0f};
    saveButton.size = {400.0f, kRowHeight};
    saveButton.label().fontSize = kButtonFont;
    saveButton.onClick = [this] { PressSave(); };
    Text& title = Panel.Add<Text>("title");
    title.anchorMin = title.anchorMax = {0.0f, 0.0f};
    title.pivot = {0.0f, 0.0f};
    title.position = {32.0f, 24.0f};
    title.size = {700.0f, kRowHeight};
    title.align = TextAlign::Left;
    closeButton.anchorMin = closeButton.anchorMax = {1.0f, 0.0f};
    closeButton.pivot = {1.0f, 0.0f};
    closeButton.position = {-32.0f, 24.0f};
    closeButton.size = {240.0f, kRowHeight};
    closeButton.onClick = [this] { PressClose(); };
    // Both controls are built for either use and merely hidden when loading, so the references
    // stay valid and SetLabels needs no special case.
    saveName.SetVisible(use == SavesPanelUse::save);
    saveButton.SetVisible(use == SavesPanelUse::save);

    message.anchorMin = {0.0f, 1.0f};
    message.anchorMax = {1.0f, 1.0f};
    message.pivot = {0.5f, 1.0f};
    message.position = {0.0f, -100.0f};
    message.size = {-64.0f, 48.0f};
    message.wrap = true;

    list.anchorMin = {0.0f, 0.0f};
    list.anchorMax = {1.0f, 1.0f};
    // Between the title row and the message and name rows.
    list.position = {0.0f, -36.0f};
    // The list is 280 units shorter than the panel and shifted by 36, so its margins are 140 - 36
    // = 104 on the title's side and 140 + 36 = 176 on the side of the name and message rows. The
    // message ends 100 + 48 = 148 units from its edge, clear of the list.
    list.size = {-64.0f, -280.0f};
    list.spacing = 4.0f;

    DeleteQuestion.size = {720.0f, 300.0f};
    Text& question = DeleteQuestion.Add<Text>("text");
    question.anchorMin = {0.0f, 0.0f};
    question.anchorMax = {1.0f, 0.7f};
    question.wrap = true;
    // `x` is the button's place as a fraction of the question's width. The names double as text
    // keys, by which SetLabels finds and labels the buttons.
    for (const auto& [name, x, yes] : {std::tuple{"yes", 0.3f, true}, {"no", 0.7f, false}}) {
        Button& button = DeleteQuestion.Add<Button>(name);
        button.anchorMin = button.anchorMax = {x, 1.0f};
        button.position = {0.0f, -48.0f};
        button.size = {200.0f, kRowHeight};
        button.onClick = yes ? std::function<void()>([this] { PressDeleteYes(); })
                             : std::function<void()>([this] { PressDeleteNo(); });
    }
    DeleteQuestion.SetVisible(false);
    // Has to come last: it looks up "title", "yes" and "no" by name, and they must have been added
    // by then.
    SetLabels();
}

void SavesPanel::SetLabels() {
    saveButton.label().SetText(texts_.GetLocalizedValue("saveMatch"));
    closeButton.label().SetText(texts_.GetLocalizedValue("close"));
    saveName.placeholder = texts_.GetLocalizedValue("saveNamePlaceholder");
    static_cast<Text*>(Panel.Child("title"))->SetText(texts_.GetLocalizedValue("savedMatches"));
    for (const char* name : {"yes", "no"}) {
        static_cast<Button*>(DeleteQuestion.Child(name))
            ->label()
            .SetText(texts_.GetLocalizedValue(name));
    }
}

void SavesPanel::Click() {
    if (onClick) {
        onClick();
    }
}

// For refusals and failures only: onRefused runs before the text is set. A successful save writes
// its message directly, so that onRefused stays out of it.
void SavesPanel::ShowMessage(const std::string& textKey) {
    if (onRefused) {
        onRefused();
    }
    message.SetText(texts_.GetLocalizedValue(textKey));
}

void SavesPanel::Open() {
    // The dictionary may have loaded or changed language since the panel was built.
    SetLabels();
    // Clears what an earlier visit left behind, such as "saveDone".
    message.SetText({});
    DeleteQuestion.SetVisible(false);
    Refresh();
    OpenPanel(Panel);
}

void SavesPanel::Close() {
    DeleteQuestion.SetVisible(false);
    ClosePanel(Panel);
}

bool SavesPanel::IsOpen() const {
    return Panel.IsVisible();
}

// An entry without a summary could not be read and gets its name and the damaged text only.
// Otherwise the parts are joined by dashes, the map being left out when its name is empty: "Hill
// -  (date)  -  Big Lake  -  Turn 5  -  Red, Blue".
std::string SavesPanel::Describe(const SaveEntry& entry) const {
    if (!entry.summary) {
        return entry.name + "  -  " + texts_.GetLocalizedValue("saveDamaged");
    }
    const SavedMatchSummary& summary = *entry.summary;
    std::string players;
    for (const std::string& player : summary.players) {
        players += (players.empty() ? "" : ", ") + player;
    }
    std::string text = entry.name + "  -  " + summary.description.savedAt;
    if (!summary.description.mapName.empty()) {
        text += "  -  " + summary.description.mapName;
    }
    return text + "  -  " + texts_.GetLocalizedValue("turn") + " " +
           std::to_string(summary.turnCounter) + "  -  " + players;
}

// Each row's handlers capture its number, not its name, so `entries` and the rows must be replaced
// together. A row number kept from before a Refresh may point to another save afterwards.
void SavesPanel::Refresh() {
    entries = folder.List();
    list.RemoveAllChildren();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        Element& entry = list.Add<hexfront::Panel>("save" + std::to_string(i));
        entry.size = {0.0f, kListRowHeight};
        Image& preview =
            entry.Add<Image>("preview", SavePreviewPicture(store_, folderName_, entries[i].name));
        preview.anchorMin = preview.anchorMax = {0.0f, 0.5f};
        preview.pivot = {0.0f, 0.5f};
        preview.position = {8.0f, 0.0f};
        preview.size = {kPreviewSize, kPreviewSize};
        preview.blocksPointer = false;
        // Between the picture and the two buttons.
        const float before = kPreviewSize + 24.0f;
        // The two buttons reach 216 + 200 = 416 units in from the right; 448 leaves a gap of 32
        // beside them.
        const float after = 2.0f * kRowButtonWidth + 48.0f;
        Text& description = entry.Add<Text>("description", Describe(entries[i]));
        description.anchorMin = {0.0f, 0.0f};
        description.anchorMax = {1.0f, 1.0f};
        // With before = 96 + 24 = 120 and after = 448 the text is 568 units narrower than the row,
        // and moving its centre by (120 - 448) / 2 = -164 puts exactly 120 free on the left and
        // 448 on the right.
        description.size = {-before - after, 0.0f};
        description.position = {(before - after) / 2.0f, 0.0f};
        description.align = TextAlign::Left;
        description.fontSize = kDescriptionFont;
        description.wrap = true;
        RowButton(entry, "delete", texts_.GetLocalizedValue("deleteSave"), 8.0f,
                  [this, row] { PressDelete(row); });
        Button& load = RowButton(entry, "load", texts_.GetLocalizedValue("loadSave"),
                                 kRowButtonWidth + 16.0f, [this, row] { PressLoad(row); });
        // A damaged save keeps its delete button, so the player can still get rid of it, but
        // offers no loading.
        load.SetVisible(use_ == SavesPanelUse::load && entries[i].summary.has_value());
    }
}

// The name is checked before onSave is asked, so a refused name never reaches the writing. Either
// refusal leaves the list as it is.
void SavesPanel::PressSave() {
    const std::string name = saveName.GetText();
    if (const std::string_view refusal = RefusalOfSaveName(name); !refusal.empty()) {
        ShowMessage(std::string(refusal));
        return;
    }
    // onSave answers with the text key of its refusal, or an empty string once saved. Without a
    // callback nothing can be saved, which is reported as "saveNotNow".
    const std::string refused = onSave ? onSave(name) : std::string("saveNotNow");
    if (!refused.empty()) {
        ShowMessage(refused);
        return;
    }
    Click();
    message.SetText(texts_.GetLocalizedValue("saveDone"));
    Refresh();
}

// A number outside the list is answered like a damaged save. The load button is hidden on damaged
// rows, but the method can be called directly, so it checks for itself.
void SavesPanel::PressLoad(int row) {
    if (row < 0 || row >= static_cast<int>(entries.size()) ||
        !entries[static_cast<std::size_t>(row)].summary) {
        ShowMessage("saveDamaged");
        return;
    }
    // The sound is the one of going on with the save.
    if (onLoad) {
        onLoad(entries[static_cast<std::size_t>(row)].name);
    }
}

// Deletes nothing yet: it remembers the row and asks, naming the save. PressDeleteYes or
// PressDeleteNo settles it.
void SavesPanel::PressDelete(int row) {
    if (row < 0 || row >= static_cast<int>(entries.size())) {
        return;
    }
    Click();
    rowToDelete = row;
    static_cast<Text*>(DeleteQuestion.Child("text"))
        ->SetText(texts_.GetLocalizedValue("deleteSaveQuestion") + "\n" +
                  entries[static_cast<std::size_t>(row)].name);
    OpenPanel(DeleteQuestion);
}

// Does nothing unless a row is waiting: after an answer `rowToDelete` is -1, so a second press on
// yes cannot delete another save.
void SavesPanel::PressDeleteYes() {
    if (rowToDelete < 0 || rowToDelete >= static_cast<int>(entries.size())) {
        return;
    }
    Click();
    // A reference into `entries`, good only until Refresh replaces them, so every use of the name
    // comes before that call.
    const std::string& name = entries[static_cast<std::size_t>(rowToDelete)].name;
    const Status deleted = folder.Delete(name);
    // The picture goes only once the save itself is gone; a save that could not be deleted keeps
    // its picture in the list.
    if (deleted) {
        DeleteSavePreview(store_, folderName_, name);
    }
    rowToDelete = -1;
    DeleteQuestion.SetVisible(false);
    if (!deleted) {
        ShowMessage("saveNotDeleted");
    }
    // Runs after a failure too, so the list shows what the folder really holds; Refresh leaves the
    // message line alone.
    Refresh();
}

// Close on its own does not run onClose; only this press tells the owner that the player left the
// panel.
void SavesPanel::PressClose() {
    Click();
    Close();
    if (onClose) {
        onClose();
    }
}

void SavesPanel::PressDeleteNo() {
    Click();
    rowToDelete = -1;
    ClosePanel(DeleteQuestion);
}

}  // namespace hexfront
