#pragma once

#include <string>
#include <string_view>

#include "core/events/PooledEvent.hpp"

namespace quintavo {

// The screens' navigation and the menus module's set-up steps; the payload is a screen id.
class MenuEvent final : public PooledEvent {
    class Enforcer {
        friend class MenuEvent;
        Enforcer() = default;
    };

public:
    // What construction without createEventWith would be refused with; the private Enforcer makes
    // the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use MenuEvent.createEventWith for instanciating!!!!";

    static constexpr const char* SHOW = "MenuEvent__show";
    static constexpr const char* SHOW_ON_TOP = "MenuEvent__show_on_top";
    static constexpr const char* HIDE_CURRENT = "MenuEvent__hide_current";
    static constexpr const char* REGISTER_UI_THEME = "MenuEvent__register_ui_theme";
    static constexpr const char* INITIALIZE_DATA = "MenuEvent__initialize_data";
    static constexpr const char* REGISTER_SOUNDS = "MenuEvent__register_sounds";
    static constexpr const char* INITIALIZE_IMPORTER = "MenuEvent__initialize_importer";

    // The pooled event of the type with its name overwritten ("" when left out).
    static MenuEvent& createEventWith(std::string_view type, std::string name = "");

    MenuEvent(Enforcer, std::string type) : PooledEvent(std::move(type)) {}

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace quintavo
