/*
 * Keeps matches as one JSON document per name and orders them by a counter stored inside each
 * save, not by file times. Writing lists the folder first, takes the highest counter found plus
 * one, stamps the date and hands the result to the document store; the choice of autosave slot and
 * the newest-first list rest on that same counter. Replays carry their number in the file name
 * instead, so the replay functions parse names and open no document.
 */
#include "match/saves_folder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <utility>

namespace hexfront {
namespace {

constexpr std::string_view kSaveExtension = ".json";

// Names the desktops keep for their devices, whatever follows them.
constexpr std::array<std::string_view, 4> kDeviceNames = {"con", "prn", "aux", "nul"};
constexpr std::array<std::string_view, 2> kNumberedDeviceNames = {"com", "lpt"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The character goes in as unsigned because std::tolower is undefined for negative values,
    // which bytes of UTF-8 text can be.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Works on the lowered name, so "AutoSave1" and "CON" are caught as well.
bool IsReserved(std::string_view name) {
    const std::string lowered = Lowered(name);
    for (std::string_view autosave : kAutosaveNames) {
        if (lowered == autosave) {
            return true;
        }
    }
    // "con", "con.txt" and "com1" name devices; "console" does not.
    const std::string stem = lowered.substr(0, lowered.find('.'));
    for (std::string_view device : kDeviceNames) {
        if (stem == device) {
            return true;
        }
    }
    for (std::string_view device : kNumberedDeviceNames) {
        // The length test comes first and keeps stem[3] in range. "com1" to "com9" match; "com0"
        // and "com10" do not.
        if (stem.size() == 4 && stem.starts_with(device) && stem[3] >= '1' && stem[3] <= '9') {
            return true;
        }
    }
    return false;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// as one character.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Strictly longer than the extension: a file called just ".json" would leave an empty name.
bool IsSaveFile(std::string_view file) {
    return file.size() > kSaveExtension.size() && file.ends_with(kSaveExtension);
}

constexpr std::string_view kReplayStem = "replay";

// The number of "replay<N>.json", 0 for any other file.
int ReplayNumber(std::string_view file) {
    if (!IsSaveFile(file) || !file.starts_with(kReplayStem)) {
        return 0;
    }
    // "replay12.json" has 13 characters; less 6 for the stem and 5 for the extension, 2 digits
    // remain. "replay.json" leaves none and ends as 0.
    const std::string_view digits =
        file.substr(kReplayStem.size(), file.size() - kReplayStem.size() - kSaveExtension.size());
    int number = 0;
    for (const char c : digits) {
        // The limit is tested before the multiplication: from 100,000,000 the next step reaches at
        // most 1,000,000,009, which still fits a 32-bit int.
        if (c < '0' || c > '9' || number > 100'000'000) {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

// Damaged entries have no number to give and are passed over. An empty list gives 0, so the first
// save written gets 1.
int HighestNumber(const std::vector<SaveEntry>& entries) {
    int highest = 0;
    for (const SaveEntry& entry : entries) {
        if (entry.summary) {
            highest = std::max(highest, entry.summary->description.saveNumber);
        }
    }
    return highest;
}

}  // namespace

std::vector<std::string> ListReplays(const KeyValueStore& store) {
    std::vector<std::string> replays;
    const Result<std::vector<std::string>> files = store.ListDocuments(kReplaysFolder);
    if (files) {
        for (const std::string& file : *files) {
            if (ReplayNumber(file) > 0) {
                replays.push_back(file.substr(0, file.size() - kSaveExtension.size()));
            }
        }
    }
    // The names were cut above, and ReplayNumber accepts only whole file names, so the extension
    // is put back.
    const auto number = [](const std::string& name) {
        return ReplayNumber(name + std::string(kSaveExtension));
    };
    // Sorted by value, since as text "replay9" would come before "replay10". NextReplayPath relies
    // on the highest number being in front.
    std::sort(replays.begin(), replays.end(),
              [&](const std::string& a, const std::string& b) { return number(a) > number(b); });
    return replays;
}

int ReplayNumberOf(std::string_view name) {
    return ReplayNumber(std::string(name) + std::string(kSaveExtension));
}

std::string ReplayPath(int number) {
    return std::string(kReplaysFolder) + std::string(kReplayStem) + std::to_string(number) +
           std::string(kSaveExtension);
}

std::string NextReplayPath(const KeyValueStore& store) {
    const std::vector<std::string> replays = ListReplays(store);
    // Gaps are not filled: with replay1 and replay5 present, the next is replay6.
    return ReplayPath(replays.empty() ? 1 : ReplayNumberOf(replays.front()) + 1);
}

std::string_view RefusalOfSaveName(std::string_view name) {
    // Catches the empty name too, which must be gone before front() and back() are called below.
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return "saveNameEmpty";
    }
    const bool hasForbidden = std::any_of(name.begin(), name.end(), [](char c) {
        // Compared as unsigned, so that the bytes of non-English letters, 0x80 and above, do not
        // pass for control characters.
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
    if (hasForbidden || name.front() == '.' || name.front() == ' ' || name.back() == '.' ||
        name.back() == ' ') {
        return "saveNameNotPlain";
    }
    if (IsReserved(name)) {
        return "saveNameReserved";
    }
    if (Characters(name) > kLongestSaveName) {
        return "saveNameTooLong";
    }
    return {};
}

std::string CurrentDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Keeps a pointer to the store, which must outlive this object; the folder name is copied.
SavesFolder::SavesFolder(const KeyValueStore& store, std::function<std::string()> date,
                         std::string_view folder)
    : store_(&store), date_(std::move(date)), folder_(folder) {}

Result<std::string> SavesFolder::PathOf(std::string_view name) const {
    // The same check of the name, whatever the folder.
    const Result<std::string> path = SavedMatchPath(name);
    if (!path) {
        return path;
    }
    // The checked path starts with the default folder, so that prefix is exchanged for this
    // object's: "Saves/x.json" becomes "Replays/x.json".
    return folder_ + path->substr(kSavesFolder.size());
}

std::vector<SaveEntry> SavesFolder::List() const {
    std::vector<SaveEntry> entries;
    const Result<std::vector<std::string>> files = store_->ListDocuments(folder_);
    if (!files) {
        return entries;
    }
    for (const std::string& file : *files) {
        if (!IsSaveFile(file)) {
            continue;
        }
        SaveEntry entry;
        entry.name = file.substr(0, file.size() - kSaveExtension.size());
        const Result<KeyValueDocument> document =
            OpenExistingDocument(*store_, folder_ + file, "saved match");
        // A document that does not open and one that does not parse end in the same failed result,
        // so one branch below records either reason.
        Result<SavedMatchSummary> summary =
            document ? ReadSavedMatchSummary(*document)
                     : Result<SavedMatchSummary>::Failure(document.error());
        if (summary) {
            entry.summary = std::move(summary).value();
        } else {
            entry.problem = summary.error();
        }
        entries.push_back(std::move(entry));
    }
    // The newest first; saves of the same number (the first saves and the replays have none)
    // the later replay first, else by name.
    std::stable_sort(entries.begin(), entries.end(), [](const SaveEntry& a, const SaveEntry& b) {
        // Readable entries go before damaged ones whatever their numbers; Newest depends on it.
        if (a.summary.has_value() != b.summary.has_value()) {
            return a.summary.has_value();
        }
        const int numberA = a.summary ? a.summary->description.saveNumber : 0;
        const int numberB = b.summary ? b.summary->description.saveNumber : 0;
        if (numberA != numberB) {
            return numberA > numberB;
        }
        // Two ordinary names both give 0 here and compare equal, and the stable sort then leaves
        // them in the order the store listed them.
        return ReplayNumberOf(a.name) > ReplayNumberOf(b.name);
    });
    return entries;
}

std::optional<SaveEntry> SavesFolder::Newest() const {
    std::vector<SaveEntry> entries = List();
    // Damaged entries sort last, so a front entry without a summary means that none is readable.
    if (entries.empty() || !entries.front().summary) {
        return std::nullopt;
    }
    return std::move(entries.front());
}

std::optional<SaveEntry> SavesFolder::FindNumber(int number) const {
    for (SaveEntry& entry : List()) {
        if (entry.summary && entry.summary->description.saveNumber == number) {
            return std::move(entry);
        }
    }
    return std::nullopt;
}

// Does not ask RefusalOfSaveName, which would turn down the autosave names; names typed by a
// player must come through Save.
Status SavesFolder::Write(std::string_view name, SavedMatch saved) const {
    const Result<std::string> path = PathOf(name);
    if (!path) {
        return Status::Failure(path.error());
    }
    // The list still holds the save about to be overwritten, so writing under an old name also
    // moves the number up and makes that save the newest.
    saved.description.saveNumber = HighestNumber(List()) + 1;
    saved.description.savedAt = date_();
    return WriteSavedMatchFile(*store_, *path, saved);
}

Status SavesFolder::Save(std::string_view name, SavedMatch saved) const {
    if (const std::string_view refusal = RefusalOfSaveName(name); !refusal.empty()) {
        return Status::Failure("\"" + std::string(name) + "\" cannot name a save (" +
                               std::string(refusal) + ")");
    }
    return Write(name, std::move(saved));
}

Status SavesFolder::Autosave(SavedMatch saved) const {
    // The slot written longest ago: a missing or damaged one first, else the lower number.
    const std::vector<SaveEntry> entries = List();
    const auto numberOf = [&](std::string_view slot) {
        for (const SaveEntry& entry : entries) {
            if (entry.name == slot) {
                // A damaged slot counts as -1, like a missing one, and so is chosen before a slot
                // with a real number.
                return entry.summary ? entry.summary->description.saveNumber : -1;
            }
        }
        return -1;
    };
    // With slots numbered 7 and 9 and no higher save, the first is written and becomes 10; next
    // time 10 <= 9 fails and the second is taken. When neither exists, the tie goes to the first.
    const std::string_view slot = numberOf(kAutosaveNames[0]) <= numberOf(kAutosaveNames[1])
                                      ? kAutosaveNames[0]
                                      : kAutosaveNames[1];
    return Write(slot, std::move(saved));
}

Result<SavedMatch> SavesFolder::Read(std::string_view name) const {
    const Result<std::string> path = PathOf(name);
    if (!path) {
        return Result<SavedMatch>::Failure(path.error());
    }
    return ReadSavedMatchFile(*store_, *path);
}

// Needs only a valid name and never parses the document, so damaged saves and autosaves can be
// deleted too.
Status SavesFolder::Delete(std::string_view name) const {
    const Result<std::string> path = PathOf(name);
    if (!path) {
        return Status::Failure(path.error());
    }
    return store_->DeleteDocument(*path);
}

}  // namespace hexfront
