#pragma once

#include <memory>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

class IAppAssetManager;
class MetalTheme;

// Makes and disposes the theme of the UI control kit (the scrolling list and its scroll bar).
class IGameUiTheme : public IDestroyable {
public:
    // Disposes the current theme, if any, and makes a new one from the module's theme atlas at the
    // app's scale.
    virtual void initWith(std::shared_ptr<IAppAssetManager> assetManager) = 0;
    // Disposes the current theme, if any, and forgets it.
    virtual void cleanup() = 0;
    // The theme in force, or null before the menus module has loaded.
    virtual std::shared_ptr<MetalTheme> theme() const = 0;
};

}  // namespace quintavo
