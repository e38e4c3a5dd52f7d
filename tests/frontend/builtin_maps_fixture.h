#pragma once
// The built-in documents' tests, of the installer itself and of the main menu that runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/resources.h"
#include "support/temp_dir.h"

namespace hexfront::testing {

// Bytes no text reader would keep as they are: a zero, a lone CR, CRLF and invalid UTF-8.
inline const std::string kAwkwardBytes = std::string("mapWidth\0\r\n;\r\xff\xfe end", 19);

// An assets folder with the real texts, one scenario map and one mission.
class BuiltInMapsTest : public ::testing::Test {
  protected:
    BuiltInMapsTest() {
        const std::filesystem::path real = Resources::Locate(std::nullopt, nullptr);
        std::filesystem::copy(real / "localization", assets.path() / "localization");
        WriteWholeFile(assets.path() / "maps" / "4P - Total Mess", kAwkwardBytes);
        WriteWholeFile(assets.path() / "campaign" / "Tutorial1", "mission one");
    }
    TempDir assets;
};

}  // namespace hexfront::testing
