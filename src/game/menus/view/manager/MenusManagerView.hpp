#pragma once

#include <memory>

#include "game/base/view/ViewBase.hpp"

namespace quintavo {

// The one container under which every screen lives, added to the GPU root by the engine and
// mediated by MenusManagerViewMediator.
class MenusManagerView final : public ViewBase {
public:
    static std::shared_ptr<MenusManagerView> create() {
        return std::shared_ptr<MenusManagerView>(new MenusManagerView());
    }

    // Adds the default background; added before any screen, it lies under all of them.
    void addBg();

private:
    MenusManagerView() = default;
};

}  // namespace quintavo
