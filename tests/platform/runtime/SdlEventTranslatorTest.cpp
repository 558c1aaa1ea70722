/*
 * Feeds hand-built SDL events to SdlEventTranslator and compares the runtime events that come out
 * as short texts. The small builders fill in the fields a test needs, and run() passes a whole
 * sequence through one translator. The sequence matters, because the translator remembers whether
 * the mouse button is down and which finger is the pointer. Positions depend on setSizes(), so
 * tests with positions call it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/SdlEventTranslator.hpp"

namespace quintavo::platform {
namespace {

using Kind = RuntimeEvent::Kind;

// A `which` of 0 stands for a real mouse here. Tests pass SDL_TOUCH_MOUSEID to imitate the mouse
// events SDL makes out of touches.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event wheel(int x, int y, float lines, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.preciseY = lines;
    // SDL keeps whole lines here and the exact amount in preciseY. For -2.5 this field holds -2,
    // so a translator reading it would lose the half line.
    e.wheel.y = static_cast<Sint32>(lines);
    e.wheel.direction = direction;
    return e;
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The translated events as short texts, "-" for an event that gives none.
std::vector<std::string> run(SdlEventTranslator& translator, const std::vector<SDL_Event>& events) {
    std::vector<std::string> out;
    for (const SDL_Event& e : events) {
        const std::optional<RuntimeEvent> t = translator.translate(e);
        if (!t) {
            out.push_back("-");
        } else if (t->kind == Kind::Pointer) {
            // The phase is used as an index, so these names must stay in the order of the enum.
            const char* phases[] = {"hover", "began", "moved", "ended"};
            out.push_back(std::string(phases[static_cast<int>(t->pointer.phase)]) + " " +
                          std::to_string(int(t->pointer.x)) + "," + std::to_string(int(t->pointer.y)));
        } else if (t->kind == Kind::Wheel) {
            // Cutting to four characters leaves "1.00" for 1 but "-2.5" for -2.5, as the sign
            // takes one of them.
            out.push_back("wheel " + std::to_string(int(t->wheel.x)) + "," + std::to_string(int(t->wheel.y)) + " " +
                          std::to_string(t->wheel.lines).substr(0, 4));
        } else {
            // These names also follow the enum's order. Wheel has its own branch above and no
            // entry here, so a kind inserted among the listed ones would shift the names after it.
            const char* kinds[] = {"pointer", "back", "activate", "deactivate", "exit", "reset"};
            out.push_back(kinds[static_cast<int>(t->kind)]);
        }
    }
    return out;
}

using Texts = std::vector<std::string>;

TEST(SdlEventTranslator, LeftMouseButtonIsThePointerInDrawablePixels) {
    SdlEventTranslator translator(true);
    translator.setSizes(240, 400, 480, 800);  // a window drawn at twice its size
    // Window positions are doubled, so (10, 20) becomes (20, 40). Motion is "moved" only between
    // press and release. The right button gives nothing, and neither does the second release, as
    // no press is open any more.
    EXPECT_EQ(run(translator, {mouseMotion(10, 20), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(11, 21),
                               mouseButton(SDL_MOUSEBUTTONDOWN, 11, 21, SDL_BUTTON_RIGHT),
                               mouseButton(SDL_MOUSEBUTTONUP, 12, 22), mouseButton(SDL_MOUSEBUTTONUP, 12, 22),
                               mouseMotion(13, 23)}),
              (Texts{"hover 20,40", "began 20,40", "moved 22,42", "-", "ended 24,44", "-", "hover 26,46"}));
}

TEST(SdlEventTranslator, MouseWheelTurnsAreWheelEventsAtTheMouseInLinesUpwards) {
    SdlEventTranslator translator(true);
    translator.setSizes(240, 400, 480, 800);
    // A flipped wheel reports the opposite sign, so its 1 turns into -1. A turn of 0 lines gives
    // no event, and a wheel event made from a touch is dropped like other touch-made mouse events.
    EXPECT_EQ(run(translator, {wheel(10, 20, 1), wheel(10, 20, -2.5f), wheel(10, 20, 1, SDL_MOUSEWHEEL_FLIPPED),
                               wheel(10, 20, 0), wheel(10, 20, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)}),
              (Texts{"wheel 20,40 1.00", "wheel 20,40 -2.5", "wheel 20,40 -1.0", "-", "-"}));
}

TEST(SdlEventTranslator, FirstFingerIsThePointerAndTouchMadeMouseEventsAreDropped) {
    SdlEventTranslator translator(true);
    translator.setSizes(480, 800, 480, 800);
    // Finger 7 lands at 0.5 * 480 = 240 and 0.25 * 800 = 200 and stays the pointer until it lifts.
    // Meanwhile finger 8 and even the real mouse are ignored. Finger 8 does not take over
    // afterwards either: its motion gives nothing, because it did not begin as the pointer.
    EXPECT_EQ(run(translator, {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                               mouseButton(SDL_MOUSEBUTTONDOWN, 240, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                               finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                               finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), mouseMotion(5, 5),
                               finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 0.75f, 0.5f),
                               finger(SDL_FINGERMOTION, 8, 0.3f, 0.3f)}),
              (Texts{"began 240,200", "-", "-", "-", "moved 360,400", "-", "-", "ended 360,400", "-"}));
}

TEST(SdlEventTranslator, BackKeyIsAndroidBackAndOnADesktopEscapeWithoutRepeats) {
    SdlEventTranslator desktop(true);
    SdlEventTranslator phone(false);
    // The second Escape is a repeat from a held key, which must not count as another press. On the
    // phone translator Escape means nothing, repeated or not.
    const std::vector<SDL_Event> keys{key(SDLK_AC_BACK), key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_SPACE)};
    EXPECT_EQ(run(desktop, keys), (Texts{"back", "back", "-", "-"}));
    EXPECT_EQ(run(phone, keys), (Texts{"back", "-", "-", "-"}));
}

TEST(SdlEventTranslator, LifecycleAndRendererNotices) {
    SdlEventTranslator translator(true);
    // Losing focus and being minimized each give a "deactivate", so the translator does not filter
    // repeats; it is left to the runtime to tell its client of each change once. No sizes are set,
    // as these events carry no position.
    EXPECT_EQ(run(translator, {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                               window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                               window(SDL_WINDOWEVENT_MOVED), plain(SDL_APP_WILLENTERBACKGROUND),
                               plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_QUIT), plain(SDL_APP_TERMINATING),
                               plain(SDL_RENDER_DEVICE_RESET), plain(SDL_RENDER_TARGETS_RESET)}),
              (Texts{"deactivate", "deactivate", "activate", "activate", "-", "deactivate", "activate", "exit", "exit",
                     "reset", "reset"}));
}

}  // namespace
}  // namespace quintavo::platform
