#pragma once

#include "game/menus/view/types/level1/tutorial/ITutorialData.hpp"

namespace quintavo {

// The step of an id the layout does not define: always used, never shown, without a touch area;
// writes are ignored.
class TutorialDataNull final : public ITutorialData {
public:
    static constexpr const char* ID = "null";

    const std::string& id() const override { return _id; }
    platform::Point arrowPos() const override { return {}; }
    double arrowRotation() const override { return 0; }
    platform::Point panelPos() const override { return {}; }
    const std::string& panelText() const override { return _panelText; }
    bool hasOverlay() const override { return false; }
    bool used() const override { return true; }
    void setUsed(bool) override {}
    const std::shared_ptr<platform::DisplayObject>& interactive() const override { return _interactive; }
    void setInteractive(std::shared_ptr<platform::DisplayObject>) override {}

private:
    const std::string _id = ID;
    const std::string _panelText;
    const std::shared_ptr<platform::DisplayObject> _interactive;
};

}  // namespace quintavo
