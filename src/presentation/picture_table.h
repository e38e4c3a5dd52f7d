#pragma once
// Picture names made into small numbers. The world is drawn from thousands of sprites a frame;
// each names its picture by an id from this table, so neither building the list nor drawing it
// handles strings. An id keeps its name for as long as the table lives: names are only added.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

using PictureId = std::uint32_t;

class PictureTable {
  public:
    // The id of the name, given the next free id the first time the name is seen.
    PictureId Intern(std::string_view name);
    // The id of a name already interned, or nothing.
    std::optional<PictureId> Find(std::string_view name) const;
    // The name behind an id; empty for an id the table never gave out.
    const std::string& Name(PictureId id) const;
    std::size_t Size() const { return names_.size(); }

  private:
    std::vector<std::string> names_;
    std::map<std::string, PictureId, std::less<>> ids_;
};

}  // namespace hexfront
