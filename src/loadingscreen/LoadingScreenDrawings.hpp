#pragma once

#include <memory>
#include <string>

namespace quintavo {

namespace platform {
class ArtDocument;
class ArtNode;
class BundleFiles;
}  // namespace platform

class ILogger;

// The app's own drawings for the preloader and the loading screen: one SVG art document of the
// bundle whose symbols are named "preloader" or "loadingscreen" followed by a design layout
// ("preloader320x480"). The document is read once and shared while a screen holds it; the fonts of
// the bundle are registered before it is first read, since its text is the first the app lays out.
class LoadingScreenDrawings final {
public:
    static constexpr const char* PATH = "assets/screens/loading.svg";
    static constexpr const char* FONTS_FOLDER = "assets/fonts";

    LoadingScreenDrawings();  // refuses: static functions only

    // The document of the bundle, or null (logged at ERROR) when it cannot be read.
    static std::shared_ptr<const platform::ArtDocument> load(const platform::BundleFiles& bundle, ILogger& logger);

    // A new drawing of the symbol "<prefix>320x<layout height>", scaled to fill the screen, its
    // frame clips stopped at frame 1 and pointer input off throughout; null (with the error line
    // "Unable to create view with class name '<name>' ") when there is no such drawing.
    static std::shared_ptr<platform::ArtNode> make(const platform::ArtDocument* drawings, const std::string& prefix,
                                                   double layoutHeight, double scaleX, double scaleY,
                                                   ILogger& logger);
};

}  // namespace quintavo
