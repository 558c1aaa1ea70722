/*
 * Holds the strings that name the kinds of asset, each as its own constant and together in one
 * array.
 */
#pragma once

#include <array>

namespace quintavo {

// The type words of asset lists.
class AssetTypes final {
public:
    static constexpr const char* IMG = "img";
    static constexpr const char* XML = "xml";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MOVIE = "movie";
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TXT = "txt";
    static constexpr const char* ZIP = "zip";
    // A new type word has to be added to this array by hand and its size raised with it.
    static constexpr std::array<const char*, 7> ALL_TYPES{IMG, XML, SOUND, MOVIE, BINARY, TXT, ZIP};

    AssetTypes();  // refuses: constants only
};

}  // namespace quintavo
