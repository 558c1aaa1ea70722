#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geom/Point.hpp"

namespace quintavo::platform {
class ArtBitmap;
class DisplayObject;
class DisplayObjectContainer;
class Quad;
class Scale9Image;
class TextField;
class Texture;
}  // namespace quintavo::platform

namespace quintavo {

// Display helpers that the screens, the play and the services share. Its logger is "Helpers".
class Helpers final {
public:
    Helpers();  // refuses: static functions only

    static constexpr uint32_t DEFAULT_BG_TOP_COLOR = 0x0098FE;
    static constexpr uint32_t DEFAULT_BG_BOTTOM_COLOR = 0x91C4FF;
    // A text field whose text has fewer characters than this is batchable.
    static constexpr size_t MAX_BATCHED_TEXT_LENGTH = 10;

    // Every x and y of the tree rounded to whole pixels (halves up).
    static void recursiveForceCoordonatesToInteger(platform::DisplayObject& object);
    // Every text field of the tree batchable when its text is not empty and has at most ten
    // characters, not batchable otherwise.
    static void recursiveBatchTextFields(platform::DisplayObject& object);
    // The native stage's pointer position in the object's own space, as a new point each call.
    static platform::Point getInternalMousePositionIn(const platform::DisplayObject& object);
    // A child by name, or by a dotted path of names each looked up among the children of the object
    // before it. A missing last name gives null quietly; a path that stops earlier (a missing
    // middle name, a middle object that is no container) or has an empty name ("a.", "a..b",
    // ".a") gives null and an ERROR line.
    static std::shared_ptr<platform::DisplayObject> getChildByName(const platform::DisplayObjectContainer& container,
                                                                   std::string_view name);
    // The screen-sized, opaque background: a vertical gradient from the top colour to the bottom one.
    static std::shared_ptr<platform::Quad> createDefaultBg();
    // The last segment of a dotted path (the whole text without a dot), kept once computed.
    static const std::string& getRealName(const std::string& name);
    // A scale-9 image whose grid starts at the whole parts of width x p and height x p and measures
    // the whole parts of width x (1 - 2p) by height x (1 - 2p).
    static std::shared_ptr<platform::Scale9Image> createScale9Image(std::shared_ptr<platform::Texture> texture,
                                                                    double cutStartPercent = 0.25);
    // The score rounded to a whole number (halves up), with "." before every third digit from the right.
    static void setScoreOnTextFieldWithSeparator(platform::TextField& field, double score);
    static std::string scoreWithSeparator(double score);
    // The tutorial's overlay picture: the bitmap cleared to transparent, the overlay's colour and
    // alpha over the whole screen when an overlay is given, and a hole cut where the interactive
    // object lies when one is given: a circle of radius (width + height) / 4.25 about its position,
    // or its rectangle.
    static void createTutorialBg(const platform::Quad* overlay, const platform::DisplayObject* interactive,
                                 bool isCircle, platform::ArtBitmap& bitmap);
    // Whether the system's name is an iOS device's: "iPhone", "iPad" or "iPod" in any case, or the
    // platform name "iOS" that SDL reports there.
    static bool isIOS(std::string_view operatingSystemName);
};

}  // namespace quintavo
