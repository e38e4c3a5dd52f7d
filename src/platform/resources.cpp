/*
 * Finds the assets folder and reads files from it by relative name. Locate picks a folder, and a
 * Resources object works below the root its constructor is given. PathOf turns a name into a path
 * or refuses it; Exists, ReadBytes and List depend on it, and ReadText builds on ReadBytes.
 * SplitPictureName stands apart and only takes a string to pieces.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace hexfront {
namespace {

namespace fs = std::filesystem;

// No asset of ours comes near this; a larger file is not one of ours.
constexpr std::uintmax_t kMaxResourceBytes = 256u * 1024u * 1024u;

// The error_code form does not throw: a path that is missing or cannot be examined just counts as
// no folder.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folder holding the running program: the kernel's answer first, since argv[0] may be a bare
// name found through PATH.
std::optional<fs::path> ExecutableFolder(const char* argv0) {
    std::error_code error;
    // Where there is no /proc this fails and argv[0] is used instead.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && !self.empty()) {
        return self.parent_path();
    }
    if (argv0 == nullptr || *argv0 == '\0') {
        return std::nullopt;
    }
    const fs::path given(argv0);
    // A bare name says nothing about the folder, while "./game" does; the latter is resolved
    // against the current directory at the time of the call.
    if (!given.has_parent_path()) {
        return std::nullopt;
    }
    const fs::path absolute = fs::absolute(given, error);
    if (error) {
        return std::nullopt;
    }
    return absolute.parent_path();
}

// The assets folder of the source tree this file was compiled from (src/platform/ -> assets/).
fs::path SourceTreeAssets() {
    // Three steps up: /work/src/platform/resources.cpp gives /work, hence /work/assets.
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

std::string Quoted(std::string_view name) {
    std::string text = "\"";
    text += name;
    text += '"';
    return text;
}

}  // namespace

Resources::Resources(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

std::filesystem::path Resources::Locate(const std::optional<std::filesystem::path>& override,
                                        const char* argv0) {
    // An explicit folder, here or in the environment variable, is returned unchecked, so a
    // mistyped one shows up as missing resources instead of being silently replaced by another
    // folder.
    if (override && !override->empty()) {
        return *override;
    }
    if (const char* fromEnvironment = std::getenv("HEXFRONT_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fs::path(fromEnvironment);
    }
    if (const std::optional<fs::path> folder = ExecutableFolder(argv0)) {
        // First assets beside the program, then the installed layout: for a program in /usr/bin
        // that is /usr/share/hexfront/assets once normalized.
        for (const fs::path& candidate :
             {*folder / "assets", *folder / ".." / "share" / "hexfront" / "assets"}) {
            if (IsFolder(candidate)) {
                return candidate.lexically_normal();
            }
        }
    }
    return SourceTreeAssets();
}

Result<std::filesystem::path> Resources::PathOf(std::string_view name) const {
    if (name.empty()) {
        return Result<fs::path>::Failure("A resource needs a name");
    }
    // The system's file calls stop at a NUL, so the file opened would differ from the name
    // checked.
    if (name.find('\0') != std::string_view::npos) {
        return Result<fs::path>::Failure("The resource name " + Quoted(name) +
                                         " holds a null character");
    }
    const fs::path relative(name);
    // Joining a rooted path with / would discard root_ altogether.
    if (relative.has_root_path()) {
        return Result<fs::path>::Failure("The resource name " + Quoted(name) +
                                         " is not relative to the assets folder");
    }
    // Refused outright rather than normalised away: no name of ours climbs, even to come back.
    for (const fs::path& part : relative) {
        if (part == "..") {
            return Result<fs::path>::Failure("The resource name " + Quoted(name) +
                                             " would leave the assets folder");
        }
    }
    return root_ / relative;
}

// A refused name and a missing file both give false; PathOf tells them apart.
bool Resources::Exists(std::string_view name) const {
    const Result<fs::path> path = PathOf(name);
    std::error_code error;
    return path.ok() && fs::is_regular_file(*path, error);
}

Result<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view name) const {
    using Bytes = std::vector<std::uint8_t>;
    const Result<fs::path> path = PathOf(name);
    if (!path) {
        return Result<Bytes>::Failure(path.error());
    }
    std::error_code error;
    if (!fs::is_regular_file(*path, error)) {
        return Result<Bytes>::Failure("No resource " + Quoted(name) + " in " + root_.string());
    }
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error) {
        return Result<Bytes>::Failure("Cannot read the resource " + Quoted(name) + ": " +
                                      error.message());
    }
    // Checked before the buffer is allocated.
    if (size > kMaxResourceBytes) {
        return Result<Bytes>::Failure("The resource " + Quoted(name) + " is too large");
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return Result<Bytes>::Failure("Cannot open the resource " + Quoted(name));
    }
    Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken fails here rather than returning a tail of
    // zeros. An empty file passes, with 0 bytes expected and read.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        return Result<Bytes>::Failure("Cannot read the whole resource " + Quoted(name));
    }
    return bytes;
}

Result<std::string> Resources::ReadText(std::string_view name) const {
    Result<std::vector<std::uint8_t>> bytes = ReadBytes(name);
    if (!bytes) {
        return Result<std::string>::Failure(bytes.error());
    }
    return std::string(bytes->begin(), bytes->end());
}

// Gives bare file names, without the folder and without descending into subfolders. A refused or
// missing folder yields an empty list.
std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    fs::path where = root_;
    if (!folder.empty()) {
        const Result<fs::path> path = PathOf(folder);
        if (!path) {
            return names;
        }
        where = *path;
    }
    std::error_code error;
    for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            names.push_back(it->path().filename().string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The returned name is a view into `picture`, whose characters must outlive it. After the prefix,
// "a.png#2" becomes "a.png"; without a '#', find gives npos and the whole rest is kept. Names
// lacking the prefix are returned untouched, '#' included.
PictureName SplitPictureName(std::string_view picture) {
    if (!picture.starts_with(kDataFolderPicture)) {
        return {false, picture};
    }
    std::string_view file = picture.substr(kDataFolderPicture.size());
    return {true, file.substr(0, file.find('#'))};
}

}  // namespace hexfront
