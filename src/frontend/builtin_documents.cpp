/*
 * Copies the shipped campaign and scenario documents from the game's resources into the player's
 * data folder, skipping those already there. One helper handles a whole folder and runs twice,
 * adding to one shared report. The public function then logs a summary from that report and
 * returns it. A document that cannot be copied is counted and the loop moves on to the next.
 */
#include "frontend/builtin_documents.h"

#include <span>
#include <string>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace hexfront {
namespace {

// Each name given raises exactly one of the report's four counters by one, so together they add up
// to the number of names.
void InstallFolder(const Resources& resources, const KeyValueStore& store,
                   std::string_view userFolder, std::string_view resourceFolder,
                   std::span<const std::string_view> names, InstallReport& report) {
    const DataFolder& folder = store.Folder();
    if (Status made = folder.CreateFolder(userFolder); !made) {
        Log::Error("The built-in maps cannot be installed: " + made.error());
        // Without the folder nothing can be written, so the whole list counts as failed.
        report.failed += static_cast<int>(names.size());
        return;
    }
    for (const std::string_view name : names) {
        const std::string target = std::string(userFolder) + "/" + std::string(name);
        // Tested before the resource is looked up, so a document the player has counts as present
        // even when the assets lack it.
        if (store.DocumentExists(target)) {
            ++report.present;
            continue;
        }
        const std::string source = std::string(resourceFolder) + "/" + std::string(name);
        if (!resources.Exists(source)) {
            ++report.missing;
            continue;
        }
        const Result<std::vector<std::uint8_t>> bytes = resources.ReadBytes(source);
        if (!bytes) {
            Log::Error("The built-in map \"" + source + "\" cannot be read: " + bytes.error());
            ++report.missing;
            continue;
        }
        const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (Status written = folder.WriteBytes(target, content); !written) {
            Log::Error("The built-in map \"" + target +
                       "\" cannot be installed: " + written.error());
            ++report.failed;
            continue;
        }
        ++report.installed;
    }
}

}  // namespace

InstallReport InstallBuiltInDocuments(const Resources& resources, const KeyValueStore& store) {
    InstallReport report;
    InstallFolder(resources, store, "Campaign", "campaign", kCampaignDocuments, report);
    InstallFolder(resources, store, "Maps", "maps", kScenarioMaps, report);
    if (report.installed > 0) {
        Log::Info("Installed " + std::to_string(report.installed) + " built-in maps");
    }
    if (report.missing > 0) {
        // Expected while the built-in maps are still being made; one line, not one per map.
        Log::Info(std::to_string(report.missing) +
                  " built-in maps are not in the assets and were not installed");
    }
    return report;
}

}  // namespace hexfront
