#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/RecordedLogging.hpp"

namespace quintavo::test {

// Logging on at every level, with the lines kept for the test to read.
class ConverterLogFixture : public ::testing::Test {
protected:
    bool logged(const std::string& fragment) const { return logging.contains(fragment); }

    RecordedLogging logging;
};

}  // namespace quintavo::test
