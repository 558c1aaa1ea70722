#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

#include "errors/KelvornError.hpp"

namespace quintavo::test {

// Checks that each class, a holder of constants or static functions only, refuses to be made
// with KelvornError DONT_INSTANCIATE.
template <typename... Statics>
void expectConstructionRefused() {
    const auto expectRefused = []<typename Static>() {
        try {
            [[maybe_unused]] Static never;
            ADD_FAILURE() << typeid(Static).name() << " was constructed";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::DONT_INSTANCIATE) << typeid(Static).name();
        }
    };
    (expectRefused.template operator()<Statics>(), ...);
}

}  // namespace quintavo::test
