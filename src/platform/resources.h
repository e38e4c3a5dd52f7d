#pragma once
// The read-only assets shipped beside the program: pictures, sounds, texts, built-in maps.
// Resource names are paths relative to the assets folder ("localization/localizedUI_english.json",
// "maps/4P - Total Mess"); a name that would leave the folder is refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace hexfront {

class Resources {
  public:
    explicit Resources(std::filesystem::path assetsRoot);

    // Where the assets are: the override when given (the --assets option), else the HEXFRONT_ASSETS
    // environment variable, else "assets" beside the executable, else "../share/hexfront/assets"
    // beside it, else the source tree's assets folder this build was made from.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& override,
                                        const char* argv0);

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(std::string_view name) const;
    Result<std::string> ReadText(std::string_view name) const;
    Result<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    // The full path of a resource (for libraries that open files themselves), or a failure for a
    // name that would leave the folder.
    Result<std::filesystem::path> PathOf(std::string_view name) const;
    // Names of the files directly inside a resource folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

  private:
    std::filesystem::path root_;
};

// Pictures the game draws for itself (map previews) live in the data folder. The interface names
// such a picture "data:" + its name there, with an optional "#version" after it that only tells
// one drawing of it from the next.
inline constexpr std::string_view kDataFolderPicture = "data:";
struct PictureName {
    bool inDataFolder = false;
    std::string_view file;  // the name in the assets or the data folder
};
PictureName SplitPictureName(std::string_view picture);

}  // namespace hexfront
