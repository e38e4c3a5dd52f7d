#pragma once
// One table per record family: every field of the tile, base, start position, unit and spawner
// records, with its name, kind, place and default, bound to the member it holds. The record
// readers, the record writers and the map tool all go down these tables, so a field is described
// in one place only.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "mapdoc/record_fields.h"

namespace hexfront {

class GameRandom;
class WalkableCell;
class Location;
class PlayerStartPos;
class UnitCharacter;
class SpawnerPoint;
struct CellPaintContext;

// What the readers of a family need besides the record: nothing, for most.
struct NoReadContext {};

// One field bound to its object: how its value is taken from the object, and how its text is
// read back onto it.
template <typename Object, typename Context = NoReadContext>
struct RecordField {
    RecordFieldSpec spec;
    FieldValue (*get)(const Object&) = nullptr;
    // None for a field that is stored but not read back.
    void (*read)(Object&, std::string_view text, const RecordFieldSpec& spec, Context&) = nullptr;
    // What a record from before the field existed does to the object; none: it keeps its value.
    void (*absent)(Object&, Context&) = nullptr;
};

template <typename Object, typename Context = NoReadContext>
struct RecordTable {
    RecordFamily family;
    std::span<const RecordField<Object, Context>> fields;  // in stored order
    std::span<const std::size_t> readingOrder;  // field indices, those applied first ahead
};

const RecordTable<WalkableCell, CellPaintContext>& TileTable();
const RecordTable<Location>& LocationTable();
const RecordTable<PlayerStartPos>& PlayerStartPosTable();
const RecordTable<UnitCharacter, GameRandom>& UnitTable();
const RecordTable<SpawnerPoint>& SpawnerTable();

// The families alone, for what reads records without their objects.
const RecordFamily& TileRecords();
const RecordFamily& LocationRecords();
const RecordFamily& PlayerStartPosRecords();
const RecordFamily& UnitRecords();
const RecordFamily& SpawnerRecords();

// Calls visit(spec, value) for each field of the object's record, in stored order.
template <typename Object, typename Context, typename Visit>
void ForEachRecordField(const RecordTable<Object, Context>& table, const Object& object,
                        Visit&& visit) {
    for (const RecordField<Object, Context>& field : table.fields) {
        visit(field.spec, field.get(object));
    }
}

// The object's record as a document stores it.
template <typename Object, typename Context>
std::string WriteRecord(const RecordTable<Object, Context>& table, const Object& object) {
    // Few fields are longer than a handful of characters.
    RecordBuilder record(table.fields.size() * 8);
    ForEachRecordField(table, object, [&](const RecordFieldSpec&, const FieldValue& value) {
        record.Field(value);
    });
    return record.Take();
}

// Puts the fields of a record onto the object in reading order. A field beyond the end of a
// short record reads as empty: false, an empty text, or an integer that does not parse.
template <typename Object, typename Context>
void ReadRecord(const RecordTable<Object, Context>& table, const RecordFieldList& fields,
                Object& object, Context& context) {
    for (const std::size_t i : table.readingOrder) {
        const RecordField<Object, Context>& field = table.fields[i];
        if (fields.size() < field.spec.presentFrom) {
            if (field.absent != nullptr) {
                field.absent(object, context);
            }
        } else if (field.read != nullptr) {
            field.read(object, fields[field.spec.position], field.spec, context);
        }
    }
}

}  // namespace hexfront
