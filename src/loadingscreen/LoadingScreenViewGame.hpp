#pragma once

#include <memory>
#include <string>

#include "loadingscreen/ILoadingScreen.hpp"
#include "platform/native/NativeView.hpp"

namespace quintavo {

class ILogger;
class IResolutionMatcher;
namespace platform {
class ArtDocument;
class ArtTextField;
}  // namespace platform

// The loading screen: the drawing "loadingscreen320x<layout height>" stretched over the screen,
// whose text field "tf" shows the message, a line break and, unless it is 0, the percentage
// followed by " %". It takes no pointer input. Without its drawing it shows nothing and ignores
// what it is asked to show.
class LoadingScreenViewGame final : public platform::NativeView,
                                    public ILoadingScreen,
                                    public std::enable_shared_from_this<LoadingScreenViewGame> {
public:
    // Made by std::make_shared: showOn adds the screen by its owning pointer.
    LoadingScreenViewGame();

    // The resolution matcher and the bundle's drawings.
    void inject(platform::Injector& injector) override;
    void initialize() override;
    void showOn(platform::NativeLayer& container) override;
    void showMessage(const std::string& text) override;
    // Clamped to 0..100 and rounded to 2 decimals; a value that is no number gives 0.
    void showLoadingPercentage(double percent) override;
    // Lets everything go and leaves its container.
    void destroy() override;

    const std::string& message() const { return _message; }
    double percentage() const { return _percentage; }
    // The text field "tf" of the drawing, once initialised.
    const std::shared_ptr<platform::ArtTextField>& textField() const { return _tf; }

private:
    void showText();

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<IResolutionMatcher> _matcher;
    std::shared_ptr<const platform::ArtDocument> _drawings;
    std::string _message;
    double _percentage = 0;
    std::shared_ptr<platform::ArtNode> _drawing;
    std::shared_ptr<platform::ArtTextField> _tf;
};

}  // namespace quintavo
