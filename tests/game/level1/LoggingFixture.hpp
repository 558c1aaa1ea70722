#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/RecordedLogging.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

// Logging at every level into a recorder, and a random source that starts from a fixed seed.
class LoggingFixture : public ::testing::Test {
protected:
    void SetUp() override { RandomSource::global().seed(20240601); }
    void TearDown() override { RandomSource::global().clearScript(); }

    bool logged(const std::string& line) const { return logging.has(line); }

    // Every draw comes from `values` in turn, then from `rest`.
    static void script(std::vector<double> values, double rest = 0.0) {
        auto queue = std::make_shared<std::vector<double>>(std::move(values));
        auto index = std::make_shared<size_t>(0);
        RandomSource::global().script([queue, index, rest] {
            return *index < queue->size() ? (*queue)[(*index)++] : rest;
        });
    }

    RecordedLogging logging;
};

}  // namespace quintavo::test
