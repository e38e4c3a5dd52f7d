/*
 * Splits, parses and builds the semicolon-joined text of map records. Reading goes through
 * ParseIntField, whose empty result for bad text lets ReadIntField keep the old value and
 * ReadIntegerField fall back to a default. Writing goes through RecordBuilder, which appends
 * fields in call order, so callers must add them in stored order.
 */
#include "mapdoc/record_fields.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace hexfront {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string RecordKey(std::string_view keyPrefix, std::size_t index) {
    std::string key(keyPrefix);
    key += std::to_string(index);
    return key;
}

// The views point into the text behind `record`, which must outlive them. A closing separator
// yields a last empty field: "5;" gives "5" and "".
std::vector<std::string_view> SplitRecord(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = record.find(';', start);
        if (end == std::string_view::npos) {
            fields.push_back(record.substr(start));
            return fields;
        }
        fields.push_back(record.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::int32_t> ParseIntField(std::string_view field) {
    while (!field.empty() && IsBlank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && IsBlank(field.back())) {
        field.remove_suffix(1);
    }
    // from_chars takes a "-" but not a "+".
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
        // "+-5" keeps its plus and so fails to parse, instead of passing as -5.
        field.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // Parsing must reach the end, so "12x" is refused although from_chars reads 12 from it; a
    // number beyond 32 bits sets ec.
    if (ec != std::errc() || ptr != end || field.empty()) {
        return std::nullopt;
    }
    return value;
}

void ReadIntField(std::string_view field, std::int32_t& target) {
    if (const std::optional<std::int32_t> value = ParseIntField(field)) {
        target = *value;
    }
}

std::optional<std::int32_t> ReadIntegerField(const RecordFieldSpec& spec, std::string_view field) {
    std::optional<std::int32_t> value = ParseIntField(field);
    if (!value) {
        value = spec.defaultValue;
    }
    // A default is clamped just like a parsed number: with a limit of 1000000, "-2000000" reads as
    // -1000000.
    if (value && spec.limit) {
        value = std::clamp(*value, -*spec.limit, *spec.limit);
    }
    return value;
}

std::optional<std::int32_t> RecordCell(const RecordFamily& family, const RecordFieldList& fields) {
    if (!family.cellField) {
        return std::nullopt;
    }
    const RecordFieldSpec& spec = family.fields[*family.cellField];
    return ReadIntegerField(spec, fields[spec.position]);
}

// Called before each append, so separators fall only between fields. A flag is kept rather than
// testing text_ for emptiness, because an empty first field must still be followed by ";".
void RecordBuilder::Separate() {
    if (!first_) {
        text_ += ';';
    }
    first_ = false;
}

RecordBuilder& RecordBuilder::Int(std::int64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

RecordBuilder& RecordBuilder::Bool(bool value) {
    Separate();
    text_ += value ? "True" : "False";
    return *this;
}

RecordBuilder& RecordBuilder::Text(std::string_view value) {
    Separate();
    text_ += value;
    return *this;
}

}  // namespace hexfront
