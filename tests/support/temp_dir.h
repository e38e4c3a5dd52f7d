#pragma once
// A fresh temporary folder per test, removed afterwards, so no test touches a real user's data.

#include <filesystem>
#include <string>

namespace hexfront::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Whole file as text ("" when missing).
std::string ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, const std::string& contents);

}  // namespace hexfront::testing
