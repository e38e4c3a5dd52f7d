#include "map_file.h"

#include <system_error>

namespace hexfront::maptool {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return ec ? file.parent_path() : absolute.parent_path();
}

}  // namespace

MapFile::MapFile(const std::filesystem::path& file)
    : file_(file), folder_(FolderOf(file)), store_(folder_) {}

Result<KeyValueDocument> MapFile::Open() const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        return Result<KeyValueDocument>::Failure("no such file");
    }
    return store_.Open(file_.filename().string());
}

}  // namespace hexfront::maptool
