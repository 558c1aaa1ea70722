/*
 * Drives several simple screens from one table that maps each screen id to its exits. Initialising
 * turns the table rows of this id into pulsing buttons or a screen-wide touch listener, start
 * plays the intro, and a tap on either kind of exit ends in leaveBy. That method lets one exit
 * through, runs the outro where the row asks for it, and then calls the navigate callback. The
 * _leaving flag blocks further exits until enable clears it, so a view that returns to the front
 * has to be enabled again.
 */
#include "game/menus/view/types/placeholder/PlaceholderMenuView.hpp"

#include <map>

#include "AppSettings.hpp"
#include "game/extra/controller/ButtonPulseHandler.hpp"
#include "game/extra/misc/animation/IAnimationHandler.hpp"
#include "game/extra/misc/clouds/ICloudsMover.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "loggers/ILogger.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

namespace {

constexpr const char* INTRO = "intro";
constexpr const char* OUTRO = "outro";
constexpr uint32_t OVERLAY_COLOR = 0x3A3F47;
constexpr const char* NOTE_TEXT = "The game screen comes later";

using Exit = PlaceholderMenuView::Exit;

// Built at the first call and kept until the program ends, so references and pointers to its rows
// stay valid. An empty button path marks the screen-wide tap. For example, "exitWindow.exitBtn" on
// EXIT_LEVEL plays the outro and then asks for SHOW with MAIN, while "hud.exitLevelBtn" on LEVEL1
// asks for SHOW_ON_TOP with EXIT_LEVEL at once.
const std::map<std::string, std::vector<Exit>>& exitTable() {
    static const std::map<std::string, std::vector<Exit>> table{
        {MenuTypes::MAIN,
         {{"playBtn", MenuEvent::SHOW, MenuTypes::LEVEL1, false},
          {"achievementsBtn", MenuEvent::SHOW_ON_TOP, MenuTypes::ACHIEVEMENTS, false},
          {"aboutBtn", MenuEvent::SHOW_ON_TOP, MenuTypes::ABOUT, false}}},
        {MenuTypes::ABOUT, {{"", MenuEvent::HIDE_CURRENT, "", true}}},
        {MenuTypes::ACHIEVEMENTS, {{"menu2Btn", MenuEvent::HIDE_CURRENT, "", true}}},
        {MenuTypes::GAME_OVER,
         {{"menuBtn", MenuEvent::SHOW, MenuTypes::MAIN, false}, {"replayBtn", MenuEvent::SHOW, MenuTypes::LEVEL1, false}}},
        // A tap outside the exit button stands for a lost game.
        {MenuTypes::LEVEL1,
         {{"hud.exitLevelBtn", MenuEvent::SHOW_ON_TOP, MenuTypes::EXIT_LEVEL, false},
          {"", MenuEvent::SHOW, MenuTypes::GAME_OVER, false}}},
        {MenuTypes::EXIT_LEVEL,
         {{"exitWindow.exitBtn", MenuEvent::SHOW, MenuTypes::MAIN, true},
          {"exitWindow.cancelBtn", MenuEvent::HIDE_CURRENT, "", true}}},
    };
    return table;
}

}  // namespace

PlaceholderMenuView::PlaceholderMenuView(std::string id, std::shared_ptr<IAppAssetManager> assetMng)
    : MenuViewBase(std::move(id), std::move(assetMng)) {}

PlaceholderMenuView::~PlaceholderMenuView() = default;

const std::vector<Exit>& PlaceholderMenuView::exitsOf(const std::string& id) {
    // Static because the function returns a reference, which must outlive the call for an unknown
    // id too.
    static const std::vector<Exit> none;
    const auto found = exitTable().find(id);
    return found == exitTable().end() ? none : found->second;
}

void PlaceholderMenuView::inject(platform::Injector& injector) {
    MenuViewBase::inject(injector);
    _animations = injector.get<IAnimationHandler>();
    _clouds = injector.get<ICloudsMover>();
}

void PlaceholderMenuView::initialize() {
    // Added before the base class initialises, so the overlay, like the sky below, lies beneath
    // whatever children come later.
    if (_id == MenuTypes::ABOUT || _id == MenuTypes::EXIT_LEVEL) addOverlay();
    // These two draw their own sky, since they may lie over another screen.
    if (_id == MenuTypes::ACHIEVEMENTS || _id == MenuTypes::GAME_OVER) addChild(Helpers::createDefaultBg());
    MenuViewBase::initialize();
    if (_id == MenuTypes::LEVEL1) addNote();

    for (const Exit& exit : exitsOf(_id)) {
        if (exit.button[0] == '\0') {
            // Points into the static table, not at a copy, so it stays valid for the view's whole
            // life.
            _screenTapExit = &exit;
            continue;
        }
        auto clip = childAs<platform::MovieClip>(exit.button);
        if (!clip) {
            // A missing clip costs only this exit; the screen's other buttons are still set up.
            logger().error("placeholder: no button clip '" + std::string(exit.button) + "'");
            continue;
        }
        auto handler = std::make_shared<ButtonPulseHandler>(std::move(clip));
        // The row is captured by value, so the listener doesn't depend on the loop variable.
        handler->addEventListener(platform::Event::TRIGGERED, [this, exit](platform::Event&) { leaveBy(exit); });
        _buttons.push_back(Button{exit, std::move(handler)});
    }
    // Only a screen with a tap exit listens for touches, which is why onScreenTouch can use
    // _screenTapExit without a check.
    if (_screenTapExit) {
        _screenTouchListener = addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
            onScreenTouch(event);
        });
    }

    _animations->initialize(*this, logicChild("animations"));
    if (_animations->has(INTRO)) _animations->prepare(INTRO);
    if (const auto background = childAs<platform::DisplayObjectContainer>("background")) {
        _clouds->initialize(*background, logicChild("cloudsMover"), AppSettings::SCREEN_WIDTH);
    }
}

void PlaceholderMenuView::addOverlay() {
    auto overlay = platform::Quad::create(static_cast<float>(AppSettings::SCREEN_WIDTH),
                                          static_cast<float>(AppSettings::SCREEN_HEIGHT), OVERLAY_COLOR);
    overlay->setName(OVERLAY_NAME);
    addChild(overlay);
}

// Must run after the base class has initialised, since it hides children that are already there.
// They are made invisible rather than removed, and the note is added after the loop so that it
// stays visible.
void PlaceholderMenuView::addNote() {
    // The game screen's stand-in keeps only its background and its HUD (with the exit button).
    for (const auto& part : children()) {
        if (part->name() != "background" && part->name() != "hud") part->setVisible(false);
    }
    if (!_importerConfigXml) return;
    // In the largest of the module's fonts that has every letter of the note.
    std::string face;
    float largest = 0;
    for (const auto& font : _importerConfigXml->document_element().child("fonts").children("font")) {
        const std::string name = font.child("info").attribute("face").as_string();
        const auto bitmapFont = platform::TextField::getBitmapFont(name);
        // Fonts no larger than the best so far are skipped before their letters are looked up; of
        // two equal sizes the first listed wins.
        if (!bitmapFont || bitmapFont->size() <= largest) continue;
        bool covers = true;
        for (const char letter : std::string_view(NOTE_TEXT)) {
            // The space is exempt, so a font without a glyph for it still qualifies. The cast
            // keeps a char above 127 from becoming a negative code where char is signed.
            if (letter != ' ' && !bitmapFont->getChar(static_cast<unsigned char>(letter))) covers = false;
        }
        if (!covers) continue;
        largest = bitmapFont->size();
        face = name;
    }
    // With no suitable font the screen simply goes without its note.
    if (face.empty()) return;
    const float width = static_cast<float>(AppSettings::SCREEN_WIDTH);
    auto note = platform::TextField::create(width, largest * 2.5f, NOTE_TEXT, face);
    note->setName(NOTE_NAME);
    note->setVAlign(platform::VAlign::Center);
    // Centres the field vertically: a font of size 40 gives a field 100 high, whose top lies 50
    // above the middle of the screen.
    note->setY(static_cast<float>(AppSettings::SCREEN_HEIGHT) / 2 - note->height() / 2);
    addChild(note);
}

void PlaceholderMenuView::start() {
    MenuViewBase::start();
    _animations->start(INTRO, [this] { onIntroComplete(); });
    _clock->add(_animations);
}

void PlaceholderMenuView::onIntroComplete() {
    // Set before anything else here, since onScreenTouch ignores taps until the intro is over.
    _introComplete = true;
    for (const Button& button : _buttons) {
        button.handler->startPulseAnim();
        _clock->add(button.handler);
    }
    _clock->add(_clouds);
    // The view may have been disabled while the intro ran; its buttons then stay off until enable
    // arms them.
    if (isEnabled()) armButtons(true);
}

void PlaceholderMenuView::armButtons(bool armed) {
    // The _leaving test wins over the request, so no caller can arm the buttons once an exit has
    // been chosen.
    for (const Button& button : _buttons) button.handler->setInteraction(armed && !_leaving);
}

void PlaceholderMenuView::onScreenTouch(platform::Event& event) {
    const auto& touch = static_cast<const platform::TouchEvent&>(event).touch();
    if (touch.phase != platform::PointerPhase::Ended || !_introComplete || _leaving || !isEnabled()) return;
    // A tap on one of the buttons is the button's.
    for (const Button& button : _buttons) {
        // The touch listener sits on the whole view, so without this test a tap on the exit button
        // of LEVEL1 could also count as a lost game.
        if (button.handler->clip() && touch.isTouching(*button.handler->clip())) return;
    }
    leaveBy(*_screenTapExit);
}

void PlaceholderMenuView::leaveBy(const Exit& exit) {
    if (_leaving) return;
    // Set before the outro starts, because the outro takes time and a second tap in it would
    // otherwise begin another exit.
    _leaving = true;
    armButtons(false);
    const std::string type = exit.eventType, screen = exit.screen;
    const auto go = [this, type, screen] {
        // Checked when the call is due, not when it is made: the callback may have been cleared
        // while the outro was playing.
        if (_navigate) _navigate(type, screen);
    };
    if (exit.afterOutro) {
        _animations->start(OUTRO, go);
        _clock->add(_animations);
    } else {
        go();
    }
}

void PlaceholderMenuView::disable() {
    MenuViewBase::disable();
    armButtons(false);
}

void PlaceholderMenuView::enable() {
    MenuViewBase::enable();
    // Armed at once, also before the intro has finished: a screen that comes back from under
    // another one takes taps again.
    _leaving = false;
    armButtons(true);
}

// Takes the handlers off the clock before destroying them, so that the clock doesn't go on
// advancing a destroyed part. The checks allow for parts that were never injected or a clock that
// isn't there.
void PlaceholderMenuView::dispose() {
    for (Button& button : _buttons) {
        if (_clock) _clock->remove(button.handler);
        button.handler->destroy();
    }
    _buttons.clear();
    // The id stays 0 on screens without a tap exit, which have no listener to remove.
    if (_screenTouchListener) removeEventListener(_screenTouchListener);
    if (_animations) {
        if (_clock) _clock->remove(_animations);
        _animations->destroy();
        _animations.reset();
    }
    if (_clouds) {
        if (_clock) _clock->remove(_clouds);
        _clouds->destroy();
        _clouds.reset();
    }
    // Drops the callback, and with it whatever it captured, before the base class disposes.
    _navigate = {};
    MenuViewBase::dispose();
}

}  // namespace quintavo
