#pragma once

#include <functional>
#include <string>

#include "platform/events/ListenerList.hpp"
#include "platform/native/controls/NativeControl.hpp"
#include "platform/native/controls/TextFormat.hpp"

namespace quintavo::platform {

// The drawings of the window buttons.
enum class ButtonGlyph { None, Minimize, Maximize, Close };

// A push button: a face with a centred label, or one of the window-button glyphs, that looks
// lighter while the pointer is over it and darker while it is pressed with the pointer over it. A
// press released over the button is a click. Over it the pointer shows the hand, unless that is
// switched off.
class PushButton final : public NativeControl {
public:
    using ClickListener = std::function<void(PushButton& button)>;

    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    const TextFormat& labelFormat() const { return _labelFormat; }
    void setLabelFormat(TextFormat format);
    ButtonGlyph glyph() const { return _glyph; }
    void setGlyph(ButtonGlyph glyph);
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }

    bool isHovered() const { return _hovered; }
    bool isPressed() const { return _pressed; }

    ListenerId addClickListener(ClickListener listener) { return _clickListeners.add(std::move(listener)); }
    bool removeClickListener(ListenerId id) { return _clickListeners.remove(id); }
    bool hasClickListeners() const { return !_clickListeners.empty(); }

    void pointerDown(Point local) override;
    void pointerDrag(Point local) override;
    void pointerUp(Point local, bool over) override;
    void pointerOver() override;
    void pointerOut() override;
    PointerCursor cursor() const override { return _useHandCursor ? PointerCursor::Hand : PointerCursor::Arrow; }

protected:
    void drawSelf(cairo_t* cr, NativeText& text) override;
    bool hitsSelf(Point local) const override { return insideBox(local); }

private:
    void setLook(bool hovered, bool pressed);
    void drawFace(cairo_t* cr) const;
    void drawGlyph(cairo_t* cr) const;

    std::string _label;
    TextFormat _labelFormat{.align = TextAlign::Center};
    ButtonGlyph _glyph = ButtonGlyph::None;
    bool _useHandCursor = true;
    bool _hovered = false;
    bool _pressed = false;
    bool _held = false;  // pressed, wherever the pointer is now
    ListenerList<ClickListener> _clickListeners;
};

}  // namespace quintavo::platform
