/*
 * Turns JSON files into maps of typed values and back. A read passes through ParseDocument, whose
 * MemberCollector takes the parser's events and keeps the top-level members; a write passes
 * through Serialize and then the data folder. Holders of one file share a single Shared record,
 * which the store finds through weak pointers keyed by the resolved path. Commit, Write and
 * DeleteDocument change the file first and the record only once that has succeeded, so a failure
 * leaves the record as it was. The getters read the record and do not touch the disk.
 */
#include "platform/key_value_store.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/safe_text.h"

namespace hexfront {

namespace {

using Json = nlohmann::json;

// The shortest decimal that reads back as this float, as a double: the file then shows 0.67
// rather than 0.6700000166893005, and reading it as a float gives back the same value.
double ShortestDecimal(float value) {
    // Infinities and NaN pass through unchanged; Serialize refuses them later, where the key can
    // be named.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[64];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    // from_chars leaves its output alone when it fails, so the plain widening is the fallback.
    double decimal = static_cast<double>(value);
    std::from_chars(buffer, printed.ptr, decimal);
    return decimal;
}

// Reads the top-level members of a document and stops at the first syntax error, so that what
// came before a damage can still be recovered.
class MemberCollector : public nlohmann::json_sax<Json> {
  public:
    // Keeps a view, not a copy: the text must stay alive while it is parsed, because parse_error
    // looks at its end.
    explicit MemberCollector(std::string_view text) : text_(text) {}

    KeyValueMap values;
    std::string damage;

    // The value handlers return true even after noting damage, so parsing goes on and later keys
    // are still recovered. Only parse_error returns false.
    bool null() override { return Unsupported("null"); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override {
        return Put(static_cast<std::int64_t>(value));
    }
    // The parser reports integers without a minus sign here. 9223372036854775807 still fits and
    // stays an integer; 9223372036854775808 does not and is kept as a double, losing exactness
    // rather than wrapping to a negative number.
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Put(static_cast<std::int64_t>(value));
        }
        return Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Put(static_cast<double>(value));
    }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return Unsupported("binary data"); }

    // Here depth_ still counts the containers around this object. At 1 the object is a member's
    // value: it is noted as unsupported, and its own members, met at depth 2, match no branch of
    // Put and are dropped.
    bool start_object(std::size_t /*elements*/) override {
        numberJustRead_ = false;
        if (depth_ == 0) {
            topIsObject_ = true;
        } else if (depth_ == 1) {
            Unsupported("an object");
        }
        ++depth_;
        return true;
    }
    bool key(string_t& name) override {
        numberJustRead_ = false;
        // Nested names are ignored: in {"a": {"b": 1}} key_ stays "a", the name that messages and
        // erasing refer to.
        if (depth_ == 1) {
            key_ = name;
        }
        return true;
    }
    bool end_object() override {
        numberJustRead_ = false;
        --depth_;
        return true;
    }
    bool start_array(std::size_t /*elements*/) override {
        numberJustRead_ = false;
        // For a top-level list topIsObject_ stays false, so its elements, though met at depth 1,
        // are not taken for members.
        if (depth_ == 0) {
            NoteDamage("it holds a list where an object of keys belongs");
        } else {
            Unsupported("a list");
        }
        ++depth_;
        return true;
    }
    bool end_array() override {
        numberJustRead_ = false;
        --depth_;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        std::string what = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        if (const auto tagEnd = what.find("] "); what.starts_with("[") && tagEnd != what.npos) {
            what.erase(0, tagEnd + 2);
        }
        NoteDamage(EscapedText(what));  // the library quotes the bytes it read last
        // A number that the file ends on may have been cut short ("1234" written, "12" left):
        // it is not kept, so that value starts from its default rather than a wrong one.
        if (numberJustRead_ && EndsOnANumber(text_)) {
            // For a text ending in {"a": 1, "b": 12 the key erased is "b"; "a" was followed by a
            // comma and stays.
            values.erase(key_);
        }
        return false;
    }

  private:
    // Stores a member of the top object under the key read last. Values nested deeper are dropped
    // in silence, since the container around them has already been noted as damage.
    bool Put(KeyValue value) {
        // Cleared before any return, so a repeated key that is skipped below cannot lead
        // parse_error to erase the first value.
        numberJustRead_ = false;
        if (depth_ == 0) {
            NoteDamage("it holds a single value where an object of keys belongs");
        } else if (depth_ == 1 && topIsObject_) {
            // Which of two values under one key was meant cannot be known: the first is kept
            // for recovery and the document is damaged.
            if (values.contains(key_)) {
                NoteDamage("the key " + QuotedText(key_) + " appears more than once");
                return true;
            }
            numberJustRead_ = std::holds_alternative<std::int64_t>(value) ||
                              std::holds_alternative<double>(value);
            values.emplace(key_, std::move(value));
        }
        return true;
    }
    // Notes a value that has no KeyValue alternative. The key is left out of the map, so a
    // recovered document reads as if it were missing.
    bool Unsupported(std::string_view what) {
        numberJustRead_ = false;
        if (depth_ == 0) {
            NoteDamage("it holds a single value where an object of keys belongs");
        } else if (depth_ == 1 && topIsObject_) {
            NoteDamage("the key " + QuotedText(key_) + " holds " + std::string(what) +
                       ", which a document cannot store");
        }
        return true;
    }
    // The first damage wins; later ones are often consequences of it.
    void NoteDamage(const std::string& what) {
        if (damage.empty()) {
            damage = what;
        }
    }

    // Whether the text ends with a member's number, nothing after it: ": 12" but not ": 12,".
    static bool EndsOnANumber(std::string_view text) {
        // In {"a": 12 the last character outside this set is the blank before 12, and going back
        // over blanks reaches the colon. In {"a":12 it is the colon itself.
        const std::size_t numberStart = text.find_last_not_of("0123456789.eE+-");
        // Either the text has nothing but number characters, or it ends on another character, such
        // as a comma or a line break, which shows that the number before it was complete.
        if (numberStart == std::string_view::npos || numberStart + 1 == text.size()) {
            return false;
        }
        const std::size_t beforeNumber = text.find_last_not_of(" \t\r\n", numberStart);
        return beforeNumber != std::string_view::npos && text[beforeNumber] == ':';
    }

    std::string_view text_;
    // How many objects and lists are open: 0 outside the document, 1 among the top-level members.
    int depth_ = 0;
    bool topIsObject_ = false;
    bool numberJustRead_ = false;  // the last event was a number member of the top object
    // The last key read at depth 1; the value event that follows belongs to it.
    std::string key_;
};

// Collects what can be read and leaves the verdict in `damage`. The result of sax_parse is not
// needed, because parse_error has already recorded any syntax error.
MemberCollector ParseDocument(const std::string& text) {
    MemberCollector collector(text);
    Json::sax_parse(text, &collector);
    // The parser takes a NUL byte for the end of the text, so a document followed by NULs (a
    // file preallocated and never filled, a disk that lost its tail) would read as whole.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        // Damage found by the parser takes precedence. Otherwise a text of 4096 bytes whose first
        // NUL is at 100 reports 3996 bytes, from byte 100 on.
        collector.damage = collector.damage.empty()
                               ? "it is followed by " + std::to_string(text.size() - nul) +
                                     " bytes that belong to no document, from byte " +
                                     std::to_string(nul) + " on"
                               : collector.damage;
    }
    return collector;
}

std::string DamagedMessage(std::string_view name, const std::string& damage) {
    return "The document " + QuotedText(name) + " is damaged: " + damage;
}

// Builds the whole file text in memory, so a value that cannot be written is found before the file
// is touched.
Result<std::string> Serialize(std::string_view name, const KeyValueMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        // JSON has no infinity or NaN, and the library would write null for them, which
        // MemberCollector reports as damage on the next read.
        if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
            return Result<std::string>::Failure("Cannot write " + QuotedText(name) + ": the key " +
                                                QuotedText(key) + " is not a finite number");
        }
        Json& member = object[key];
        std::visit([&member](const auto& held) { member = held; }, value);
    }
    // Invalid UTF-8 in a text is replaced rather than thrown about.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

template <typename T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, int>) {
        return "an integer";
    } else if constexpr (std::is_same_v<T, float>) {
        return "a floating-point number";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else {
        return "a text";
    }
}

// The case numbers are the positions in the KeyValue variant; reordering its alternatives means
// changing them here too.
std::string_view HeldTypeName(const KeyValue& value) {
    switch (value.index()) {
        case 0:
            return "an integer";
        case 1:
            return "a floating-point number";
        case 2:
            return "true or false";
        default:
            return "a text";
    }
}

}  // namespace

// In these setters a later value for the same key replaces the earlier one, even if its type
// differs.
void KeyValueBatch::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), static_cast<std::int64_t>(value));
}

void KeyValueBatch::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), ShortestDecimal(value));
}

void KeyValueBatch::SetBool(std::string_view key, bool value) {
    values_.insert_or_assign(std::string(key), value);
}

void KeyValueBatch::SetText(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool KeyValueDocument::HasKey(std::string_view key) const {
    return shared_->values.contains(key);
}

// Names come in the map's sorted order, not the file's, and are copies, so a later write does not
// disturb them.
std::vector<std::string> KeyValueDocument::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(shared_->values.size());
    for (const auto& entry : shared_->values) {
        keys.push_back(entry.first);
    }
    return keys;
}

// The common body of the typed getters. It looks the key up in the shared record and converts only
// where the stored type allows it: int is range-checked, float also takes integers, and bool and
// text must match exactly.
template <typename T>
Result<T> KeyValueDocument::Get(std::string_view key) const {
    const std::string& name = shared_->name;
    const auto found = shared_->values.find(key);
    if (found == shared_->values.end()) {
        return Result<T>::Failure("The document " + QuotedText(name) + " has no key " +
                                  QuotedText(key));
    }
    const KeyValue& value = found->second;
    const auto wrongType = [&] {
        return Result<T>::Failure("The key " + QuotedText(key) + " of " + QuotedText(name) +
                                  " holds " + std::string(HeldTypeName(value)) + ", not " +
                                  std::string(TypeName<T>()));
    };
    const auto outOfRange = [&] {
        return Result<T>::Failure("The key " + QuotedText(key) + " of " + QuotedText(name) +
                                  " holds a number too large for " + std::string(TypeName<T>()));
    };
    if constexpr (std::is_same_v<T, int>) {
        // A stored double is refused even if it is whole: 3.0 in the file is not an integer.
        const auto* number = std::get_if<std::int64_t>(&value);
        if (number == nullptr) {
            return wrongType();
        }
        // The record keeps 64 bits, so 3000000000 reads well from the file but has to be refused
        // here instead of being cut to 32 bits.
        if (*number < std::numeric_limits<int>::min() ||
            *number > std::numeric_limits<int>::max()) {
            return outOfRange();
        }
        return static_cast<int>(*number);
    } else if constexpr (std::is_same_v<T, float>) {
        double number = 0;
        // Large integers are rounded to the nearest float: 16777217 comes back as 16777216.
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            number = static_cast<double>(*whole);  // "1" is a fine way to write 1.0
        } else if (const auto* real = std::get_if<double>(&value)) {
            number = *real;
        } else {
            return wrongType();
        }
        if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
            return outOfRange();
        }
        return static_cast<float>(number);
    } else {
        const auto* held = std::get_if<T>(&value);
        if (held == nullptr) {
            return wrongType();
        }
        return *held;
    }
}

Result<int> KeyValueDocument::GetInt(std::string_view key) const {
    return Get<int>(key);
}
Result<float> KeyValueDocument::GetFloat(std::string_view key) const {
    return Get<float>(key);
}
Result<bool> KeyValueDocument::GetBool(std::string_view key) const {
    return Get<bool>(key);
}
Result<std::string> KeyValueDocument::GetText(std::string_view key) const {
    return Get<std::string>(key);
}

// Each single-key setter commits a batch of one, which rewrites the whole file. Several values
// that belong together should go into one batch.
Status KeyValueDocument::SetInt(std::string_view key, int value) {
    KeyValueBatch batch;
    batch.SetInt(key, value);
    return Commit(batch);
}

Status KeyValueDocument::SetFloat(std::string_view key, float value) {
    KeyValueBatch batch;
    batch.SetFloat(key, value);
    return Commit(batch);
}

Status KeyValueDocument::SetBool(std::string_view key, bool value) {
    KeyValueBatch batch;
    batch.SetBool(key, value);
    return Commit(batch);
}

Status KeyValueDocument::SetText(std::string_view key, std::string value) {
    KeyValueBatch batch;
    batch.SetText(key, std::move(value));
    return Commit(batch);
}

// Writes all keys of the document, not just those of the batch, and does so even for an empty
// batch. After DeleteDocument it creates the file again with the batch's keys alone, since the
// record was cleared.
Status KeyValueDocument::Commit(const KeyValueBatch& batch) {
    Shared& shared = *shared_;
    // Merging into a copy keeps the holders' values intact if serializing or writing fails.
    KeyValueMap merged = shared.values;
    for (const auto& [key, value] : batch.Values()) {
        merged.insert_or_assign(key, value);
    }
    const auto text = Serialize(shared.name, merged);
    if (!text) {
        return text.status();
    }
    if (Status written = shared.folder->WriteBytes(shared.name, *text); !written) {
        return written;
    }
    shared.values = std::move(merged);
    shared.exists = true;
    return Status::Ok();
}

// Null covers both a path that was never opened and an entry whose last holder has gone; lock()
// tells the latter without reviving it.
std::shared_ptr<KeyValueDocument::Shared> KeyValueStore::Held(
    const std::filesystem::path& path) const {
    const auto found = open_->find(path.string());
    return found == open_->end() ? nullptr : found->second.lock();
}

// The strict form of OpenRecovering. When damage makes it fail, the record just read loses its
// only holder on return, so the next call reads the file again.
Result<KeyValueDocument> KeyValueStore::Open(std::string_view name) const {
    auto recovered = OpenRecovering(name);
    if (!recovered) {
        return Result<KeyValueDocument>::Failure(recovered.error());
    }
    if (!recovered->damage.empty()) {
        return Result<KeyValueDocument>::Failure(recovered->damage);
    }
    return std::move(recovered.value().document);
}

Result<RecoveredDocument> KeyValueStore::OpenRecovering(std::string_view name) const {
    using R = Result<RecoveredDocument>;
    const auto path = folder_->Resolve(name);
    if (!path) {
        return R::Failure(path.error());
    }
    if (auto held = Held(*path)) {
        // The file is not read again, so the damage text is empty here: damage is reported by the
        // call that did the reading.
        return RecoveredDocument{KeyValueDocument(std::move(held)), {}};
    }
    // The record keeps the plain folder pointer, so the DataFolder must outlive the documents as
    // well as the store. A missing file leaves the record like this, empty and with `exists`
    // false, which is not damage.
    auto shared = std::make_shared<KeyValueDocument::Shared>(
        KeyValueDocument::Shared{folder_, std::string(name), {}, false});
    std::string damage;
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) {
        shared->exists = true;
        if (const auto text = folder_->ReadText(name); !text) {
            damage = text.error();
        } else {
            MemberCollector parsed = ParseDocument(*text);
            // Values are taken over whether or not there is damage; the caller decides by the
            // damage text.
            shared->values = std::move(parsed.values);
            damage = parsed.damage.empty() ? "" : DamagedMessage(name, parsed.damage);
        }
    }
    // Files let go of are forgotten here, so the list stays as long as the files held.
    std::erase_if(*open_, [](const auto& entry) { return entry.second.expired(); });
    // Must come before the move below, which leaves `shared` null. The map stores a weak pointer,
    // so being listed does not keep a document alive.
    open_->insert_or_assign(path->string(), shared);
    return RecoveredDocument{KeyValueDocument(std::move(shared)), std::move(damage)};
}

// Unlike Commit, this does not merge: keys absent from the batch are gone from the file and from
// the holders' record.
Status KeyValueStore::Write(std::string_view name, const KeyValueBatch& batch) const {
    const auto path = folder_->Resolve(name);
    if (!path) {
        return path.status();
    }
    const auto text = Serialize(name, batch.Values());
    if (!text) {
        return text.status();
    }
    if (Status written = folder_->WriteBytes(name, *text); !written) {
        return written;
    }
    // With no holder there is no record to update, and the next opener reads the new file.
    if (auto held = Held(*path)) {
        held->values = batch.Values();
        held->exists = true;
    }
    return Status::Ok();
}

Status KeyValueStore::DeleteDocument(std::string_view name) const {
    const auto path = folder_->Resolve(name);
    if (!path) {
        return path.status();
    }
    if (Status deleted = folder_->DeleteFile(name); !deleted) {
        return deleted;
    }
    if (auto held = Held(*path)) {
        // The record is emptied in place, because the holders keep pointing at it.
        held->values.clear();
        held->exists = false;
    }
    return Status::Ok();
}

}  // namespace hexfront
