/*
 * Builds the achievements screen around a scroll list and reports what was tapped. start plays the
 * intro with buttons and list disarmed, and the end of the intro arms them. Button and row taps
 * both end in sendClick, which dispatches one event carrying a name; the menu button plays the
 * outro first. ItemRendererViewFactory is static state used by the list: it has to be initialised
 * before makeList borrows a row from it, and it is destroyed in dispose after the list.
 */
#include "game/menus/view/types/achievements/AchievementsMenuView.hpp"

#include <any>
#include <vector>

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/model/theme/IGameUiTheme.hpp"
#include "core/model/theme/MetalTheme.hpp"
#include "core/service/social/IFacebookService.hpp"
#include "core/service/social/ITwitterService.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/ILogger.hpp"
#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/extra/misc/clouds/ICloudsMover.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/base/MenuButtons.hpp"
#include "game/menus/view/base/ScreenParts.hpp"
#include "game/menus/view/types/achievements/AchievementsMenuViewEvent.hpp"
#include "game/menus/view/types/achievements/ui/ItemRenderer.hpp"
#include "game/menus/view/types/achievements/ui/ItemRendererViewFactory.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/injector/Injector.hpp"
#include "platform/ui/ScrollList.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* OUTRO = "outro";
constexpr const char* BUTTON_CLICK = "buttonClick";
// Where the list lies: from this share of the header's height down to this share of the bottom
// band's y; rows overlap by this share of their height.
constexpr float LIST_TOP_SHARE = 0.975f;
constexpr float LIST_BOTTOM_SHARE = 1.0025f;
constexpr float ROW_OVERLAP_SHARE = 1.0f / 25;

}  // namespace

AchievementsMenuView::AchievementsMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

AchievementsMenuView::~AchievementsMenuView() = default;

void AchievementsMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    animationHandler = injector.get<IAnimationHandler>();
    cloudsMover = injector.get<ICloudsMover>();
    uiTheme = injector.get<IGameUiTheme>();
}

void AchievementsMenuView::initialize() {
    // Added ahead of the base's initialize, so it lies beneath the children that call adds.
    addChild(Helpers::createDefaultBg());
    MenuViewBase::initialize();
    _buttons = std::make_unique<MenuButtons>(*this, logger(), [this](const std::string& name) { onBtnTriggered(name); });
    _buttons->addPulse(BTN_NAME_MENU);
    for (const char* path : {BTN_NAME_FACEBOOK, BTN_NAME_TWITTER}) _buttons->addPlain(path);
    hideUnsupportedShareButtons();
    // The clouds stand still here, where all screens left them: the mover never goes on the clock.
    if (auto background = childAs<platform::DisplayObjectContainer>("background")) {
        cloudsMover->initialize(*background, logicChild("cloudsMover"), AppSettings::SCREEN_WIDTH);
    }
    animationHandler->initialize(*this, logicChild("animations"));
    animationHandler->prepare(INTRO);
    showBestScore();
    // The factory builds row views by calling back into this screen through the captured this, so
    // it must not be used once the screen is gone; dispose destroys it.
    ItemRendererViewFactory::initialize([this](const std::string& name) { return constructChild(name); }, ROW_CHILD,
                                        appData->achievements().size());
    makeList();
    if (auto band = child(BOTTOM_OVERLAY)) {
        const auto screenWidth = static_cast<float>(AppSettings::SCREEN_WIDTH);
        // Widens the band to two screens and moves it left by half of one. With a screen width of
        // 1000 and a band at x 0, it then starts at -500 and is 2000 wide.
        band->setWidth(screenWidth * 2);
        band->setX(band->x() - screenWidth / 2);
    }
}

// A share button is visible only when its network is supported and the best score is not 0. A
// button missing from the layout is passed over.
void AchievementsMenuView::hideUnsupportedShareButtons() {
    const bool hasBest = appData->playerScore() != 0;
    if (auto button = child(BTN_NAME_TWITTER)) button->setVisible(twitter->isSupported() && hasBest);
    if (auto button = child(BTN_NAME_FACEBOOK)) button->setVisible(facebook->isSupported() && hasBest);
}

// A layout without the text field costs an error in the log, and the rest of the screen is still
// built.
void AchievementsMenuView::showBestScore() {
    auto field = childAs<platform::TextField>(BEST_SCORE_TEXT);
    if (!field) {
        logger().error(std::string("The best score's text field (") + BEST_SCORE_TEXT + ") not found!!!");
        return;
    }
    Helpers::setScoreOnTextFieldWithSeparator(*field, appData->playerScore());
    Helpers::recursiveBatchTextFields(*field);
}

void AchievementsMenuView::makeList() {
    const auto header = child(HEADER);
    const auto band = child(BOTTOM_OVERLAY);
    // With a header 200 high and the band at y 1000, top is 195 and bottom 1002.5, so the list is
    // 807.5 high and slips slightly under both. A missing header or band is replaced by the
    // screen's own edge.
    const float top = header ? LIST_TOP_SHARE * header->height() : 0;
    const float bottom = band ? LIST_BOTTOM_SHARE * band->y() : static_cast<float>(AppSettings::SCREEN_HEIGHT);
    const std::shared_ptr<MetalTheme> theme = uiTheme ? uiTheme->theme() : nullptr;
    const platform::ScrollListSkin skin = platform::ScrollListSkin::fromAtlas(
        theme ? theme->atlas().get() : nullptr, theme ? static_cast<float>(theme->scale()) : 1.0f);
    _list = platform::ScrollList::create(static_cast<float>(AppSettings::SCREEN_WIDTH), bottom - top, skin);
    _list->setY(top);
    // The rows' overlap comes from the height of one row view, borrowed from the pool and put back.
    if (const auto sample = ItemRendererViewFactory::fromPool()) {
        // A negative gap pulls the rows together: a sample 100 high gives a gap of -4.
        _list->setGap(-sample->height() * ROW_OVERLAP_SHARE);
        ItemRendererViewFactory::toPool(sample);
    }
    _list->setRowFactory([] { return ItemRenderer::create(); });
    const auto& achievements = appData->achievements();
    _list->setDataProvider(std::vector<std::any>(achievements.begin(), achievements.end()));
    const auto background = child("background");
    const int index = background ? getChildIndex(*background) : -1;
    // Placed directly above the background, so children that follow the background stay in front
    // of the list. With the background at index 1 the list goes to 2; without one it is appended.
    addChildAt(_list, index >= 0 ? static_cast<size_t>(index) + 1 : numChildren());
}

void AchievementsMenuView::start() {
    MenuViewBase::start();
    // Nothing reacts to taps until onIntroComplete arms the buttons and the list.
    setArmed(false);
    animationHandler->start(INTRO, [this] { onIntroComplete(); });
    _clock->add(animationHandler);
    _clock->add(_list);
    // The listener sits on the screen and not on single rows, so onRowTriggered has to sort out
    // targets that are not rows.
    _rowListener = addEventListener(platform::Event::TRIGGERED, [this](platform::Event& event) { onRowTriggered(event); });
}

void AchievementsMenuView::onIntroComplete() {
    _buttons->startPulses(*_clock);
    setArmed(true);
}

// Either part may still be missing when this is called, hence the null checks.
void AchievementsMenuView::setArmed(bool armed) {
    if (_buttons) _buttons->setArmed(armed);
    if (_list) _list->setEnabled(armed);
}

// The share buttons' names are compared with getRealName of their constants, while the event
// carries the constant itself.
void AchievementsMenuView::onBtnTriggered(const std::string& name) {
    soundManager->play({BUTTON_CLICK});
    if (name == BTN_NAME_MENU) {
        // Buttons and list are disarmed before the outro, so another tap does not cut into it; the
        // click goes out when it has ended.
        setArmed(false);
        _list->stopScrolling();
        animationHandler->start(OUTRO, [this] { sendClick(BTN_NAME_MENU); });
    } else if (name == Helpers::getRealName(BTN_NAME_FACEBOOK)) {
        sendClick(BTN_NAME_FACEBOOK);
    } else if (name == Helpers::getRealName(BTN_NAME_TWITTER)) {
        sendClick(BTN_NAME_TWITTER);
    } else {
        throw KelvornError(KelvornError::DEFAULT, "AchievementsMenuView, onBtnTriggered() btnName '" + name + "' unmanaged!!!");
    }
}

// Targets that are not rows, and rows without an achievement, are ignored. A row that does trigger
// must carry one of the two social ids, which then serves as the click name just as a button's
// would.
void AchievementsMenuView::onRowTriggered(platform::Event& event) {
    const auto* row = dynamic_cast<const ItemRenderer*>(event.target());
    if (row == nullptr || !row->achievement()) return;
    const std::string& id = row->achievement()->ID();
    if (id != ACHIEVEMENT_NAME_FACEBOOK && id != ACHIEVEMENT_NAME_TWITTER) {
        throw KelvornError(KelvornError::DEFAULT,
                           "AchievementsMenuView, onAchievementButtonTriggered() targetData.ID '" + id + "' unmanaged!!!");
    }
    soundManager->play({BUTTON_CLICK});
    sendClick(id);
}

// Sends the same click as the menu button, without the sound and without waiting for the outro.
void AchievementsMenuView::closeWithoutOutro() { sendClick(BTN_NAME_MENU); }

void AchievementsMenuView::sendClick(const std::string& name) {
    dispatchEvent(AchievementsMenuViewEvent::createEventWith(AchievementsMenuViewEvent::CLICK_BTN, name));
}

void AchievementsMenuView::disable() {
    MenuViewBase::disable();
    setArmed(false);
}

void AchievementsMenuView::enable() {
    MenuViewBase::enable();
    setArmed(true);
}

void AchievementsMenuView::dispose() {
    if (_buttons) _buttons->destroy(_clock.get());
    ScreenParts::release(_clock.get(), cloudsMover, animationHandler);
    // 0 means that start has not run, so there is no listener to remove.
    if (_rowListener != 0) removeEventListener(_rowListener);
    if (_list) {
        if (_clock) _clock->remove(_list);
        _list->removeFromParent();
        _list->dispose();
        _list.reset();
    }
    // Comes after the list's disposal, since the factory's pool supplies the row views.
    ItemRendererViewFactory::destroy();
    MenuViewBase::dispose();
}

}  // namespace quintavo
