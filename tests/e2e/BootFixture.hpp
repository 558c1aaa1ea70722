#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Quintavo.hpp"
#include "loadingscreen/LoadingScreenViewGame.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/native/NativeLayer.hpp"
#include "support/BootBundle.hpp"
#include "support/HeadlessApp.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo::test {

// A copy of the boot bundle that a test may break.
class BundleCopy {
public:
    BundleCopy() { std::filesystem::copy(bootBundle(), _folder.path(), std::filesystem::copy_options::recursive); }
    const std::filesystem::path& root() const { return _folder.path(); }
    std::filesystem::path file(const std::string& relative) const { return _folder.path() / relative; }

private:
    TemporaryFolder _folder;
};

// The loading screen on the native root, or null.
inline std::shared_ptr<LoadingScreenViewGame> loadingScreenOf(HeadlessApp& app) {
    for (const auto& view : app.app().nativeLayer().children()) {
        if (auto screen = std::dynamic_pointer_cast<LoadingScreenViewGame>(view)) return screen;
    }
    return nullptr;
}

// What the loading screen's text field shows; "<none>" without a loading screen or its field.
inline std::string shownText(HeadlessApp& app) {
    const auto screen = loadingScreenOf(app);
    return screen && screen->textField() ? screen->textField()->text() : "<none>";
}

// Every text the loading screen showed, in order: the app is looked at whenever something is posted
// on the bus, which every change of the screen is followed by, and once more when asked.
class ShownTexts {
public:
    explicit ShownTexts(HeadlessApp& app) : _app(app) {
        app.watchDispatches([this](const PooledEvent&) { look(); });
    }
    const std::vector<std::string>& all() {
        look();
        return _texts;
    }

private:
    void look() {
        const std::string text = shownText(_app);
        if (_texts.empty() || _texts.back() != text) _texts.push_back(text);
    }

    HeadlessApp& _app;
    std::vector<std::string> _texts;
};

}  // namespace quintavo::test
