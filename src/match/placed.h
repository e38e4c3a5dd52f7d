#pragma once
// Adds a child of a fixed size at a point of its parent: the match's panels lay out that way.

#include <string>
#include <utility>

#include "ui/element.h"

namespace hexfront {

template <typename T, typename... Args>
T& AddPlaced(Element& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
             Args&&... args) {
    T& element = parent.Add<T>(std::move(name), std::forward<Args>(args)...);
    element.anchorMin = element.anchorMax = anchor;
    element.position = position;
    element.size = size;
    return element;
}

}  // namespace hexfront
