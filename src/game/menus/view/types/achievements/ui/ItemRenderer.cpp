/*
 * Fills a pooled row view with an achievement's data and turns a release on its button into a
 * triggered event. onDataReplacing drops the touch listener, and update adds it again only if the
 * new achievement calls for it. The parts are looked up by name at each update, and a part the
 * view lacks is skipped. dispose hands the view back to the shared pool, so the row has nothing to
 * show afterwards.
 */
#include "game/menus/view/types/achievements/ui/ItemRenderer.hpp"

#include "core/model/achievements/IAchievementVO.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/view/types/achievements/ui/ItemRendererViewFactory.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/ScrollList.hpp"

namespace quintavo {

namespace {

// Raised by the constructor and lowered once per row, by dispose or else by the destructor. It
// also numbers the loggers, so names come round again: with two rows alive the next is
// ItemRenderer-3, and once one row is disposed the next is ItemRenderer-3 too.
int aliveRows = 0;

// Gives null when the view is null or no container, and when the child found is not a T, so
// callers need just one check.
template <class T>
std::shared_ptr<T> part(const platform::DisplayObject* view, const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(view);
    return container != nullptr ? std::dynamic_pointer_cast<T>(Helpers::getChildByName(*container, name)) : nullptr;
}

}  // namespace

std::shared_ptr<ItemRenderer> ItemRenderer::create() {
    auto row = std::shared_ptr<ItemRenderer>(new ItemRenderer());
    row->setUp();
    return row;
}

ItemRenderer::ItemRenderer() : _logger(LoggerFactory::getLogger("ItemRenderer-" + std::to_string(++aliveRows))) {}

ItemRenderer::~ItemRenderer() {
    if (!_disposed) --aliveRows;
}

int ItemRenderer::numAlive() { return aliveRows; }

void ItemRenderer::setUp() {
    _view = ItemRendererViewFactory::fromPool();
    if (!_view) {
        _logger->error("No row view to show!!!");
        return;
    }
    addChild(_view);
    setRowSize(_view->width(), _view->height());
}

void ItemRenderer::draw(unsigned flags) {
    if ((flags & INVALIDATION_DATA) != 0) update();
}

void ItemRenderer::onDataReplacing() { stopListening(); }

void ItemRenderer::update() {
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type. The type must match exactly: a shared pointer to a class derived from
    // IAchievementVO counts as no data.
    const auto* achievement = std::any_cast<std::shared_ptr<IAchievementVO>>(&data());
    _achievement = achievement != nullptr ? *achievement : nullptr;
    if (!_achievement) {
        _logger->warning(NO_DATA);
        return;
    }
    const IAchievementVO& shown = *_achievement;
    if (auto title = part<platform::TextField>(_view.get(), TITLE)) title->setText(shown.title());
    if (auto description = part<platform::TextField>(_view.get(), DESCRIPTION)) description->setText(shown.description());
    if (auto amount = part<platform::TextField>(_view.get(), AMOUNT)) {
        const bool showsProgress = shown.hasAmount() && !shown.won();
        amount->setVisible(showsProgress);
        if (showsProgress) {
            amount->setText(std::to_string(shown.currentAmount()) + "/" + std::to_string(shown.amount()));
            amount->setColor(shown.amountColor());
            amount->setHAlign(platform::HAlign::Right);
        }
    }
    if (auto badge = part<platform::MovieClip>(_view.get(), BADGE)) {
        // Frame 0 serves for achievements not won and for frames the clip lacks: with 5 frames, 4
        // is kept and 5 becomes 0.
        const int frame = shown.won() ? static_cast<int>(shown.frame()) : 0;
        badge->setCurrentFrame(frame < badge->numFrames() ? frame : 0);
    }
    showButton(shown);
    if (_view) Helpers::recursiveBatchTextFields(*_view);
}

void ItemRenderer::showButton(const IAchievementVO& achievement) {
    _button = part<platform::MovieClip>(_view.get(), BUTTON);
    if (!_button) return;
    const bool shown = achievement.hasButton() && !achievement.won();
    _button->setVisible(shown);
    if (!shown) return;
    const auto frame = static_cast<int>(achievement.buttonFrame());
    _button->setCurrentFrame(frame < _button->numFrames() ? frame : 0);
    if (achievement.isInteractive()) listenToTouches();
}

void ItemRenderer::listenToTouches() {
    // Id 0 means no listener. Without this check a second update would add another one, and one
    // tap would trigger twice.
    if (_touchListener != 0) return;
    _touchListener = addEventListener(platform::TouchEvent::TOUCH,
                                      [this](platform::Event& event) { onTouch(static_cast<platform::TouchEvent&>(event)); });
}

void ItemRenderer::stopListening() {
    if (_touchListener == 0) return;
    removeEventListener(_touchListener);
    _touchListener = 0;
}

void ItemRenderer::onTouch(platform::TouchEvent& event) {
    const platform::Touch* touch = event.getTouch(*this, platform::PointerPhase::Ended);
    if (touch == nullptr || !_button || !_button->visible()) return;
    if (owner() != nullptr && owner()->isTouchClaimed()) return;
    // The listener sits on the whole row, so the release point is converted to the button's own
    // coordinates; a release elsewhere in the row is ignored.
    const platform::Point local = touch->getLocation(*_button);
    if (!_button->hitTest(local)) return;
    dispatchEventWith(platform::Event::TRIGGERED, true);
}

void ItemRenderer::dispose() {
    // A second call must not lower the row count again or put the same view into the pool twice.
    if (_disposed) return;
    _disposed = true;
    _button.reset();
    _achievement.reset();
    setOwner(nullptr);
    if (_view) {
        // The view leaves this row before it enters the pool, so the next row to take it gets one
        // without a parent.
        _view->removeFromParent();
        ItemRendererViewFactory::toPool(_view);
        _view.reset();
    }
    stopListening();
    --aliveRows;
    ListItemRenderer::dispose();
}

}  // namespace quintavo
