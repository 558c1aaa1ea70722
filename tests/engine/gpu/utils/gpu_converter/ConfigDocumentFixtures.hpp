/*
 * Builds one ConfigDocumentVO in memory that the reader and writer tests share as input. The child
 * records are made first, then placed in their containers, and the containers go into the document
 * in the order hud, stars, dots. The tests reach them by that index and spell out the resulting
 * values, so a change of order, count or number here has to be matched in both tests.
 */
#pragma once

#include "engine/gpu/utils/gpu_converter/ConfigDocumentVO.hpp"

namespace quintavo::test {

// A small module holding every type word: a container with an image, a clip and a text field,
// an animation of two frames and a fill of two copies, and one font.
inline ConfigDocumentVO sampleModule() {
    // Positions and pivots are kept to two decimals and scales to five, so these values must
    // change when written: y 0.125 becomes 0.13 and scaleY 1.234567 becomes 1.23457.
    ConfigChildVO play{.type = "image", .name = "play", .x = -12.343, .y = 0.125, .pivotX = 8, .pivotY = 0,
                       .scaleX = 0.5, .scaleY = 1.234567, .textureName = "hud.play000"};
    ConfigChildVO bubbles{.type = "clip", .name = "bubbles", .x = 3, .y = 4, .pivotX = 15.004, .pivotY = 15.005,
                          .texturePrefix = "hud.bubbles", .fps = 30};
    // The text holds markup characters, quotes and a line break, so it survives a round trip only
    // if the attribute is escaped.
    ConfigChildVO score{.type = "textfield", .name = "score", .x = 1.5, .y = 2.25, .width = 100.456, .height = 20,
                        .fontName = "Quicksand_20", .fontSize = 20, .fontColor = 16777215, .fontAlign = "center",
                        .text = "Best <\"&\">\n0"};
    ConfigChildVO hud{.type = "complex", .name = "hud", .x = 15, .y = 30.004, .children = {play, bubbles, score}};

    ConfigChildVO star{.type = "image", .name = "star", .pivotX = 2, .pivotY = 2, .textureName = "stars.star000"};
    // Frames refer to the star by name and carry their own placement. The last frame is empty,
    // which covers a frame without children.
    ConfigChildVO stars{.type = "animation", .name = "stars", .fps = 30,
                        .frames = {{.children = {{.name = "star", .x = 1, .y = 2, .rotation = 3.14159265,
                                                  .alpha = 0.5}}},
                                   {.children = {{.name = "star", .x = 1.5, .y = 2, .rotation = -1.5707963,
                                                  .scaleX = 2, .scaleY = 2, .alpha = 1, .visible = false}}},
                                   {}},
                        .children = {star}};

    ConfigChildVO dot{.type = "image", .name = "dot", .textureName = "dots.dot000"};
    ConfigChildVO dots{.type = "fillsimple", .name = "dots", .scaleX = 0.333333333,
                       .fills = {{0, 0}, {1.005, -3.3}}, .children = {dot}};

    // The face is built from name and size, giving Quicksand_20, the fontName that the score field
    // uses.
    FontVO font = FontVO::describe("Quicksand", 20, 800.0 / 534, {{.id = 65, .x = 2, .y = 2, .width = 12,
                                                                   .height = 25, .xadvance = 7},
                                                                  {.id = 32, .x = 16, .y = 2, .width = 5,
                                                                   .height = 25, .xadvance = 0}});
    return ConfigDocumentVO{.name = "0", .scaleX = 1.5, .scaleY = 800.0 / 534, .children = {hud, stars, dots},
                            .fonts = {font}};
}

}  // namespace quintavo::test
