#pragma once
// The field layer of map document records: a record is a text of fields joined by ";" with no
// escaping, integers in decimal, booleans as "True" / "False". Each record family describes its
// fields once (record_tables.h); this layer reads and writes single fields by those descriptions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hexfront {

enum class RecordFieldKind { integer, boolean, text };

// The value of one field, its alternatives in the order of the kinds.
using FieldValue = std::variant<std::int32_t, bool, std::string_view>;

// One field of a record family as a map maker reads it.
struct RecordFieldSpec {
    std::string_view name = {};  // the name of the member it holds
    RecordFieldKind kind = RecordFieldKind::integer;
    std::size_t position = 0;  // its place in the record, from 0
    // What an integer that does not parse reads as; without one the object keeps what it held.
    std::optional<std::int32_t> defaultValue = std::nullopt;
    // Integers read are brought into [-limit, limit].
    std::optional<std::int32_t> limit = std::nullopt;
    // Records of fewer fields come from older versions, which did not have this one.
    std::size_t presentFrom = 0;
    // Read before every other field of the record.
    bool appliedFirst = false;
};

// One family of records: its key prefix in the document, its fields in stored order, how many
// leading fields a record must have to be read at all (older documents are shorter), and the
// field naming the cell its object stands on (none for tiles, which their key numbers).
struct RecordFamily {
    std::string_view keyPrefix;
    std::span<const RecordFieldSpec> fields;
    std::size_t minimumFields = 0;
    std::optional<std::size_t> cellField;
};

// The key of record i of a family: the prefix and i in decimal ("tile12").
std::string RecordKey(std::string_view keyPrefix, std::size_t index);

// The fields of a record; an empty text is one empty field.
std::vector<std::string_view> SplitRecord(std::string_view record);

// A field is true only when it is exactly "True".
inline bool ReadBoolField(std::string_view field) {
    return field == "True";
}
// A 32-bit decimal integer with an optional sign, blanks around it allowed; nothing otherwise.
std::optional<std::int32_t> ParseIntField(std::string_view field);
// Stores the field into target when it parses; otherwise target keeps what it held.
void ReadIntField(std::string_view field, std::int32_t& target);

// The bound of a unit statistic read from a document. No real unit comes near it, and the rules
// add and subtract statistics freely, so an absurd number in a shared map is brought back inside
// rather than overflowing there.
inline constexpr std::int32_t kStatisticLimit = 1'000'000;

// The fields of one record, with fields beyond its end reading as empty (so as absent: false,
// or the value the object held).
class RecordFieldList {
  public:
    explicit RecordFieldList(std::string_view record) : fields_(SplitRecord(record)) {}
    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t i) const {
        return i < fields_.size() ? fields_[i] : std::string_view();
    }

  private:
    std::vector<std::string_view> fields_;
};

// An integer field as its description reads it: parsed, else its default, brought inside its
// limit; nothing when it neither parses nor has a default.
std::optional<std::int32_t> ReadIntegerField(const RecordFieldSpec& spec, std::string_view field);

// The cell an object record names (a field that does not parse names its default, cell 0); none
// for a family without a cell field.
std::optional<std::int32_t> RecordCell(const RecordFamily& family, const RecordFieldList& fields);

// Builds a record field by field.
class RecordBuilder {
  public:
    RecordBuilder() = default;
    // Room for a record of about that many characters.
    explicit RecordBuilder(std::size_t expectedSize) { text_.reserve(expectedSize); }
    RecordBuilder& Int(std::int64_t value);
    RecordBuilder& Bool(bool value);
    RecordBuilder& Text(std::string_view value);
    RecordBuilder& Field(const FieldValue& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            return Int(*number);
        }
        if (const auto* flag = std::get_if<bool>(&value)) {
            return Bool(*flag);
        }
        return Text(std::get<std::string_view>(value));
    }
    std::string Take() { return std::move(text_); }

  private:
    void Separate();
    std::string text_;
    bool first_ = true;
};

}  // namespace hexfront
