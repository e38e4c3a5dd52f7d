// The editor's files: the size and name rules, generating a board, the save and load panels.

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "editor/map_editor.h"
#include "mapdoc/map_preview.h"
#include "mapdoc/map_saving.h"
#include "platform/log.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

constexpr std::string_view kMapsFolder = "Maps";
// Longer names are no title anyone reads in a list, and some file systems refuse them.
constexpr std::size_t kLongestSaveName = 100;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool IsReservedName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) {
        return true;
    }
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

// Whether a unit of that class may stand on the cell, as a match would hold it to.
}  // namespace

int EditorMapSize(std::string_view sizeField) {
    const std::optional<int> size = WholeNumber(sizeField);
    if (!size) {
        return kDefaultEditorMapSize;
    }
    return std::clamp(*size, kSmallestEditorMapSize, kLargestEditorMapSize);
}

int SpawnerFieldValue(std::string_view text) {
    return WholeNumber(text).value_or(1);
}

std::string SaveNameProblem(std::string_view name) {
    constexpr std::string_view kRefused = "./\\<>:\"|?*";
    const bool badCharacter = std::any_of(name.begin(), name.end(), [&](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
               kRefused.find(c) != std::string_view::npos;
    });
    const bool badEnds = name.empty() || name.front() == ' ' || name.back() == ' ';
    if (badCharacter || badEnds || name.size() > kLongestSaveName || IsReservedName(name)) {
        return "errorMapName";
    }
    return {};
}

// ---- Generating, saving, loading ---------------------------------------------------------------

void MapEditor::PressGenerateMap() {
    const int size = EditorMapSize(sizeField);
    sizeField = std::to_string(size);
    if (typeOfTerrainSelectedToBeGenerated >= 0) {
        builder_.options.newMapGroundType = typeOfTerrainSelectedToBeGenerated;
    }
    AsOneStep([&] {
        builder_.DeleteGrid();
        // The size rule keeps the side within what the builder takes.
        (void)builder_.BuildGrid(size);
        WaitForBuild();
    });
    HideObjectPanels();
    selectedCell.reset();
    editButtonsShown = true;
}

void MapEditor::PressEditMapStuff() {
    unitsPanelShown = false;
    terrainToolsShown = !terrainToolsShown;
}

void MapEditor::PressAddUnitsStuff() {
    terrainToolsShown = false;
    unitsPanelShown = !unitsPanelShown;
}

void MapEditor::ListMaps(EditorMapListPanel& panel) {
    mapsSavedFiles.clear();
    Result<std::vector<std::string>> files = store_.ListDocuments(kMapsFolder);
    if (!files) {
        Log::Error("Maps not listed: " + files.error());
    } else {
        for (std::string& file : files.value()) {
            // A name with two or more dots is somebody's own file (a backup, a copy): it is
            // neither listed nor touched.
            if (std::count(file.begin(), file.end(), '.') <= 1) {
                mapsSavedFiles.push_back(std::move(file));
            }
        }
    }
    panel.entries.clear();
    for (const std::string& file : mapsSavedFiles) {
        panel.entries.push_back(file.substr(0, file.find('.')));
    }
    panel.markedEntry = -1;
}

void MapEditor::PressSaveMap() {
    loadPanel.shown = false;
    loadButtonShown = false;
    ListMaps(savePanel);
    savePanel.shown = true;
    isNameEditing = false;
}

void MapEditor::PressMapInfoSaveAs(int index) {
    if (index >= 0 && index < static_cast<int>(savePanel.entries.size())) {
        saveNameField = savePanel.entries[static_cast<std::size_t>(index)];
    }
}

Status MapEditor::PressSave() {
    const std::string name = saveNameField.empty() ? std::string(kDefaultSaveName) : saveNameField;
    message.clear();
    if (const std::string problem = SaveNameProblem(name); !problem.empty()) {
        Refuse(problem);
        return Status::Failure("The map name " + name + " cannot be used");
    }
    if (store_.DocumentExists(EditorMapPath(name))) {
        pendingSaveName_ = name;
        replaceQuestionShown = true;
        return Status::Failure("A map named " + name + " exists: replacing it waits for an answer");
    }
    return WriteMap(name);
}

Status MapEditor::PressConfirmReplace() {
    if (!replaceQuestionShown) {
        return Status::Failure("No save is waiting for an answer");
    }
    replaceQuestionShown = false;
    return WriteMap(std::exchange(pendingSaveName_, {}));
}

void MapEditor::PressCancelReplace() {
    replaceQuestionShown = false;
    pendingSaveName_.clear();
}

Status MapEditor::WriteMap(const std::string& name) {
    if (Status saved = SaveMapInFile(store_, board_, name); !saved) {
        Refuse("errorSaveMap");
        return saved;
    }
    // A built-in map of that exact name has no extension; the user's version takes its place
    // in the list, and the built-in comes back at the next start of the game. It goes only once
    // the new one is safely written.
    const std::string builtIn = std::string(kMapsFolder) + "/" + name;
    if (store_.DocumentExists(builtIn)) {
        if (Status deleted = store_.DeleteDocument(builtIn); !deleted) {
            Log::Error("Built-in map not replaced: " + deleted.error());
        }
    }
    // The lists show the new board at once, not the one this name had before.
    (void)EnsureMapPreview(store_, std::filesystem::path(EditorMapPath(name)).filename().string());
    saveFileName = name;
    savePanel.shown = false;
    isNameEditing = false;
    return Status::Ok();
}

void MapEditor::CloseSaveMapEditor() {
    savePanel.shown = false;
    PressCancelReplace();
}

void MapEditor::CloseLoadMapsEditor() {
    loadPanel.shown = false;
    loadButtonShown = false;
}

void MapEditor::PressLoadMap() {
    savePanel.shown = false;
    loadButtonShown = false;
    ListMaps(loadPanel);
    loadPanel.shown = true;
    isNameEditing = false;
}

void MapEditor::PressLoadSavedFile(int index) {
    if (index < 0 || index >= static_cast<int>(mapsSavedFiles.size())) {
        return;
    }
    currentSlotToLoadFileSelected = index;
    loadPanel.markedEntry = index;
    loadButtonShown = true;
}

Status MapEditor::PressLoadMapFromFile() {
    if (currentSlotToLoadFileSelected < 0 ||
        currentSlotToLoadFileSelected >= static_cast<int>(mapsSavedFiles.size())) {
        return Status::Failure("No map is chosen to load");
    }
    const std::string file =
        mapsSavedFiles[static_cast<std::size_t>(currentSlotToLoadFileSelected)];
    Status loaded = Status::Ok();
    message.clear();
    AsOneStep([&] {
        // A refused document leaves the board as it was.
        loaded = builder_.BuildLoadGame(store_, TypeOfGame::mapEditor, file);
        WaitForBuild();
    });
    if (!loaded) {
        Refuse("errorDamagedMap");
        return loaded;
    }
    savePanel.shown = false;
    loadPanel.shown = false;
    loadButtonShown = false;
    terrainToolsShown = true;
    editButtonsShown = true;
    HideObjectPanels();
    selectedCell.reset();
    return Status::Ok();
}

}  // namespace hexfront
