/*
 * Runs addresses through an SdlUrlOpener whose launch function is replaced by a recorder, so no
 * browser starts. An accepted address must reach the launcher once and log nothing; a refused one
 * must never reach it and must leave exactly one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TraceCapture.hpp"
#include "platform/url/SdlUrlOpener.hpp"

namespace quintavo::platform {
namespace {

TEST(SdlUrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.facebook.com/quintavo.game", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https:///path-only", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the line count below belongs to this address alone.
        quintavo::test::TraceCapture trace;
        std::vector<std::string> launched;
        // The launcher reports success each time, so a false from open() comes from the address
        // check and not from a failed launch.
        SdlUrlOpener opener([&](const std::string& url) {
            launched.push_back(url);
            return true;
        });
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
        EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(trace.lines.size(), c.opened ? 0u : 1u) << c.url;  // each refusal is logged
    }
}

}  // namespace
}  // namespace quintavo::platform
