// The program: the desktop window and its loop, the device's services and the native root.
#include <exception>
#include <memory>
#include <string>

#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/runtime/AppRuntime.hpp"
#include "platform/trace/Trace.hpp"

namespace {

using namespace quintavo;

int run() {
    platform::AppRuntime runtime(platform::AppRuntimeOptions{AppSettings::APP_ID, 480, 800});

    platform::PlatformServices services = platform::DesktopServices::make(
        runtime, std::make_shared<platform::BundleFiles>(),
        platform::AppStorage::defaultRoot(AppSettings::APP_ID, AppSettings::APP_ID));
    auto app = Quintavo::create(std::move(services));
    runtime.run(*app);
    app.reset();  // before the window and its renderer go
    return 0;
}

}  // namespace

int main(int, char**) {
    try {
        return run();
    } catch (const std::exception& error) {
        platform::Trace::write(std::string("Quintavo cannot start: ") + error.what());
        return 1;
    }
}
