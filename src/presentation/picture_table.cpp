/*
 * Names sit in a vector indexed by id and in a map from name to id; Intern grows both together.
 */
#include "presentation/picture_table.h"

namespace hexfront {

PictureId PictureTable::Intern(std::string_view name) {
    if (const auto found = ids_.find(name); found != ids_.end()) {
        return found->second;
    }
    // The length before the append is the new id: the first name gets 0, the second 1.
    const auto id = static_cast<PictureId>(names_.size());
    names_.emplace_back(name);
    ids_.emplace(std::string(name), id);
    return id;
}

std::optional<PictureId> PictureTable::Find(std::string_view name) const {
    if (const auto found = ids_.find(name); found != ids_.end()) {
        return found->second;
    }
    return std::nullopt;
}

const std::string& PictureTable::Name(PictureId id) const {
    static const std::string kNone;
    return id < names_.size() ? names_[id] : kNone;
}

}  // namespace hexfront
