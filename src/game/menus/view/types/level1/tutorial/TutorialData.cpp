/*
 * Builds a tutorial step from layout values, turning the arrow's degrees into radians.
 */
#include "game/menus/view/types/level1/tutorial/TutorialData.hpp"

#include <numbers>

namespace quintavo {

// 90 degrees are kept as about 1.571; strings are moved in.
TutorialData::TutorialData(std::string id, platform::Point arrowPos, double arrowRotationDegrees,
                           platform::Point panelPos, std::string panelText, bool hasOverlay)
    : _id(std::move(id)),
      _arrowPos(arrowPos),
      _arrowRotation(arrowRotationDegrees * std::numbers::pi / 180),
      _panelPos(panelPos),
      _panelText(std::move(panelText)),
      _hasOverlay(hasOverlay) {}

}  // namespace quintavo
