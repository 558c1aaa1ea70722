#pragma once

#include <string>
#include <string_view>

#include "core/events/PooledEvent.hpp"

namespace quintavo {

// Events about the levels; the name says which.
class LevelEvent final : public PooledEvent {
    class Enforcer {
        friend class LevelEvent;
        Enforcer() = default;
    };

public:
    // What construction without createEventWith would be refused with; the private Enforcer makes
    // the compiler refuse it instead.
    static constexpr const char* CONSTRUCTION_REFUSED = "Use LevelEvent.createEventWith for instanciating!!!!";

    static constexpr const char* SHOW = "LevelEvent__show";
    static constexpr const char* HIDE_CURRENT = "LevelEvent__hide_current";
    static constexpr const char* REGISTER_SOUNDS = "LevelEvent__register_sounds";
    static constexpr const char* INITIALIZE_IMPORTER = "LevelEvent__initialize_importer";

    // The pooled event of the type, its name set (a name left out is "").
    static LevelEvent& createEventWith(std::string_view type, std::string name = "");

    LevelEvent(Enforcer, std::string type) : PooledEvent(std::move(type)) {}

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

}  // namespace quintavo
