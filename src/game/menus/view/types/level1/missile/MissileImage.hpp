/*
 * Joins a platform image to the interface the marble code uses, so one object is both drawn and
 * read or changed through that interface.
 */
#pragma once

#include <memory>

#include "game/menus/view/types/level1/missile/IMissileImage.hpp"
#include "platform/display/Image.hpp"

namespace quintavo {

// A marble's image: a display-tree image, which tweens animate by its display properties.
class MissileImage final : public platform::Image, public IMissileImage {
public:
    // Throws std::invalid_argument for a null texture.
    static std::shared_ptr<MissileImage> create(std::shared_ptr<platform::Texture> texture) {
        // The constructor is private, so std::make_shared could not reach it; shared ownership
        // from the start is what lets sharedFromThis() work later.
        return std::shared_ptr<MissileImage>(new MissileImage(std::move(texture)));
    }

    platform::Point position() const override { return {x(), y()}; }
    // The base is named because an unqualified call would find this override and recurse.
    bool visible() const override { return DisplayObject::visible(); }
    void setVisible(bool visible) override { DisplayObject::setVisible(visible); }
    double alpha() const override { return DisplayObject::alpha(); }
    void setAlpha(double alpha) override { DisplayObject::setAlpha(static_cast<float>(alpha)); }
    std::shared_ptr<platform::Image> displayObject() override;
    std::shared_ptr<platform::ITweenTarget> tweenTarget() override;

private:
    explicit MissileImage(std::shared_ptr<platform::Texture> texture) : Image(std::move(texture)) {}
};

}  // namespace quintavo
