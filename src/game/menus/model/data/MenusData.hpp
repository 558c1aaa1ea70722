/*
 * Keeps the screen id in memory as an optional, so having no id, the initial state, stays distinct
 * from an empty id.
 */
#pragma once

#include "game/menus/model/data/IMenusData.hpp"

namespace quintavo {

class MenusData final : public IMenusData {
public:
    const std::optional<std::string>& currentMenuID() const override { return _currentMenuID; }
    void setCurrentMenuID(std::optional<std::string> id) override { _currentMenuID = std::move(id); }
    void reset() override { _currentMenuID.reset(); }

private:
    std::optional<std::string> _currentMenuID;
};

}  // namespace quintavo
