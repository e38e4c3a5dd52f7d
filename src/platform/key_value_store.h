#pragma once
// Key-value documents in the per-user data folder: maps, missions and the settings are each one
// file of typed values (integer, floating point, boolean, text) under text keys. A file holds one
// JSON object whose members are the keys. Documents are read whole into a memory cache; every
// write rewrites the whole file through the data folder's atomic write, so a failed save leaves the
// previous document as it was.
//
// A file is one document for as long as anyone holds it: the store hands every opener of a file
// the same keys, so the options, the kill counters and the campaign progress may each hold
// "settings.txt" and none of their writes drops another's keys. Once nobody holds it, the next
// opener reads the file anew.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data_folder.h"
#include "platform/result.h"

namespace hexfront {

// What a key holds, as JSON keeps it: integers as 64-bit, floating-point values as double.
using KeyValue = std::variant<std::int64_t, double, bool, std::string>;
using KeyValueMap = std::map<std::string, KeyValue, std::less<>>;

// A set of keys to be written together: in one file write, all or nothing.
class KeyValueBatch {
  public:
    void SetInt(std::string_view key, int value);
    // Kept as the shortest decimal that reads back as the same float, so 0.67f is stored as 0.67.
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetText(std::string_view key, std::string value);

    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    const KeyValueMap& Values() const { return values_; }

  private:
    KeyValueMap values_;
};

// One holder of a document. Copies hold the same document.
class KeyValueDocument {
  public:
    // The name inside the data folder, as its first holder opened it ("Maps/Island.txt").
    const std::string& Name() const { return shared_->name; }
    // Whether the file was there when the document was read, or has been written since.
    bool Exists() const { return shared_->exists; }

    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;

    // A missing key, or a key holding another type, is a failure naming the document and the key.
    Result<int> GetInt(std::string_view key) const;
    Result<float> GetFloat(std::string_view key) const;
    Result<bool> GetBool(std::string_view key) const;
    Result<std::string> GetText(std::string_view key) const;

    // One key, written to the file at once.
    Status SetInt(std::string_view key, int value);
    Status SetFloat(std::string_view key, float value);
    Status SetBool(std::string_view key, bool value);
    Status SetText(std::string_view key, std::string value);

    // The batch merged into the document in one file write. On failure neither the file nor the
    // cache changes.
    Status Commit(const KeyValueBatch& batch);

  private:
    friend class KeyValueStore;
    // What every holder of one file shares.
    struct Shared {
        const DataFolder* folder;
        std::string name;
        KeyValueMap values;
        bool exists;
    };
    explicit KeyValueDocument(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    template <typename T>
    Result<T> Get(std::string_view key) const;

    std::shared_ptr<Shared> shared_;
};

// A document read as far as it could be. `damage` tells what was wrong; empty when it was sound.
struct RecoveredDocument {
    KeyValueDocument document;
    std::string damage;
};

// The documents of one data folder. Copies of a store are the same store: they share the open
// documents. A run keeps one store per folder.
class KeyValueStore {
  public:
    explicit KeyValueStore(const DataFolder& folder)
        : folder_(&folder), open_(std::make_shared<OpenDocuments>()) {}

    const DataFolder& Folder() const { return *folder_; }

    // The document of the file as its holders have it, or, when nobody holds it, the whole file
    // read into the cache. A missing file gives an empty document; a name outside the folder, an
    // unreadable file or a damaged document (bad JSON, not an object, a member of a type a
    // document cannot hold) is a failure naming the file.
    Result<KeyValueDocument> Open(std::string_view name) const;
    // As Open, but a damaged or unreadable document still gives a document holding every key
    // that could be read before the damage, with the damage described. Only a refused name fails.
    Result<RecoveredDocument> OpenRecovering(std::string_view name) const;

    // Replaces the whole document by the batch, in one file write; its holders see the batch.
    Status Write(std::string_view name, const KeyValueBatch& batch) const;

    bool DocumentExists(std::string_view name) const { return folder_->FileExists(name); }
    // Names of the documents directly inside a folder, sorted.
    Result<std::vector<std::string>> ListDocuments(std::string_view folder) const {
        return folder_->ListFiles(folder);
    }
    // Deletes the file; its holders are left with an empty document that no file backs.
    Status DeleteDocument(std::string_view name) const;

  private:
    // The documents someone holds, by the file's full path, so that two spellings of one name
    // find the same document.
    using OpenDocuments =
        std::map<std::string, std::weak_ptr<KeyValueDocument::Shared>, std::less<>>;

    // The held document of a file, or null when nobody holds it.
    std::shared_ptr<KeyValueDocument::Shared> Held(const std::filesystem::path& path) const;

    const DataFolder* folder_;
    std::shared_ptr<OpenDocuments> open_;
};

}  // namespace hexfront
