#pragma once
// The record of each object as a map document stores it, written down its family's table
// (record_tables.h).

#include <string>

namespace hexfront {

class WalkableCell;
class UnitCharacter;
class Location;
class PlayerStartPos;
class SpawnerPoint;

std::string GetObjectInSaveFormat(const WalkableCell& cell);
std::string GetObjectInSaveFormat(const UnitCharacter& unit);
std::string GetObjectInSaveFormat(const Location& location);
std::string GetObjectInSaveFormat(const PlayerStartPos& startPos);
std::string GetObjectInSaveFormat(const SpawnerPoint& spawner);

}  // namespace hexfront
