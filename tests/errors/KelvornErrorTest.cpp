/*
 * Checks the text an error builds from its message and optional detail, and how a callback stores
 * and runs a function. The error tests compare message(), toString() and what() before and after
 * destroy(). The callback tests tell apply(), which keeps the stored function and arguments, from
 * cleanupAndApply(), which empties the callback before the call.
 */
#include "errors/KelvornError.hpp"

#include <gtest/gtest.h>

#include "utils/callback/Callback.hpp"

namespace quintavo {

TEST(KelvornError, DefaultsToDefaultMessageWithNullDetail) {
    KelvornError error;
    EXPECT_EQ(error.message(), "Default!!!");
    EXPECT_FALSE(error.extraMessage().has_value());
    EXPECT_EQ(error.toString(), "[KelvornError] : [Default!!!] --- null");
    EXPECT_STREQ(error.what(), "[KelvornError] : [Default!!!] --- null");
    EXPECT_EQ(error.errorID(), 0);
}

TEST(KelvornError, KeepsAnyMessageAndDropsOnlyTheDetailOnDestroy) {
    KelvornError error("custom text", "Engine.start unmanaged!!!");
    EXPECT_EQ(error.toString(), "[KelvornError] : [custom text] --- Engine.start unmanaged!!!");
    // what() has to follow the change as well, so a text stored at construction would fail the
    // check below.
    error.destroy();
    EXPECT_EQ(error.message(), "custom text");
    EXPECT_EQ(error.toString(), "[KelvornError] : [custom text] --- null");
    EXPECT_STREQ(error.what(), "[KelvornError] : [custom text] --- null");
}

TEST(KelvornError, IsCaughtAsStandardException) {
    try {
        throw KelvornError(KelvornError::IS_SINGLETON);
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Use getInstance()"), std::string::npos);
    }
}

TEST(Callback, ApplyCallsWithItsArgumentsAndKeepsThem) {
    std::vector<int> seen;
    Callback callback([&](const CallbackParams& p) { seen.push_back(p.empty() ? -1 : std::any_cast<int>(p[0])); },
                      CallbackParams{7});
    callback.apply();
    callback.apply();
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));

    // Passing func() back in keeps the function and swaps the arguments alone; with an empty list
    // the lambda records -1.
    callback.setProps(callback.func(), CallbackParams{});
    callback.apply();
    EXPECT_EQ(seen.back(), -1);

    Callback empty;
    EXPECT_NO_THROW(empty.apply());
}

TEST(Callback, CleanupAndApplyRunsOnceUnlessTheFunctionRearms) {
    int calls = 0;
    Callback callback([&](const CallbackParams&) { ++calls; });
    callback.cleanupAndApply();
    callback.cleanupAndApply();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback.func());

    int rearmed = 0;
    Callback* self = &callback;
    callback.setProps([&](const CallbackParams&) {
        ++rearmed;
        // The function replaces itself while it runs. The first run makes rearmed 1 and the
        // replacement adds 10, hence 11; clearing the fields after the call instead of before
        // would lose the replacement.
        if (rearmed == 1) self->setProps([&](const CallbackParams&) { rearmed += 10; });
    });
    callback.cleanupAndApply();
    EXPECT_TRUE(callback.func());  // re-armed fields stay
    callback.cleanupAndApply();
    EXPECT_EQ(rearmed, 11);
}

}  // namespace quintavo
