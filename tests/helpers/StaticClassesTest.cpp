/*
 * Checks at one place that the helper classes and constant tables cannot be constructed; the types
 * go as template arguments to one shared check, so covering another class means adding it to that
 * list.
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
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

TEST(StaticClasses, HelpersAndConstantTablesRefuseConstruction) {
    test::expectConstructionRefused<MathHelpers, ArrayHelpers, StringHelpers, DictionaryHelpers, AssetTypes,
                                    AntiAliasType>();
}

}  // namespace
}  // namespace quintavo
