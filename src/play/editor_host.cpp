/*
 * Builds the map editor's widgets once, turns player input into calls on editor_, and copies the
 * resulting state back to the widgets. Button handlers and strokes over the board both change
 * editor_ first and then call Refresh, which reads that state and sets visibility, texts and
 * highlights. Refresh dereferences the panel pointers, so it may run only after the Build methods
 * have set them. Two scheduler tasks work beside this: one moves the camera and rebuilds the
 * board's sprites each frame, the other advances a balance test in small slices. Both use members
 * through this and are stopped by owner in the destructor.
 */
#include "play/editor_host.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <variant>

#include "frontend/menu_look.h"
#include "mapdoc/map_preview.h"
#include "mapdoc/map_saving.h"
#include "model/unit_catalogue.h"
#include "presentation/world_builder.h"
#include "texts/localization_manager.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

// The text key of each tool button, by tool number.
constexpr std::array<const char*, kEditorToolCount> kToolKeys = {
    "toolSelect",     "toolAddTile",   "toolRemoveTile", "toolClear",       "hill",
    "forest",         "road",          "water",          "mountain",        "hqLarge",
    "airstrip",       "city",          "bunker",         "toolAddStartPos", "toolRemoveStartPos",
    "toolRemoveUnit", "harbor",        "grassland",      "desert",          "fallout",
    "toolAddSpawner", "toolAllGround", "toolAllWater",   "strategicPoint"};

// Ties a symmetry to the text key its button shows, so that the mode and the label are taken from
// one entry and cannot drift apart.
struct MirrorChoice {
    MirrorSymmetry symmetry;
    const char* key;
};
// The order here is the order in which presses of the mirror button step through the modes; after
// the last entry it wraps to the first. The first entry is also the fallback when the current mode
// is not in the table.
constexpr std::array<MirrorChoice, 6> kMirrorChoices = {{
    {MirrorSymmetry::none, "mirrorNone"},
    {MirrorSymmetry::leftRight, "mirrorLeftRight"},
    {MirrorSymmetry::topBottom, "mirrorTopBottom"},
    {MirrorSymmetry::point, "mirrorPoint"},
    {MirrorSymmetry::rotation3, "mirrorThirds"},
    {MirrorSymmetry::rotation6, "mirrorSixths"},
}};

constexpr float kSmallFont = 18.0f;
constexpr float kBarHeight = 64.0f;
constexpr Vec2 kToolButton{220.0f, 50.0f};
constexpr Vec2 kUnitButton{220.0f, 44.0f};
constexpr float kSpacing = 6.0f;
// The board fills this share of the screen's height when it is framed.
constexpr float kBoardMargin = 1.1f;
// Added straight to the camera position, so the step is in world units and covers fewer pixels the
// further the camera is zoomed out.
constexpr float kKeyPanCells = 2.0f;
// The factor for a wheel amount of 1, raised to the amount: 2 gives 1.15 * 1.15 = 1.3225.
constexpr float kWheelZoom = 1.15f;

// Formats with one digit after the point, so 3.14159 becomes "3.1". The size passed to snprintf
// keeps an extremely long number within the buffer by cutting it off.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// The order of the body matters. All panels and the status text must exist before Refresh touches
// them, and the map is generated before FrameBoard because the framing is computed from the
// board's width. Run is started last, with this as its owner, so that the destructor can end it.
EditorHost::EditorHost(FrontendContext& context, SceneTexts& texts, Scheduler& scheduler,
                       Element& root)
    : context_(context),
      texts_(texts),
      scheduler_(scheduler),
      editor_(board_, context.store, context.texts, random_, cosmetic_) {
    // The drawing keeps a pointer to this object's own table, so the table has to live as long as
    // anything draws from drawing_.
    drawing_.pictures = &table_;
    // The common parent of the editor's widgets; SetShown hides or shows them all through it.
    panels_ = &root.Add<Element>("editor");
    Fill(*panels_);
    // The board shows through between the panels and takes the pointer there.
    panels_->blocksPointer = false;
    BuildTopBar(*panels_);
    BuildToolPanel(*panels_);
    BuildUnitPanel(*panels_);
    BuildSavePanel(*panels_);
    BuildLoadPanel(*panels_);
    BuildSelectionPanel(*panels_);
    status_ = &AddText(*panels_, nullptr, "status", {}, kSmallFont, {1600.0f, 90.0f});
    Place(*status_, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, status_->size);
    status_->wrap = true;
    editor_.PressGenerateMap();
    FrameBoard();
    Refresh();
    scheduler_.Start(Run(), this);
}

// Run loops forever and WatchBalance may be waiting for its next frame. Both would resume on a
// destroyed object if they were not stopped here.
EditorHost::~EditorHost() {
    scheduler_.StopOwner(this);
}

// A menu button with the editor's small wrapping label. It sets neither a place nor a Refresh:
// callers position it themselves, and their handlers call Refresh or a method that does.
Button& EditorHost::SmallButton(Element& parent, std::string name, std::string key, Vec2 size,
                                std::function<void()> onClick) {
    Button& button =
        AddMenuButton(parent, texts_, std::move(name), std::move(key), size, std::move(onClick));
    button.label().fontSize = kSmallFont;
    // Two lines where a language's wording is longer than the button (Russian, German).
    button.label().wrap = true;
    return button;
}

// Lays the bar out from left to right with a running x, so the order of the calls below is the
// order on screen. Handlers capture only this, because they outlive the locals of this method.
void EditorHost::BuildTopBar(Element& root) {
    Panel& bar = root.Add<Panel>("editorBar");
    // Eleven buttons and the size field within the 1600 units every window shows; a long label
    // takes two lines of small text.
    Place(bar, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, {1580.0f, kBarHeight + 12.0f});
    const Vec2 size{128.0f, kBarHeight};
    float x = 6.0f;
    // Captures x by reference and advances it by 134 (128 wide plus 6 spacing) for each button.
    // The first stands at 6, the second at 140, the size field at 274, and after its 76 the next
    // button at 350. It returns the button for the one caller that keeps it.
    const auto add = [&](std::string name, std::string key, std::function<void()> onClick) {
        Button& button =
            SmallButton(bar, std::move(name), std::move(key), size, std::move(onClick));
        Place(button, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, size);
        x += size.x + kSpacing;
        return &button;
    };
    add("editTerrain", "editTerrain", [this] {
        editor_.PressEditMapStuff();
        Refresh();
    });
    add("addUnits", "addUnits", [this] {
        editor_.PressAddUnitsStuff();
        Refresh();
    });
    // Starts with the editor's own size text. What is typed later reaches editor_ only when the
    // generate button is pressed.
    sizeField_ = &bar.Add<TextField>("sizeField", editor_.sizeField);
    sizeField_->fontSize = kSmallFont;
    sizeField_->maxLength = 3;
    Place(*sizeField_, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {70.0f, kBarHeight});
    x += 70.0f + kSpacing;
    add("generateMap", "generateMap", [this] { PressGenerate(); });
    add("undo", "editorUndo", [this] { PressUndo(); });
    add("redo", "editorRedo", [this] { PressRedo(); });
    // Kept because PressMirror binds a new text to this label whenever the mode changes.
    mirrorButton_ = add("mirror", "mirrorNone", [this] { PressMirror(); });
    add("mirrorThisHalf", "mirrorThisHalf", [this] { PressMirrorThisHalf(); });
    // The press on editor_ comes first: the name and the entries are read from it afterwards, so
    // the panel opens with what that call left there.
    add("saveMap", "saveMap", [this] {
        editor_.PressSaveMap();
        nameField_->SetText(editor_.saveNameField);
        FillList(*saveList_, editor_.savePanel.entries, true);
        Refresh();
    });
    // The list is filled before Refresh, which looks up the marked entry among the new buttons and
    // pictures.
    add("loadMap", "loadMap", [this] {
        editor_.PressLoadMap();
        FillList(*loadList_, editor_.loadPanel.entries, false);
        Refresh();
    });
    add("balanceTest", "balanceTest", [this] { PressBalanceTest(); });
}

// Two columns of tool buttons, with the panel sized to fit them. The tool number serves as the
// index into kToolKeys, as the argument to editor_, and as the position in toolButtons_ that
// Refresh compares with markedToolButton, so the three must stay in the same order.
void EditorHost::BuildToolPanel(Element& root) {
    toolPanel_ = &root.Add<Panel>("editorTools");
    // Rounds up so that an odd last tool still gets a row: 23 and 24 tools both need 12.
    const int rows = (kEditorToolCount + 1) / 2;
    const Vec2 size{2 * kToolButton.x + 3 * kSpacing, rows * (kToolButton.y + kSpacing) + kSpacing};
    Place(*toolPanel_, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, kBarHeight + 24.0f}, size);
    for (int tool = 0; tool < kEditorToolCount; ++tool) {
        Button& button =
            SmallButton(*toolPanel_, "tool" + std::to_string(tool),
                        kToolKeys[static_cast<std::size_t>(tool)], kToolButton, [this, tool] {
                            editor_.PressSelectedTypeOfTileToDraw(tool);
                            Refresh();
                        });
        // The remainder picks the column and the quotient the row. Tool 5 is in column 1, row 2,
        // at x = 6 + 226 = 232 and y = 6 + 2 * 56 = 118.
        const Vec2 at{kSpacing + static_cast<float>(tool % 2) * (kToolButton.x + kSpacing),
                      kSpacing + static_cast<float>(tool / 2) * (kToolButton.y + kSpacing)};
        Place(button, {0.0f, 0.0f}, {0.0f, 0.0f}, at, kToolButton);
        AddMark(button);
        toolButtons_.push_back(&button);
    }
}

// Three columns of unit buttons in the same corner as the tool panel; the flags Refresh reads from
// editor_ decide which of the two shows.
void EditorHost::BuildUnitPanel(Element& root) {
    unitPanel_ = &root.Add<Panel>("editorUnits");
    const auto kinds = AllUnitKinds();
    constexpr int kColumns = 3;
    // Rounds up to whole rows: 10 kinds give (10 + 2) / 3 = 4.
    const int rows = static_cast<int>((kinds.size() + kColumns - 1) / kColumns);
    const Vec2 size{kColumns * (kUnitButton.x + kSpacing) + kSpacing,
                    rows * (kUnitButton.y + kSpacing) + kSpacing};
    Place(*unitPanel_, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, kBarHeight + 24.0f}, size);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int id = kinds[i].id;
        Button& button = SmallButton(*unitPanel_, "unit" + std::to_string(id),
                                     std::string(kinds[i].nameKey), kUnitButton, [this, id, i] {
                                         // The two calls take different numbers: the first the
                                         // unit's id, the second its position in the catalogue.
                                         // These need not be equal, so they must not be swapped.
                                         editor_.PressSelectUnitToDraw(id);
                                         editor_.SelectUnitToDrawSelection(static_cast<int>(i));
                                         Refresh();
                                     });
        const Vec2 at{kSpacing + static_cast<float>(i % kColumns) * (kUnitButton.x + kSpacing),
                      kSpacing + static_cast<float>(i / kColumns) * (kUnitButton.y + kSpacing)};
        Place(button, {0.0f, 0.0f}, {0.0f, 0.0f}, at, kUnitButton);
    }
}

// Builds the save panel and the question about replacing a map. Handlers only pass the press on to
// editor_; whether either panel then stays open is read back from its flags in Refresh.
void EditorHost::BuildSavePanel(Element& root) {
    savePanel_ = &AddPanel(root, "editorSave", {700.0f, 640.0f});
    AddHeading(*savePanel_, texts_, "saveMap");
    nameField_ = &savePanel_->Add<TextField>("saveName");
    nameField_->fontSize = 28.0f;
    nameField_->placeholder = std::string(kDefaultSaveName);
    Place(*nameField_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 100.0f}, {600.0f, 60.0f});
    saveList_ = &savePanel_->Add<ScrollList>("saveList");
    Place(*saveList_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 180.0f}, {600.0f, 330.0f});
    Button& save = SmallButton(*savePanel_, "save", "save", {280.0f, 60.0f}, [this] {
        // The typed name lives only in the field until now, so it has to be copied before
        // PressSave runs.
        editor_.saveNameField = nameField_->GetText();
        (void)editor_.PressSave();
        Refresh();
    });
    Place(save, {0.5f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -24.0f}, save.size);
    Button& close = SmallButton(*savePanel_, "close", "close", {280.0f, 60.0f}, [this] {
        editor_.CloseSaveMapEditor();
        Refresh();
    });
    Place(close, {0.5f, 1.0f}, {0.0f, 1.0f}, {8.0f, -24.0f}, close.size);
    // Hangs on the root and not on the save panel, with a visibility flag of its own,
    // replaceQuestionShown.
    replaceQuestion_ = &AddPanel(root, "replaceQuestion", {760.0f, 260.0f});
    Text& question = AddText(*replaceQuestion_, &texts_, "question", "replaceMapQuestion", 28.0f,
                             {700.0f, 120.0f});
    question.wrap = true;
    Place(question, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, question.size);
    Button& yes = SmallButton(*replaceQuestion_, "yes", "yes", {280.0f, 60.0f}, [this] {
        (void)editor_.PressConfirmReplace();
        Refresh();
    });
    Place(yes, {0.5f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -24.0f}, yes.size);
    Button& no = SmallButton(*replaceQuestion_, "no", "no", {280.0f, 60.0f}, [this] {
        editor_.PressCancelReplace();
        Refresh();
    });
    Place(no, {0.5f, 1.0f}, {0.0f, 1.0f}, {8.0f, -24.0f}, no.size);
}

// Builds the list of maps, the larger preview and the buttons. The list stays empty until the load
// button of the top bar fills it; the preview takes its image from loadPictures_ in Refresh.
void EditorHost::BuildLoadPanel(Element& root) {
    loadPanel_ = &AddPanel(root, "editorLoad", {700.0f, 640.0f});
    AddHeading(*loadPanel_, texts_, "loadMap");
    loadList_ = &loadPanel_->Add<ScrollList>("loadList");
    Place(*loadList_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 100.0f}, {600.0f, 410.0f});
    // The chosen map's picture, large enough to read, beside the panel.
    loadPreview_ = &loadPanel_->Add<Image>("chosenPreview");
    Place(*loadPreview_, {1.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {400.0f, 400.0f});
    loadPreview_->blocksPointer = false;
    loadButton_ = &SmallButton(*loadPanel_, "load", "load", {280.0f, 60.0f}, [this] {
        // A loaded map can have another size, so the camera is framed anew. After a failed load
        // the view stays where the player left it.
        if (editor_.PressLoadMapFromFile().ok()) {
            FrameBoard();
        }
        Refresh();
    });
    Place(*loadButton_, {0.5f, 1.0f}, {1.0f, 1.0f}, {-8.0f, -24.0f}, loadButton_->size);
    Button& close = SmallButton(*loadPanel_, "close", "close", {280.0f, 60.0f}, [this] {
        editor_.CloseLoadMapsEditor();
        Refresh();
    });
    Place(close, {0.5f, 1.0f}, {0.0f, 1.0f}, {8.0f, -24.0f}, close.size);
}

// Adds a label and a row of numbered buttons from 0 to count - 1. Each button is named after the
// row plus its number, such as "baseOwner2", and Refresh relies on exactly that to find the chosen
// one. onPick is captured by value since the handlers outlive this call.
Element& EditorHost::AddChoiceRow(Element& part, std::string name, std::string key, int count,
                                  float top, std::function<void(int)> onPick) {
    constexpr Vec2 kChoice{38.0f, 36.0f};
    Text& label =
        AddText(part, &texts_, name + "Label", std::move(key), kSmallFont, {110.0f, 36.0f});
    Place(label, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, top}, label.size);
    Element& row = part.Add<Element>(name);
    row.blocksPointer = false;
    // Room for nine choices: 9 * 40 = 360, which from x = 120 ends at 480, inside the parts' width
    // of 490.
    Place(row, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, top}, {9 * (kChoice.x + 2.0f), kChoice.y});
    for (int entry = 0; entry < count; ++entry) {
        Button& choice = row.Add<Button>(name + std::to_string(entry), std::to_string(entry));
        choice.label().fontSize = kSmallFont;
        choice.onClick = [this, onPick, entry] {
            onPick(entry);
            Refresh();
        };
        Place(choice, {0.0f, 0.0f}, {0.0f, 0.0f},
              {static_cast<float>(entry) * (kChoice.x + 2.0f), 0.0f}, kChoice);
    }
    return row;
}

// Adds a label and a short text field. The text goes to onSubmit as typed, without a check here;
// the Refresh that follows writes the editor's own value back, so the field shows what was
// actually kept.
TextField& EditorHost::AddNumberField(Element& part, std::string name, std::string key, float top,
                                      std::function<void(const std::string&)> onSubmit) {
    Text& label =
        AddText(part, &texts_, name + "Label", std::move(key), kSmallFont, {110.0f, 36.0f});
    Place(label, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, top}, label.size);
    TextField& field = part.Add<TextField>(name);
    field.fontSize = kSmallFont;
    field.maxLength = 4;
    field.onSubmit = [this, onSubmit](const std::string& text) {
        onSubmit(text);
        Refresh();
    };
    Place(field, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, top}, {90.0f, 36.0f});
    return field;
}

// Stacks four parts in a column: base, ground unit, air unit and spawner. Their places are fixed,
// so a hidden part leaves its gap instead of moving the others up. Each choice row is stored in
// choiceRows_ with a function that reads its current entry, which lets Refresh highlight all rows
// in one loop.
void EditorHost::BuildSelectionPanel(Element& root) {
    // A frameless column: only the parts of what stands on the cell show.
    Element& panel = root.Add<Element>("editorSelection");
    panel.blocksPointer = false;
    Place(panel, {1.0f, 0.0f}, {1.0f, 0.0f}, {-8.0f, kBarHeight + 24.0f}, {490.0f, 900.0f});
    const auto part = [&](std::string name, float top, float height, std::string key,
                          Text*& title) {
        Panel& p = panel.Add<Panel>(std::move(name));
        Place(p, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, top}, {490.0f, height});
        // Made without a text key because it shows the name of whatever stands on the cell, which
        // Refresh sets. The pointer is handed back through the reference parameter into the
        // member.
        title = &AddText(p, nullptr, "title", {}, 24.0f, {470.0f, 34.0f});
        Place(*title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 6.0f}, title->size);
        Text& kind = AddText(p, &texts_, "kind", std::move(key), kSmallFont, {200.0f, 30.0f});
        Place(kind, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, 6.0f}, kind.size);
        kind.align = TextAlign::Left;
        return &p;
    };
    basePart_ = part("basePart", 0.0f, 90.0f, "base", baseName_);
    const auto owner = [this](const EditorBasePanel& shown) { return shown.ownerEntry; };
    choiceRows_.push_back({&AddChoiceRow(*basePart_, "baseOwner", "owner", kOwnerEntries, 46.0f,
                                         [this](int e) { editor_.ChangeLocationBelongTo(e); }),
                           [this, owner] { return owner(editor_.basePanel); }});
    // Builds the ground or the air part from the same code; air selects the member, the name
    // prefix and the editor calls. Handlers copy air by value, as they run long after this lambda
    // is gone.
    const auto unitPart = [&](bool air, float top) {
        Text*& title = air ? airName_ : groundName_;
        Element* p = part(air ? "airPart" : "groundPart", top, 210.0f,
                          air ? "airUnit" : "groundUnit", title);
        const std::string prefix = air ? "air" : "ground";
        // Returns a reference looked up at each call, so the rows read the state as it is at that
        // moment and not as it was when the panel was built.
        const auto shown = [this, air]() -> const EditorUnitPart& {
            return air ? editor_.unitPanel.air : editor_.unitPanel.ground;
        };
        choiceRows_.push_back({&AddChoiceRow(*p, prefix + "Owner", "owner", kOwnerEntries, 46.0f,
                                             [this, air](int e) {
                                                 air ? editor_.ChangeAirUnitBelongTo(e)
                                                     : editor_.ChangeGroundUnitBelongTo(e);
                                             }),
                               [shown] { return shown().ownerEntry; }});
        choiceRows_.push_back(
            {&AddChoiceRow(*p, prefix + "Veterancy", "veterancy", kVeterancyEntries, 86.0f,
                           [this, air](int e) {
                               air ? editor_.ChangeAirUnitVeterancy(e)
                                   : editor_.ChangeGroundUnitVeterancy(e);
                           }),
             [shown] { return shown().veterancyEntry; }});
        choiceRows_.push_back({&AddChoiceRow(*p, prefix + "Side", "facingSide", 2, 126.0f,
                                             [this, air](int e) {
                                                 air ? editor_.ChangeAirUnitFacingSide(e)
                                                     : editor_.ChangeGroundUnitFacingSide(e);
                                             }),
                               [shown] { return shown().facingSideEntry; }});
        choiceRows_.push_back({&AddChoiceRow(*p, prefix + "Direction", "facingDirection", 2, 166.0f,
                                             [this, air](int e) {
                                                 air ? editor_.ChangeAirUnitFacingDirection(e)
                                                     : editor_.ChangeGroundUnitFacingDirection(e);
                                             }),
                               [shown] { return shown().facingDirectionEntry; }});
        return p;
    };
    groundPart_ = unitPart(false, 100.0f);
    airPart_ = unitPart(true, 320.0f);
    spawnerPart_ = part("spawnerPart", 540.0f, 250.0f, "spawner", spawnUnitName_);
    Button& previous = SmallButton(*spawnerPart_, "spawnUnitPrevious", {}, {60.0f, 36.0f}, [this] {
        // Bounds are not checked here: from entry 0 this passes -1, and the method called decides
        // what becomes of it.
        editor_.ChangeSpawnerUnitIDToSpawn(editor_.spawnerPanel.unitEntry - 1);
        Refresh();
    });
    previous.label().SetText("<");
    Place(previous, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 46.0f}, previous.size);
    Button& next = SmallButton(*spawnerPart_, "spawnUnitNext", {}, {60.0f, 36.0f}, [this] {
        editor_.ChangeSpawnerUnitIDToSpawn(editor_.spawnerPanel.unitEntry + 1);
        Refresh();
    });
    next.label().SetText(">");
    Place(next, {0.0f, 0.0f}, {0.0f, 0.0f}, {190.0f, 46.0f}, next.size);
    Text& unitLabel =
        AddText(*spawnerPart_, &texts_, "spawnUnitLabel", "spawnUnit", kSmallFont, {110.0f, 36.0f});
    Place(unitLabel, {0.0f, 0.0f}, {0.0f, 0.0f}, {8.0f, 46.0f}, unitLabel.size);
    choiceRows_.push_back(
        {&AddChoiceRow(*spawnerPart_, "spawnerOwner", "owner", kOwnerEntries, 86.0f,
                       [this](int e) { editor_.ChangeSpawnerUnitBelongTo(e); }),
         [this] { return editor_.spawnerPanel.ownerEntry; }});
    // The indices 0, 1 and 2 stand for after, every and limit; Refresh fills the fields by the
    // same numbers.
    spawnerFields_[0] = &AddNumberField(
        *spawnerPart_, "spawnAfter", "spawnAfter", 126.0f,
        [this](const std::string& text) { editor_.OnChangeSpawnerSpawnAfterXTurns(text); });
    spawnerFields_[1] = &AddNumberField(
        *spawnerPart_, "spawnEvery", "spawnEvery", 166.0f,
        [this](const std::string& text) { editor_.OnChangeSpawnerSpawnEveryXTurns(text); });
    spawnerFields_[2] = &AddNumberField(
        *spawnerPart_, "spawnLimit", "spawnLimit", 206.0f,
        [this](const std::string& text) { editor_.OnChangeSpawnerSpawnLimit(text); });
}

// Replaces the list's buttons with one per entry, for the save panel or the load panel. Button
// names are "map" plus the index, which Refresh uses to find the marked one. Only the load list
// has pictures, so filling the save list must leave loadPictures_ alone.
void EditorHost::FillList(ScrollList& list, const std::vector<std::string>& entries, bool forSave) {
    list.RemoveAllChildren();
    constexpr float kEntry = 42.0f;
    if (!forSave) {
        loadPictures_.clear();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        Button& entry = list.Add<Button>("map" + std::to_string(i), entries[i]);
        entry.label().fontSize = kSmallFont;
        entry.onClick = [this, index, forSave] {
            if (forSave) {
                editor_.PressMapInfoSaveAs(index);
                // Choosing an existing map puts its name into the field, from where the save
                // button takes it.
                nameField_->SetText(editor_.saveNameField);
            } else {
                editor_.PressLoadSavedFile(index);
            }
            Refresh();
        };
        entry.size = {0.0f, kEntry};
        AddMark(entry);
        // Entry i belongs to saved file i; entries beyond the files get no picture. As the files
        // cover the first indices without gaps, position i in loadPictures_ is also the picture of
        // entry i.
        if (!forSave && i < editor_.mapsSavedFiles.size()) {
            auto& preview = entry.Add<Image>(
                "preview", EnsureMapPreview(context_.store, editor_.mapsSavedFiles[i]).picture);
            loadPictures_.push_back(preview.image);
            Place(preview, {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f},
                  {kEntry - 2.0f, kEntry - 2.0f});
            preview.blocksPointer = false;
        }
    }
}

// Hides the widgets only: the tasks go on. Refresh on showing brings the widgets up to date with
// editor_.
void EditorHost::SetShown(bool shown) {
    panels_->SetVisible(shown);
    if (shown) {
        Refresh();
    }
}

// Hands the typed size to editor_, generates, and writes the size back, so that any value the
// editor changed becomes visible. FrameBoard comes after the generation because it needs the new
// width.
void EditorHost::PressGenerate() {
    editor_.sizeField = sizeField_->GetText();
    editor_.PressGenerateMap();
    sizeField_->SetText(editor_.sizeField);
    FrameBoard();
    Refresh();
}

// Serves both the button and the undo key. The camera is not framed again, so the player keeps
// looking at the same spot.
void EditorHost::PressUndo() {
    editor_.Undo();
    Refresh();
}

void EditorHost::PressRedo() {
    editor_.Redo();
    Refresh();
}

// Steps to the next mode of kMirrorChoices. From point at index 3 it goes to rotation3 at 4; from
// index 5, (5 + 1) % 6 leads back to 0. It changes the mode and the label, not the board.
void EditorHost::PressMirror() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < kMirrorChoices.size(); ++i) {
        if (kMirrorChoices[i].symmetry == editor_.mirror) {
            next = (i + 1) % kMirrorChoices.size();
        }
    }
    editor_.mirror = kMirrorChoices[next].symmetry;
    texts_.Bind(mirrorButton_->label(), kMirrorChoices[next].key);
    Refresh();
}

void EditorHost::PressMirrorThisHalf() {
    editor_.MirrorThisHalf();
    Refresh();
}

// Starts a balance run on the present board; a press while one is running or without a board does
// nothing.
void EditorHost::PressBalanceTest() {
    if (IsBalanceRunning() || !board_.HasBoard()) {
        return;
    }
    // WatchBalance reads balance_, so the earlier watcher must be stopped before the run behind
    // that pointer is replaced.
    scheduler_.Stop(balanceTask_);
    balance_ =
        std::make_unique<BalanceRun>(BoardAsDocument(board_), BalanceSettings{}, context_.texts);
    balanceTask_ = scheduler_.Start(WatchBalance(), this);
}

// Advances the run a slice per frame until Advance reports that it is done, then puts the result
// into balanceText_, which Refresh appends to the status line.
Task EditorHost::WatchBalance() {
    // The games go on a few frames at a time while the editor stays in the player's hands.
    while (!balance_->Advance(kBalanceFramesPerFrame)) {
        const LocalizationManager& words = context_.texts;
        balanceText_ = words.GetLocalizedValue("balanceRunning") + " " +
                       std::to_string(balance_->Report().gamesPlayed) + "/" +
                       std::to_string(balance_->Settings().games);
        Refresh();
        // Gives the frame back to the rest of the program. Without this wait the loop would hold
        // everything up until the last game was over.
        co_await NextFrame();
    }
    const LocalizationManager& words = context_.texts;
    if (!balance_->Failure().empty()) {
        balanceText_ = words.GetLocalizedValue("balanceNeedsTwoPositions");
    } else {
        std::string text;
        // One stretch of text per start position: its number, wins, average bases and average
        // units, plus a remark in brackets when no home base is near. Averages of 3.42 and 5.08
        // read 3.4 and 5.1.
        for (const StartPositionBalance& p : balance_->Report().positions) {
            text += words.GetLocalizedValue("playerPos") + std::to_string(p.position) + ": " +
                    std::to_string(p.wins) + " " + words.GetLocalizedValue("balanceWins") + ", " +
                    OneDecimal(p.averageBases) + " " + words.GetLocalizedValue("balanceBases") +
                    ", " + OneDecimal(p.averageUnits) + " " +
                    words.GetLocalizedValue("balanceUnits") +
                    (p.homeBaseNearby ? ""
                                      : " (" + words.GetLocalizedValue("balanceNoHomeBase") + ")") +
                    "   ";
        }
        const std::size_t unreached = balance_->Report().unreachableBases.size();
        if (unreached > 0) {
            text += words.GetLocalizedValue("balanceUnreachable") + " " + std::to_string(unreached);
        }
        balanceText_ = text;
    }
    Refresh();
}

// The frame loop of the board. Sprites are rebuilt from board_ every frame, so an edit shows
// without any call to redraw; Refresh is needed for the widgets only. The loop has no end of its
// own and relies on StopOwner.
Task EditorHost::Run() {
    double last = scheduler_.Now();
    while (true) {
        co_await NextFrame();
        const double now = scheduler_.Now();
        drawing_.camera.Update(now - last);
        last = now;
        drawing_.sprites.clear();
        BuildWorldSprites(board_, {}, pictures_, {}, drawing_.sprites);
    }
}

// Centres the camera on the world's origin and sets the zoom from the board's width. Rows of
// hexagons lie three quarters of a cell's height apart, hence 0.75: a width of 10 with cells 1
// high gives 10 * 0.75 * 1.1 = 8.25.
void EditorHost::FrameBoard() {
    // The board is a hexagon about the centre cell: it fits when its side of rows does.
    Camera& camera = drawing_.camera;
    camera.position = {};
    camera.orthographicSize =
        static_cast<float>(board_.mapWidth) * board_.layout.cellHeight * 0.75f * kBoardMargin;
    // Set together with the size, so that the camera has no older zoom left to ease towards.
    camera.targetZoom = camera.orthographicSize;
}

// The cell at a screen position, or nothing when there is no board or the point lies outside its
// shape. Callers can therefore pass a cell they get straight to editor_.
std::optional<HexPoint> EditorHost::CellUnder(Vec2 screen) const {
    if (!board_.HasBoard()) {
        return std::nullopt;
    }
    const Vec2 world = drawing_.camera.ScreenToWorld(screen, context_.screenPixels);
    const HexPoint p = board_.layout.FromWorld(world);
    return board_.shape.Contains(p) ? std::optional<HexPoint>(p) : std::nullopt;
}

// Handles what the widgets did not take. The primary button opens a stroke that lasts until a
// pointer goes up, other buttons drag the view, the wheel zooms, and keys undo, redo or move the
// camera. panFrom_ and painting_ carry the state between events.
void EditorHost::OnUnusedInput(const UiEvent& event) {
    if (const auto* down = std::get_if<PointerDownEvent>(&event)) {
        if (down->button != PointerButton::Primary) {
            // The other buttons drag the board about.
            panFrom_ = down->position;
            return;
        }
        // The stroke opens even when the press misses the board, so a drag that starts outside can
        // still paint the cells it enters. BeginStroke must come before the first StrokeOverCell.
        painting_ = true;
        editor_.BeginStroke();
        lastCell_ = CellUnder(down->position);
        if (lastCell_) {
            editor_.StrokeOverCell(*lastCell_);
        }
        Refresh();
    } else if (const auto* move = std::get_if<PointerMoveEvent>(&event)) {
        if (panFrom_) {
            // Turns pixels into world units. At 50 pixels per unit, a pointer moving 100 right and
            // 100 down shifts the camera 2 left and 2 up. The check below prevents a division by
            // zero.
            const float perUnit = drawing_.camera.PixelsPerUnit(context_.screenPixels);
            if (perUnit > 0.0f) {
                // The board follows the pointer; the screen's y points down, the world's up.
                drawing_.camera.position.x -= (move->position.x - panFrom_->x) / perUnit;
                drawing_.camera.position.y += (move->position.y - panFrom_->y) / perUnit;
            }
            // Moved along with every event, so that the next one adds only its own step and not
            // the whole distance again.
            panFrom_ = move->position;
            return;
        }
        const std::optional<HexPoint> cell = CellUnder(move->position);
        // A drag paints each cell it enters once; selecting and placing units take the press.
        if (painting_ && cell && cell != lastCell_ && editor_.isDrawingTile) {
            editor_.StrokeOverCell(*cell);
            Refresh();
        }
        // Also stored when the pointer is off the board, as no cell; coming back to the cell it
        // left then counts as entering it.
        lastCell_ = cell;
    } else if (std::holds_alternative<PointerUpEvent>(event)) {
        panFrom_.reset();
        // A release after a mere drag of the view has no stroke to close. The check keeps
        // EndStroke paired with BeginStroke.
        if (painting_) {
            painting_ = false;
            editor_.EndStroke();
            Refresh();
        }
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // Dividing makes a positive amount bring the board closer: size 11.5 becomes 10 for amount
        // 1, and 10 becomes 11.5 for -1. targetZoom follows, so the change stands at once instead
        // of being eased back.
        drawing_.camera.orthographicSize /= std::pow(kWheelZoom, wheel->amount);
        drawing_.camera.targetZoom = drawing_.camera.orthographicSize;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        Vec2& at = drawing_.camera.position;
        switch (key->key) {
            case UiKey::Undo:
                PressUndo();
                break;
            case UiKey::Redo:
                PressRedo();
                break;
            case UiKey::Left:
                // The keys move the camera, so the board itself slides the opposite way on screen.
                at.x -= kKeyPanCells;
                break;
            case UiKey::Right:
                at.x += kKeyPanCells;
                break;
            case UiKey::Up:
                at.y += kKeyPanCells;
                break;
            case UiKey::Down:
                at.y -= kKeyPanCells;
                break;
            default:
                break;
        }
    }
}

// Copies the state of editor_ to the widgets and changes nothing in editor_, so it can be called
// after any change and repeatedly. The map size and save name fields are left out: their handlers
// copy them in both directions at the right moment.
void EditorHost::Refresh() {
    toolPanel_->SetVisible(editor_.terrainToolsShown && editor_.editButtonsShown);
    unitPanel_->SetVisible(editor_.unitsPanelShown && editor_.editButtonsShown);
    for (std::size_t i = 0; i < toolButtons_.size(); ++i) {
        if (Element* mark = toolButtons_[i]->FindDescendant("mark")) {
            mark->SetVisible(editor_.markedToolButton == static_cast<int>(i));
        }
    }
    savePanel_->SetVisible(editor_.savePanel.shown);
    replaceQuestion_->SetVisible(editor_.replaceQuestionShown);
    loadPanel_->SetVisible(editor_.loadPanel.shown);
    loadButton_->SetVisible(editor_.loadButtonShown);
    // A negative entry turns into a huge number in this cast, so the sign is tested on the
    // original value below, and chosen is used as an index only once both tests have passed.
    const auto chosen = static_cast<std::size_t>(editor_.loadPanel.markedEntry);
    loadPreview_->SetVisible(editor_.loadPanel.markedEntry >= 0 && chosen < loadPictures_.size());
    if (loadPreview_->IsVisible()) {
        loadPreview_->image = loadPictures_[chosen];
    }
    for (const auto& child : loadList_->Children()) {
        if (Element* mark = child->FindDescendant("mark")) {
            // Compares by name: entry 3 marks "map3", while -1 gives "map-1", which no button has,
            // so no mark shows.
            mark->SetVisible(child->name == "map" + std::to_string(editor_.loadPanel.markedEntry));
        }
    }
    basePart_->SetVisible(editor_.basePanel.shown);
    baseName_->SetText(editor_.basePanel.name);
    groundPart_->SetVisible(editor_.unitPanel.shown && editor_.unitPanel.ground.shown);
    groundName_->SetText(editor_.unitPanel.ground.name);
    airPart_->SetVisible(editor_.unitPanel.shown && editor_.unitPanel.air.shown);
    airName_->SetText(editor_.unitPanel.air.name);
    spawnerPart_->SetVisible(editor_.spawnerPanel.shown);
    if (editor_.spawnerPanel.shown) {
        // The panel holds an entry number, which is first turned into a unit id. An id without a
        // kind shows an empty name.
        const UnitKind* kind = FindUnitKind(SpawnerUnitID(editor_.spawnerPanel.unitEntry));
        spawnUnitName_->SetText(kind != nullptr ? context_.texts.GetLocalizedValue(kind->nameKey)
                                                : std::string());
        spawnerFields_[0]->SetText(editor_.spawnerPanel.startAfterField);
        spawnerFields_[1]->SetText(editor_.spawnerPanel.everyField);
        spawnerFields_[2]->SetText(editor_.spawnerPanel.limitField);
    }
    for (const auto& [row, entry] : choiceRows_) {
        // With the row "airOwner" and entry 2 this is "airOwner2", the name AddChoiceRow gave that
        // button. It alone is tinted and the others go back to white; an entry outside the row
        // tints none.
        const std::string marked = row->name + std::to_string(entry());
        for (const auto& choice : row->Children()) {
            choice->color = choice->name == marked ? Color{0.85f, 0.7f, 0.3f, 1.0f}
                                                   : Color{1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
    std::string status = board_.playerCountText;
    // Appends a text after three spaces and skips empty ones, so that a missing message leaves no
    // gap in the line.
    const auto part = [&](const std::string& text) {
        if (!text.empty()) {
            status += "   " + text;
        }
    };
    if (editor_.basePanel.shown) {
        part(editor_.basePanel.name + " " + std::to_string(editor_.basePanel.ownerEntry));
    }
    if (editor_.unitPanel.ground.shown) {
        part(editor_.unitPanel.ground.name + " " +
             std::to_string(editor_.unitPanel.ground.ownerEntry));
    }
    if (editor_.unitPanel.air.shown) {
        part(editor_.unitPanel.air.name + " " + std::to_string(editor_.unitPanel.air.ownerEntry));
    }
    part(editor_.message);
    part(balanceText_);
    status_->SetText(status);
}

}  // namespace hexfront
