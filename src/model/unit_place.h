#pragma once
// The few fields of a unit that decide where it stands and whose it is (its cell, whether it is
// active or carried, its class and its owner) tell the board's indexes when they change, so the
// board can answer "what stands here" from a look-up instead of a walk over every unit. Any
// assignment anywhere in the game keeps the indexes true; nothing has to remember to call them.

#include <cstdint>

#include "platform/hex_grid.h"

namespace hexfront {

class UnitCharacter;

// Told after a watched field of a unit took a new value.
class UnitPlaceWatcher {
  public:
    virtual void UnitPlaceChanged(UnitCharacter& unit) = 0;

  protected:
    ~UnitPlaceWatcher() = default;
};

// Where the board's indexes keep a unit: which watcher, its place in the unit list, and the cell
// number and slot it is filed under. A copy of a unit is filed nowhere.
struct UnitIndexEntry {
    UnitPlaceWatcher* watcher = nullptr;
    std::int32_t listIndex = -1;
    std::int32_t filedCell = -1;  // -1: not standing on a cell of the board
    bool filedOffBoard = false;   // present, but its point lies outside the hexagon
    bool ownerFiled = false;      // whether an owner's list holds it
    std::int32_t filedOwner = 0;  // the owner whose list holds it

    UnitIndexEntry() = default;
    UnitIndexEntry(const UnitIndexEntry&) {}
    UnitIndexEntry& operator=(const UnitIndexEntry&) { return *this; }
};

void NotifyUnitPlaceChanged(UnitCharacter& unit);

// A field that reads like the value it holds and tells its unit's watcher when it changes.
template <typename T>
class Watched {
  public:
    explicit Watched(UnitCharacter* owner, T value = T{}) : value_(value), owner_(owner) {}
    // A copy belongs to no unit until it is assigned into one.
    Watched(const Watched& other) : value_(other.value_) {}
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            if (owner_ != nullptr) {
                NotifyUnitPlaceChanged(*owner_);
            }
        }
        return *this;
    }

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

    friend bool operator==(const Watched& a, const Watched& b) { return a.value_ == b.value_; }
    friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }

  private:
    T value_;
    UnitCharacter* owner_ = nullptr;
};

// A unit's cell, whose coordinates read as `myPoint.x` and `myPoint.y` like a plain point's.
class WatchedPoint : public Watched<HexPoint> {
  public:
    explicit WatchedPoint(UnitCharacter* owner) : Watched<HexPoint>(owner) {}
    WatchedPoint(const WatchedPoint& other) : Watched<HexPoint>(other) {}
    WatchedPoint& operator=(const WatchedPoint& other) { return *this = other.Get(); }
    WatchedPoint& operator=(const HexPoint& value) {
        Watched<HexPoint>::operator=(value);
        return *this;
    }

    const int& x = Get().x;
    const int& y = Get().y;
};

}  // namespace hexfront
