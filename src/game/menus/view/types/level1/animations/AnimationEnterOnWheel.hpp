#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/menus/view/types/level1/animations/IAnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/interaction/IInteractionManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"

namespace quintavo {

// The cluster's marbles fly into place from the four corners around the play field, in turn.
class AnimationEnterOnWheel final : public IAnimationEnterOnWheel {
public:
    static constexpr double DURATION = 0.4;
    // Between the starts of two marbles.
    static constexpr double STAGGER = 0.0033;
    // How far outside the field the corners lie, in marble radii.
    static constexpr double CORNER_OFFSET = 3;
    inline static const std::array<std::string, 1> TRANSITIONS{"easeOutBounce"};

    // The marble pool gives the marble radius, the queue the top of the play field.
    AnimationEnterOnWheel(std::shared_ptr<IMissileViewFactory> missileViewFactory,
                          std::shared_ptr<IInteractionManager> interactionManager);

    void init() override {}
    double start(const MissileList& missiles, platform::AnimationClock& clock) override;
    void destroy() override {}

private:
    std::shared_ptr<IMissileViewFactory> _missileViewFactory;
    std::shared_ptr<IInteractionManager> _interactionManager;
};

}  // namespace quintavo
