/*
 * Checks which strings isWebAddress accepts: http or https in either letter case, followed by a
 * host, with no space or line break in them.
 */
#include "platform/url/WebAddress.hpp"

#include <gtest/gtest.h>

namespace quintavo::platform {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://www.facebook.com/quintavo.game", true},
        {"http://twitter.com/quintavo_game", true},
        {"HTTPS://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {" https://example.org", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.accepted) << c.url;
}

}  // namespace
}  // namespace quintavo::platform
