/*
 * Draws a texture by letting the quad supply positions, colours and alphas and the texture adjust
 * the corners. The texture is checked wherever it is set, so the other methods use it without a
 * null test.
 */
#include "platform/display/Image.hpp"

#include <stdexcept>

namespace quintavo::platform {

namespace {

std::shared_ptr<Texture> checked(std::shared_ptr<Texture> texture) {
    if (!texture) throw std::invalid_argument("An image needs a texture");
    return texture;
}

}  // namespace

Image::Image(std::shared_ptr<Texture> texture) : Quad(0, 0, 0xFFFFFF), _texture(checked(std::move(texture))) {
    readjustSize();
}

void Image::setTexture(std::shared_ptr<Texture> texture) { _texture = checked(std::move(texture)); }

void Image::readjustSize() { setSize(_texture->width(), _texture->height()); }

void Image::getVertices(Vertex (&corners)[4]) const {
    // The quad's version must run first, because it resets u and v to 0.
    Quad::getVertices(corners);
    _texture->fillQuad(corners, quadWidth(), quadHeight());
}

}  // namespace quintavo::platform
