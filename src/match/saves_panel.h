#pragma once
// The list of saved matches as the player sees it: in a match, a name field and a save button
// above the list; in the main menu, a load button on each row. Each row shows the picture of the
// save's board and reads its name, date, map, turn and players, and has a delete button that
// asks first. A refused name or a
// save that cannot be read is told in the panel's message line.

#include <functional>
#include <string>
#include <vector>

#include "match/saves_folder.h"

namespace hexfront {

class Button;
class Element;
class ScrollList;
class Text;
class TextField;
class TextLookup;

enum class SavesPanelUse { save, load };

class SavesPanel {
  public:
    // Builds "SavesPanel" (hidden) inside `parent`: "saveName" and "saveButton" (to save),
    // "message", "savesList" with one "save<i>" row each ("preview", "description", "load",
    // "delete"), and
    // "DeleteQuestion" ("text", "yes", "no").
    SavesPanel(Element& parent, const KeyValueStore& store, const TextLookup& texts,
               SavesPanelUse use, std::string_view folder = kSavesFolder);

    void Open();
    void Close();
    bool IsOpen() const;
    // Lists the folder again.
    void Refresh();

    void PressSave();
    void PressLoad(int row);
    void PressDelete(int row);
    void PressDeleteYes();
    void PressDeleteNo();
    void PressClose();

    // Writes the match under the name; a refusal's key of the text dictionary is shown.
    std::function<std::string(const std::string& name)> onSave;
    std::function<void(const std::string& name)> onLoad;
    std::function<void()> onClose;
    std::function<void()> onClick;
    std::function<void()> onRefused;

    SavesFolder folder;
    std::vector<SaveEntry> entries;
    int rowToDelete = -1;

    Element& Panel;
    TextField& saveName;
    Button& saveButton;
    Button& closeButton;
    Text& message;
    ScrollList& list;
    Element& DeleteQuestion;

    // What a row reads.
    std::string Describe(const SaveEntry& entry) const;
    void ShowMessage(const std::string& textKey);

  private:
    // The panel's own texts in the dictionary's language.
    void SetLabels();
    void Click();

    const KeyValueStore& store_;
    std::string folderName_;
    const TextLookup& texts_;
    SavesPanelUse use_;
};

}  // namespace hexfront
