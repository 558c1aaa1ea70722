#pragma once

#include "BuildConfig.hpp"

namespace quintavo {

// The game's pages, supplied with the build.
class Links final {
public:
    Links();  // refuses: constants only

    static constexpr const char* FACEBOOK = buildconfig::FACEBOOK_PAGE_URL;
    static constexpr const char* TWITTER = buildconfig::TWITTER_PAGE_URL;
};

}  // namespace quintavo
