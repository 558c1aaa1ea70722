#pragma once

#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedView.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

class ClipFrameTarget;

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace platform

// Slides up from the bottom with the badge, title and description, plays the unlock clip, stays
// and slides away again; it never takes touches.
class AchievementUnlockedView final : public IAchievementUnlockedView {
public:
    static constexpr double ANIM_DURATION = 0.33;
    static constexpr double STAY_DELAY = 5;
    // The hidden place lies this many background heights below the laid-out one.
    static constexpr double HIDDEN_OFFSET = 1.1;
    // Without a banner the popup stops this part of its height lower.
    static constexpr double LOW_OFFSET = 0.3;
    static constexpr double UNLOCK_START_SCALE = 0.1;
    static constexpr double UNLOCK_END_SCALE = 1.36;
    // Of the unlock clip's running time, when it starts to vanish.
    static constexpr double UNLOCK_VANISH_AT = 0.8;

    ~AchievementUnlockedView() override;

    // Throws KelvornError ARGUMENT_INCOMPATIBLE when one of its parts is missing.
    void init(std::shared_ptr<platform::DisplayObjectContainer> view, std::function<void()> onCompleteAnim) override;
    void show(uint32_t frame, const std::string& title, const std::string& description, bool fullFrameShow) override;
    void advanceTime(double time) override { _clock.advanceTime(time); }
    void destroy() override;

    double shownY() const { return _shownY; }
    double hiddenY() const { return _hiddenY; }

private:
    template <class T>
    std::shared_ptr<T> part(const char* name) const;
    void slideOutDone();

    platform::AnimationClock _clock;
    std::shared_ptr<platform::DisplayObjectContainer> _view;
    std::weak_ptr<platform::DisplayObjectContainer> _parent;
    std::shared_ptr<platform::DisplayObject> _bg;
    std::shared_ptr<platform::TextField> _title;
    std::shared_ptr<platform::TextField> _description;
    std::shared_ptr<platform::MovieClip> _badge;
    std::shared_ptr<platform::MovieClip> _unlock;
    std::shared_ptr<ClipFrameTarget> _unlockFrames;
    double _shownY = 0;
    double _hiddenY = 0;
    std::function<void()> _onCompleteAnim;
};

}  // namespace quintavo
