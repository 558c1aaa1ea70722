/*
 * Checks that the guard catches whatever a callable throws and hands it to the handler as a text
 * plus the error itself. Without a handler, or when the handler throws too, the text goes to the
 * trace instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/TraceCapture.hpp"
#include "platform/runtime/ErrorGuard.hpp"

namespace quintavo::platform {
namespace {

TEST(ErrorGuard, HandsEveryKindOfThrownValueToTheHandlerWithItsText) {
    struct Case {
        std::function<void()> entry;
        std::string text;
    };
    const Case cases[] = {
        {[] { throw std::logic_error("broken rule"); }, "broken rule"},
        {[] { throw std::string("plain text"); }, "plain text"},
        {[] { throw "literal text"; }, "literal text"},
        {[] { throw 42; }, "an error that is not a std::exception"},
    };
    for (const Case& c : cases) {
        ErrorGuard guard;
        UncaughtError seen;
        guard.setHandler([&](const UncaughtError& error) { seen = error; });
        guard.run(c.entry);
        EXPECT_EQ(seen.text, c.text);
        // Even a thrown int, which has no text of its own, arrives with its error set.
        EXPECT_TRUE(seen.error);
    }
}

TEST(ErrorGuard, WithoutAHandlerOrWhenTheHandlerFailsTheTextGoesToTheTrace) {
    quintavo::test::TraceCapture trace;
    ErrorGuard guard;
    guard.run([] { throw std::runtime_error("first"); });
    guard.setHandler([](const UncaughtError&) { throw std::runtime_error("handler broke"); });
    guard.run([] { throw std::runtime_error("second"); });
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], "Uncaught error: first");
    // The line must carry both texts, so that the handler's failure does not hide the error it was
    // given.
    EXPECT_NE(trace.lines[1].find("second"), std::string::npos);
    EXPECT_NE(trace.lines[1].find("handler broke"), std::string::npos);
}

}  // namespace
}  // namespace quintavo::platform
