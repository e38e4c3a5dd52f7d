/*
 * Gives each test its own folder and reads or writes whole files in binary mode, so bytes stay as
 * given. The constructor claims the folder and the destructor removes it with its contents.
 */
#include "support/temp_dir.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

namespace hexfront::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("hexfront-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter.fetch_add(1)));
        std::error_code ec;
        // True only if the folder was newly made, so a leftover one is passed over for the next
        // number. The process id keeps parallel runs apart.
        if (std::filesystem::create_directories(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteWholeFile(const std::filesystem::path& file, const std::string& contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
}

}  // namespace hexfront::testing
