#include "map_file.h"

#include <system_error>

namespace hexfront::maptool {
namespace {

namespace fs = std::filesystem;

// The file itself, links followed: a map named on the command line may be a link to anywhere
// (the rule against links leading out is for the game's own data folder).
fs::path RealFile(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::canonical(file, ec);
    if (ec) {
        real = fs::absolute(file, ec);
    }
    return ec ? file : real;
}

// Why a path that is there is no map document, or nothing when it is a regular file.
std::optional<std::string> NotADocument(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    switch (status.type()) {
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::not_found:
            return "no such file";
        case fs::file_type::directory:
            return "a folder, not a map document";
        case fs::file_type::fifo:
            return "a named pipe, not a map document";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device, not a map document";
        case fs::file_type::socket:
            return "a socket, not a map document";
        default:
            return ec ? "cannot be examined: " + ec.message() : "not a regular file";
    }
}

}  // namespace

MapFile::MapFile(const fs::path& file)
    : file_(RealFile(file)), folder_(file_.parent_path()), store_(folder_) {}

Result<KeyValueDocument> MapFile::Open() const {
    if (const std::optional<std::string> why = NotADocument(file_)) {
        return Result<KeyValueDocument>::Failure(*why);
    }
    return store_.Open(file_.filename().string());
}

}  // namespace hexfront::maptool
