#pragma once
// The field layer of map document records: a record is a text of fields joined by ";" with no
// escaping, integers in decimal, booleans as "True" / "False". The tables name every field of each
// record family in its stored order, so the validator and the map tool speak of fields the way a
// map maker reads them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexfront {

enum class RecordFieldKind { integer, boolean, text };

struct RecordFieldSpec {
    std::string_view name;
    RecordFieldKind kind;
};

// One family of records: its key prefix in the document, its fields in stored order, and how
// many leading fields a record must have to be read at all (older documents are shorter).
struct RecordFamily {
    std::string_view keyPrefix;
    std::span<const RecordFieldSpec> fields;
    std::size_t minimumFields;
};

const RecordFamily& TileRecords();
const RecordFamily& LocationRecords();
const RecordFamily& PlayerStartPosRecords();
const RecordFamily& UnitRecords();
const RecordFamily& SpawnerRecords();

// The key of record i of a family: the prefix and i in decimal ("tile12").
std::string RecordKey(std::string_view keyPrefix, std::size_t index);

// The fields of a record; an empty text is one empty field.
std::vector<std::string_view> SplitRecord(std::string_view record);

// A field is true only when it is exactly "True".
bool ReadBoolField(std::string_view field);
// A 32-bit decimal integer with an optional sign, blanks around it allowed; nothing otherwise.
std::optional<std::int32_t> ParseIntField(std::string_view field);
// Stores the field into target when it parses; otherwise target keeps what it held.
void ReadIntField(std::string_view field, std::int32_t& target);

// The bound of a unit statistic read from a document. No real unit comes near it, and the rules
// add and subtract statistics freely, so an absurd number in a shared map is brought back inside
// rather than overflowing there.
inline constexpr std::int32_t kStatisticLimit = 1'000'000;
// As ReadIntField, with the value brought into [-kStatisticLimit, kStatisticLimit].
void ReadStatisticField(std::string_view field, std::int32_t& target);

// The fields of one record, with fields beyond its end reading as empty (so as absent: false,
// or the value the object held).
class RecordFieldList {
  public:
    explicit RecordFieldList(std::string_view record) : fields_(SplitRecord(record)) {}
    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t i) const {
        return i < fields_.size() ? fields_[i] : std::string_view();
    }
    bool Bool(std::size_t i) const { return ReadBoolField((*this)[i]); }
    std::optional<std::int32_t> ParsedInt(std::size_t i) const { return ParseIntField((*this)[i]); }
    void Int(std::size_t i, std::int32_t& target) const { ReadIntField((*this)[i], target); }
    void Statistic(std::size_t i, std::int32_t& target) const {
        ReadStatisticField((*this)[i], target);
    }

  private:
    std::vector<std::string_view> fields_;
};

// Builds a record field by field.
class RecordBuilder {
  public:
    RecordBuilder& Int(std::int64_t value);
    RecordBuilder& Bool(bool value);
    RecordBuilder& Text(std::string_view value);
    std::string Take() { return std::move(text_); }

  private:
    void Separate();
    std::string text_;
    bool first_ = true;
};

}  // namespace hexfront
