#pragma once

#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSmoothing.hpp"

namespace quintavo::platform {

// A quad showing a texture, sized to the texture's frame at first. Its corner colours tint the
// texture (white shows it unchanged).
class Image : public Quad {
public:
    // Throws std::invalid_argument for a null texture.
    static std::shared_ptr<Image> create(std::shared_ptr<Texture> texture) {
        return std::shared_ptr<Image>(new Image(std::move(texture)));
    }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Keeps the image's size; readjustSize takes the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

    void getVertices(Vertex (&corners)[4]) const override;
    const std::shared_ptr<TextureSource>& drawnSource() const override { return _texture->source(); }
    TextureSmoothing drawnSmoothing() const override { return _smoothing; }

protected:
    explicit Image(std::shared_ptr<Texture> texture);

private:
    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

}  // namespace quintavo::platform
