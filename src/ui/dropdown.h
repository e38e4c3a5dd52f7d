#pragma once
// A drop-down choice: pressing it opens the list of its options in the overlay, below it (or
// above when the screen ends), as wide as its longest option needs; picking an entry or pressing
// outside closes the list. The list is named after the drop-down plus "List" and its entries
// "item0", "item1", ...

#include <functional>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/widgets.h"

namespace hexfront {

class ScrollList;

class Dropdown : public Element {
  public:
    explicit Dropdown(std::string elementName, std::vector<std::string> options = {});
    ~Dropdown() override;

    std::function<void(int)> onValueChanged;
    // The most entries shown at once before the list scrolls.
    int visibleEntries = 8;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    // The chosen entry; a value outside the options shows an empty caption (a stored entry
    // this build does not offer).
    int Value() const { return value_; }
    void SetValue(int value, bool notify = true);

    bool IsOpen() const;
    void Open();
    void Close();
    // The open (or last opened) list; null before the first opening.
    ScrollList* List() const { return list_; }
    Text& caption() const { return *caption_; }
    // The list's width in interface units: the drop-down's, or more for a long option.
    float ListWidth() const;

    bool AcceptsPointer() const override { return true; }
    bool IsFocusable() const override { return true; }
    void OnClick() override;
    void OnHidden() override { Close(); }
    void Draw(DrawList& out) const override;

  private:
    friend class DropdownItem;
    void Pick(int index);
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    Text* caption_;
    ScrollList* list_ = nullptr;
};

// One entry of an open drop-down list.
class DropdownItem : public Button {
  public:
    DropdownItem(std::string elementName, Dropdown& owner, int index);
    void OnClick() override { owner_.Pick(index_); }
    void Draw(DrawList& out) const override;

  private:
    Dropdown& owner_;
    int index_;
};

}  // namespace hexfront
