/*
 * Runs one achievement popup as a set of tweens on a private clock. init() finds the named parts,
 * notes the shown and hidden heights and takes the popup out of its parent; show() puts it back
 * and schedules the whole sequence at once through delays. The last tween ends in slideOutDone(),
 * which removes the popup and reports to the owner. Nothing moves unless advanceTime() is called.
 */
#include "game/menus/view/types/level1/achievementunlocked/AchievementUnlockedView.hpp"

#include "errors/KelvornError.hpp"
#include "game/helpers/ClipFrameTarget.hpp"
#include "game/helpers/Helpers.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"

namespace quintavo {

AchievementUnlockedView::~AchievementUnlockedView() { destroy(); }

// Looks a child up by name and casts it, so a missing child and one of the wrong kind both end in
// the same exception.
template <class T>
std::shared_ptr<T> AchievementUnlockedView::part(const char* name) const {
    auto found = std::dynamic_pointer_cast<T>(Helpers::getChildByName(*_view, name));
    if (!found) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           std::string("AchievementUnlockedView: no part '") + name + "' of its kind");
    }
    return found;
}

void AchievementUnlockedView::init(std::shared_ptr<platform::DisplayObjectContainer> view,
                                   std::function<void()> onCompleteAnim) {
    destroy();
    if (!view) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "AchievementUnlockedView: no container");
    _view = std::move(view);
    _onCompleteAnim = std::move(onCompleteAnim);
    _bg = part<platform::DisplayObject>("achievementUnlockedBg");
    _title = part<platform::TextField>("achievementTitle");
    _description = part<platform::TextField>("achievementDescr");
    _badge = part<platform::MovieClip>("achievement2Item");
    _unlock = part<platform::MovieClip>("unlockAnim");
    _unlockFrames = std::make_shared<ClipFrameTarget>(_unlock);
    // The parent is read before removeFromParent() cuts the link, and is held weakly so that the
    // popup does not keep the game screen alive.
    if (auto* parent = _view->parent()) {
        _parent = std::static_pointer_cast<platform::DisplayObjectContainer>(parent->sharedFromThis());
    }
    _view->removeFromParent();
    _view->setTouchable(false);
    _bg->setTouchable(false);
    _shownY = _view->y();
    // With a laid-out y of 500 and a background 100 high, the hidden place is 500 + 1.1 * 100 =
    // 610.
    _hiddenY = _shownY + HIDDEN_OFFSET * _bg->height();
    _view->setY(static_cast<float>(_hiddenY));
}

void AchievementUnlockedView::show(uint32_t frame, const std::string& title, const std::string& description,
                                   bool fullFrameShow) {
    if (!_view) return;
    // Drops what is left of an earlier sequence, including its completion callback, before the
    // parts are reset.
    _clock.purge();
    _badge->setAlpha(0);
    // A frame past the end falls back to the last one: with 12 frames, 20 becomes 11.
    _badge->setCurrentFrame(static_cast<int>(std::min<uint32_t>(frame, static_cast<uint32_t>(_badge->numFrames() - 1))));
    _unlock->setAlpha(0);
    _unlock->setScale(static_cast<float>(UNLOCK_START_SCALE));
    _unlock->setCurrentFrame(0);
    _title->setText(title);
    _description->setText(description);
    // If the parent is gone the tweens still run, so the completion callback still comes and the
    // owner's queue moves on.
    if (const auto parent = _parent.lock()) parent->addChild(_view);

    const double targetY = fullFrameShow ? _shownY : _shownY + LOW_OFFSET * _view->height();
    // For a clip of 30 frames at 30 fps this is 1 s. The popup then rises from 0 to 0.33, the clip
    // fades in until 0.66, plays until 1.66 and begins to vanish at 1.46, and the badge fades in
    // from 1.66 to 1.99.
    const double unlockTime = _unlock->numFrames() / _unlock->fps();
    const double framesAt = 2 * ANIM_DURATION;
    _clock.tween(_view, ANIM_DURATION)->animate("y", targetY);
    _clock.tween(_unlock, ANIM_DURATION)->fadeTo(1).scaleTo(1).setDelay(ANIM_DURATION);
    _clock.tween(_unlockFrames, unlockTime)
        ->animate(ClipFrameTarget::CURRENT_FRAME, _unlock->numFrames() - 1)
        .setDelay(framesAt);
    _clock.tween(_unlock, ANIM_DURATION)
        ->fadeTo(0)
        .scaleTo(UNLOCK_END_SCALE)
        .setDelay(framesAt + UNLOCK_VANISH_AT * unlockTime);
    _clock.tween(_badge, ANIM_DURATION)->fadeTo(1).setDelay(framesAt + unlockTime);
    // The delay counts from show(), not from the end of the rise, so the popup leaves between 5
    // and 5.33 s however long the clip is.
    _clock.tween(_view, ANIM_DURATION)
        ->animate("y", _hiddenY)
        .setDelay(STAY_DELAY)
        .onComplete([this] { slideOutDone(); });
}

void AchievementUnlockedView::slideOutDone() {
    // Removal comes before the callback, because the callback may call show() at once; the other
    // way round the new popup would be taken off.
    if (_view) _view->removeFromParent();
    // Called through a local copy, so a destroy() made inside the callback can clear the member
    // without ending the running function.
    if (const auto onComplete = _onCompleteAnim) onComplete();
}

void AchievementUnlockedView::destroy() {
    _clock.purge();
    if (_view) _view->removeFromParent();
    _view.reset();
    _parent.reset();
    _bg.reset();
    _title.reset();
    _description.reset();
    _badge.reset();
    _unlock.reset();
    _unlockFrames.reset();
    _onCompleteAnim = nullptr;
}

}  // namespace quintavo
