/*
 * Constructs classes that are meant to be used without an instance and expects each constructor to
 * throw the same KelvornError message.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gpu/consts/AntiAliasType.hpp"
#include "errors/KelvornError.hpp"
#include "helpers/ArrayHelpers.hpp"
#include "helpers/DictionaryHelpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/StringHelpers.hpp"
#include "loaders/types/consts/AssetTypes.hpp"

namespace quintavo {
namespace {

TEST(StaticClasses, HelpersAndConstantTablesRefuseConstruction) {
    // The lambdas put off each construction until the loop calls it inside its try block.
    const std::function<void()> constructions[] = {
        [] { MathHelpers(); },  [] { ArrayHelpers(); }, [] { StringHelpers(); },
        [] { DictionaryHelpers(); }, [] { AssetTypes(); },   [] { AntiAliasType(); },
    };
    for (const auto& construct : constructions) {
        // A constructor that returned normally would never reach the catch, so the failure after
        // the call is what catches it.
        try {
            construct();
            ADD_FAILURE() << "constructed";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::DONT_INSTANCIATE);
        }
    }
}

}  // namespace
}  // namespace quintavo
