#pragma once
// The map editor on screen, in the play scene's mode 0: the board drawn with the battlefield's
// pictures under the editor's panels (tools, units, generate, save, load, undo and redo, the
// mirror switch, the balance test), and the pointer painting the cells it is pressed and dragged
// over. The editor itself keeps every panel's state; this host shows it and hands it the input.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/map_balance.h"
#include "editor/map_editor.h"
#include "frontend/scene.h"
#include "model/board_registry.h"
#include "platform/random.h"
#include "platform/task.h"
#include "presentation/world_drawing.h"
#include "presentation/world_pictures.h"

namespace hexfront {

class Button;
class Element;
class Image;
class Panel;
class ScrollList;
class Text;
class TextField;

class EditorHost {
  public:
    EditorHost(FrontendContext& context, SceneTexts& texts, Scheduler& scheduler, Element& root);
    ~EditorHost();
    EditorHost(const EditorHost&) = delete;
    EditorHost& operator=(const EditorHost&) = delete;

    MapEditor& editor() { return editor_; }
    const WorldDrawing& World() const { return drawing_; }
    // Shows or hides every panel of the editor (the options screen covers them).
    void SetShown(bool shown);
    // The board's input the interface left: pointer presses and drags paint, a drag with the
    // right or middle button moves the board, the wheel zooms, Ctrl+Z and Ctrl+Y undo and redo.
    void OnUnusedInput(const UiEvent& event);

    // The buttons of the top bar, for the tests and the pad.
    void PressGenerate();
    void PressUndo();
    void PressRedo();
    void PressMirror();
    void PressMirrorThisHalf();
    void PressBalanceTest();
    bool IsBalanceRunning() const { return balance_ != nullptr && !balance_->Done(); }

  private:
    void BuildTopBar(Element& root);
    void BuildToolPanel(Element& root);
    void BuildUnitPanel(Element& root);
    void BuildSavePanel(Element& root);
    void BuildLoadPanel(Element& root);
    // The base, unit and spawner panels of the selected cell, one above the other at the right.
    void BuildSelectionPanel(Element& root);
    // A labelled row of numbered buttons 0..count-1; returns the row.
    Element& AddChoiceRow(Element& part, std::string name, std::string key, int count, float top,
                          std::function<void(int)> onPick);
    TextField& AddNumberField(Element& part, std::string name, std::string key, float top,
                              std::function<void(const std::string&)> onSubmit);
    Button& SmallButton(Element& parent, std::string name, std::string key, Vec2 size,
                        std::function<void()> onClick);
    void FillList(ScrollList& list, const std::vector<std::string>& entries, bool forSave);
    std::optional<HexPoint> CellUnder(Vec2 screen) const;
    void FrameBoard();
    void Refresh();
    Task Run();
    Task WatchBalance();

    FrontendContext& context_;
    SceneTexts& texts_;
    Scheduler& scheduler_;
    GameRandom random_;
    GameRandom cosmetic_;
    BoardRegistry board_;
    MapEditor editor_;
    PictureTable table_;
    WorldPictures pictures_{table_};
    WorldDrawing drawing_;
    std::unique_ptr<BalanceRun> balance_;
    TaskHandle balanceTask_;
    std::string balanceText_;

    Element* panels_ = nullptr;
    Panel* toolPanel_ = nullptr;
    Panel* unitPanel_ = nullptr;
    Panel* savePanel_ = nullptr;
    Panel* loadPanel_ = nullptr;
    ScrollList* saveList_ = nullptr;
    ScrollList* loadList_ = nullptr;
    Button* loadButton_ = nullptr;
    Image* loadPreview_ = nullptr;
    std::vector<std::string> loadPictures_;  // each load entry's picture, in list order
    Panel* replaceQuestion_ = nullptr;
    TextField* sizeField_ = nullptr;
    TextField* nameField_ = nullptr;
    Button* mirrorButton_ = nullptr;
    Text* status_ = nullptr;
    Element* basePart_ = nullptr;
    Element* groundPart_ = nullptr;
    Element* airPart_ = nullptr;
    Element* spawnerPart_ = nullptr;
    Text* baseName_ = nullptr;
    Text* groundName_ = nullptr;
    Text* airName_ = nullptr;
    Text* spawnUnitName_ = nullptr;
    std::array<TextField*, 3> spawnerFields_{};
    // Each choice row and the entry it shows marked.
    std::vector<std::pair<Element*, std::function<int()>>> choiceRows_;
    std::vector<Button*> toolButtons_;
    bool painting_ = false;
    std::optional<HexPoint> lastCell_;
    // Where a drag of the board with the right or middle button last was.
    std::optional<Vec2> panFrom_;
};

}  // namespace hexfront
