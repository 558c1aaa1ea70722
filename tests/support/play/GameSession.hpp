#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "core/service/filesloader/IFilesLoader.hpp"
#include "game/GameModuleIDs.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "support/HeadlessApp.hpp"
#include "support/Screens.hpp"
#include "support/play/GameScreenPlayer.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo::test {

// The real app from its entry, on app storage whose art was prepared once per screen size for the
// whole program (the first start of the app prepares it; every session after that starts on a
// copy, as a later start of an installed app would).
class GameSession {
public:
    // Long enough for a navigation (0.1 s), a start (0.1 s) and the longest intro or outro.
    static constexpr double SETTLE = Screens::SETTLE;

    explicit GameSession(HeadlessApp::Options options = {})
        : screens(withPreparedStorage(std::move(options), _storage)), app(screens.app), player(screens) {
        hearBundleSounds(app);
    }

    // The fake audio back end decodes only what it is told of: every sound of the bundle gets the
    // length its file would play at 128 kbit/s.
    static void hearBundleSounds(HeadlessApp& app) {
        namespace fs = std::filesystem;
        const fs::path sounds = fs::path(QUINTAVO_ASSETS_DIR) / "mp3";
        for (const auto& item : fs::recursive_directory_iterator(sounds)) {
            if (!item.is_regular_file() || item.path().extension() != ".mp3") continue;
            const std::string bytes = TemporaryFolder::read(item.path());
            app.audio().setDataLength(bytes, static_cast<double>(bytes.size()) * 8 / 128);
        }
    }

    static HeadlessApp::Options size(int width, int height, uint64_t seed = 20240601) {
        HeadlessApp::Options options;
        options.width = width;
        options.height = height;
        options.seed = seed;
        return options;
    }

    // From the start to the main menu with its intro over, as a new player.
    bool bootToMainMenu() { return static_cast<bool>(screens.bootToMainMenu(false)); }
    // The main menu's play button, and the game screen started.
    bool play() {
        if (!player.tapOn("playBtn")) return false;
        app.run(SETTLE);
        return player.current() == MenuTypes::LEVEL1;
    }
    // The id of every sound started since the app began, in order.
    std::vector<std::string> playedSounds() {
        std::vector<std::string> ids;
        const auto assets = player.part<IFilesLoader>()->getAssetManager(GameModuleIDs::MENUS);
        if (!assets) return ids;
        const std::vector<std::string> names = assets->getSoundNames();
        for (const auto& start : app.audio().starts()) {
            for (const auto& name : names) {
                if (assets->getSound(name).get() == start.sound) ids.push_back(name);
            }
        }
        return ids;
    }
    void back() { screens.back(); }
    void settle() { screens.settle(); }

private:
    // App storage as a first start of that size leaves it, kept beside the screenshots for every
    // later session (of this program or another: a lock keeps parallel tests from preparing it
    // twice) and made anew when the bundle's art changes. The stored asset list names its files
    // by their full paths, so a copy gets them renamed to its own folder.
    static HeadlessApp::Options withPreparedStorage(HeadlessApp::Options options, const TemporaryFolder& storage) {
        namespace fs = std::filesystem;
        const fs::path art = fs::path(QUINTAVO_ASSETS_DIR) / "movie" / "applet.svg";
        const auto stamp = std::to_string(fs::file_size(art)) + "-" +
                           std::to_string(fs::last_write_time(art).time_since_epoch().count());
        const fs::path root = HeadlessApp::screenshotFolder().parent_path() / "prepared";
        const fs::path prepared =
            root / (std::to_string(options.width) + "x" + std::to_string(options.height) + "-" + stamp);
        fs::create_directories(root);
        {
            const int lock = ::open((root / "lock").c_str(), O_CREAT | O_RDWR, 0644);
            ::flock(lock, LOCK_EX);
            if (!fs::exists(prepared / "assets.xml")) {
                fs::remove_all(prepared);
                fs::create_directories(prepared);
                HeadlessApp::Options first = options;
                first.storageRoot = prepared;
                HeadlessApp boot(first);
                hearBundleSounds(boot);
                boot.runUntilDispatched(MenuEvent::SHOW, 120);
            }
            ::flock(lock, LOCK_UN);
            ::close(lock);
        }
        fs::copy(prepared, storage.path(), fs::copy_options::recursive);
        const fs::path list = storage.path() / "assets.xml";
        std::string text = TemporaryFolder::read(list);
        const std::string from = prepared.string() + "/";
        const std::string to = storage.path().string() + "/";
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        TemporaryFolder::write(list, text);
        options.storageRoot = storage.path();
        return options;
    }

    TemporaryFolder _storage;

public:
    Screens screens;
    HeadlessApp& app;
    GameScreenPlayer player;
};

}  // namespace quintavo::test
