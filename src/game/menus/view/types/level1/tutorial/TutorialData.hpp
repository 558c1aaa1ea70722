/*
 * Holds one tutorial step: its places, text and overlay flag are fixed by the constructor, while
 * the used mark and the touch area are filled in later by TutorialLevel.
 */
#pragma once

#include "game/menus/view/types/level1/tutorial/ITutorialData.hpp"

namespace quintavo {

// A step read from a `data` element of the layout's tutorial; not used when built.
class TutorialData final : public ITutorialData {
public:
    // arrowRotationDegrees as the element gives it; kept in radians.
    TutorialData(std::string id, platform::Point arrowPos, double arrowRotationDegrees, platform::Point panelPos,
                 std::string panelText, bool hasOverlay);

    const std::string& id() const override { return _id; }
    platform::Point arrowPos() const override { return _arrowPos; }
    double arrowRotation() const override { return _arrowRotation; }
    platform::Point panelPos() const override { return _panelPos; }
    const std::string& panelText() const override { return _panelText; }
    bool hasOverlay() const override { return _hasOverlay; }
    bool used() const override { return _used; }
    void setUsed(bool value) override { _used = value; }
    // A reference to the member itself, so it shows a later setInteractive and must not outlive
    // the step.
    const std::shared_ptr<platform::DisplayObject>& interactive() const override { return _interactive; }
    void setInteractive(std::shared_ptr<platform::DisplayObject> value) override { _interactive = std::move(value); }

private:
    std::string _id;
    platform::Point _arrowPos;
    double _arrowRotation;
    platform::Point _panelPos;
    std::string _panelText;
    bool _hasOverlay;
    bool _used = false;
    // Empty until TutorialLevel assigns an area by step id; a step with another id keeps none, so
    // readers test it first.
    std::shared_ptr<platform::DisplayObject> _interactive;
};

}  // namespace quintavo
