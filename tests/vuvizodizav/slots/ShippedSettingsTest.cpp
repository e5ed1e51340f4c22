// The keyboard test mode sends "DEMO" spins, which a real server refuses: the shipped settings
// keep it off; a run that wants it writes its own settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/AppFiles.hpp"
#include "vuvizodizav/slots/intern/model/SlotsCheat.hpp"

namespace {

using platform::runtime::AppFiles;
using vuvizodizav::slots::intern::model::SlotsCheat;

TEST(ShippedSettings, KeepTheKeyboardTestModeOffAndARunsOwnSettingsTurnItOn) {
    const auto own = AppFiles::applicationFolder();
    AppFiles::setApplicationFolder(ML_ASSETS_DIR);
    ASSERT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::path(ML_ASSETS_DIR) / "settings.json"));
    EXPECT_FALSE(SlotsCheat::allowedBySettings());
    AppFiles::setApplicationFolder(own);
    std::ofstream(own / "settings.json") << R"({"keyboardTestMode": true})";
    EXPECT_TRUE(SlotsCheat::allowedBySettings());
}

}  // namespace
