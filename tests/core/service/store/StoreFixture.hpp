#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "core/model/achievements/AchievementsData.hpp"
#include "core/model/appdata/AppData.hpp"
#include "core/service/filessaver/FilesSaver.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExportedModule.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"
#include "support/RecordedLogging.hpp"
#include "support/store/TemporaryFolder.hpp"
#include "support/tracking/RecordingAppTracker.hpp"
#include "support/url/RecordingUrlOpener.hpp"

namespace quintavo::test {

// App storage in a fresh folder with the app data's store in it, the loop's zero-delay turns,
// recorded logging, a 480 x 800 screen, and a tiny module: a configuration document and one 2x1
// atlas per requested index with one region each.
class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture() { AppSettings::setScreenResolution(480, 800); }
    ~StoreFixture() override { AppSettings::setScreenResolution(_screenWidth, _screenHeight); }

    // The app data of a new start of the app on the same storage.
    std::shared_ptr<AppData> launchAppData() {
        auto rules = std::make_shared<AchievementsData>(std::make_shared<RecordingAppTracker>(),
                                                        std::make_shared<RecordingUrlOpener>());
        return std::make_shared<AppData>(
            storage->root(), [](double) {}, rules);
    }

    static constexpr const char* CONFIG_TEXT =
        R"(<config version="1.0.0a" name="0"><children/><fonts/></config>)";

    static ExportedModule tinyModule(int atlasCount) {
        ExportedModule module;
        module.configXml = CONFIG_TEXT;
        for (int i = 0; i < atlasCount; ++i) {
            platform::Bitmap bitmap(2, 1, 0xff000000u + static_cast<uint32_t>(i));
            bitmap.setPixel(1, 0, 0x80ff0000u);
            const SubTextureVO region{"region" + std::to_string(i), 0, 0, 2, 1, 0, 0, 0, 0};
            module.atlases.push_back(ExportedAtlas{std::move(bitmap), {region}});
        }
        return module;
    }

    std::shared_ptr<FilesSaver> makeSaver() {
        auto saver = std::make_shared<FilesSaver>(storage);
        saver->setCallback([this](const std::string& type) { outcomes.push_back(type); });
        return saver;
    }

    // Everything the preparation writes for the module, and the stored list.
    void saveAll(const ExportedModule& module, const std::string& moduleId) {
        auto saver = makeSaver();
        saver->saveFromRasterizer(module, moduleId);
        saver->saveAssetsXml();
    }

    void nextTurn() { tasks.drain(guard); }

    std::filesystem::path at(const std::string& name) const { return storage->root() / name; }
    std::string read(const std::string& name) const { return TemporaryFolder::read(at(name)); }
    // The names at the top of app storage, folders included, sorted.
    std::vector<std::string> topLevel() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(storage->root())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    const int _screenWidth = AppSettings::SCREEN_WIDTH;
    const int _screenHeight = AppSettings::SCREEN_HEIGHT;
    RecordedLogging logging;
    TemporaryFolder folder;
    platform::ZeroDelayQueue tasks;
    platform::ErrorGuard guard;
    // The folder's own name holds a marker of the cleanup, so a test for the marker in a whole path
    // would match every file in it.
    std::shared_ptr<platform::AppStorage> storage =
        std::make_shared<platform::AppStorage>(folder.path() / "storage.png", tasks);
    std::vector<std::string> outcomes;
};

}  // namespace quintavo::test
