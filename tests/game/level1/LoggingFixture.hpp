#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "loggers/LoggerFactory.hpp"
#include "support/RecordingLogTarget.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

// Logging at every level into a recorder, and a random source that starts from a fixed seed.
class LoggingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoggerFactory::initialize(LoggerLevels::ALL);
        log = std::make_shared<RecordingLogTarget>();
        LoggerFactory::addTarget(log);
        RandomSource::global().seed(20240601);
    }
    void TearDown() override {
        RandomSource::global().clearScript();
        LoggerFactory::destroy();
    }

    bool logged(const std::string& line) const {
        return std::find(log->lines.begin(), log->lines.end(), line) != log->lines.end();
    }

    // Every draw comes from `values` in turn, then from `rest`.
    static void script(std::vector<double> values, double rest = 0.0) {
        auto queue = std::make_shared<std::vector<double>>(std::move(values));
        auto index = std::make_shared<size_t>(0);
        RandomSource::global().script([queue, index, rest] {
            return *index < queue->size() ? (*queue)[(*index)++] : rest;
        });
    }

    std::shared_ptr<RecordingLogTarget> log;
};

}  // namespace quintavo::test
