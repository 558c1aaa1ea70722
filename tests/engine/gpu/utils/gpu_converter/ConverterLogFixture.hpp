#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "loggers/LoggerFactory.hpp"
#include "support/RecordingLogTarget.hpp"

namespace quintavo::test {

// Logging on at every level, with the lines kept for the test to read.
class ConverterLogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoggerFactory::initialize(LoggerLevels::ALL);
        LoggerFactory::addTarget(log);
    }
    void TearDown() override { LoggerFactory::destroy(); }

    bool logged(const std::string& fragment) const {
        return std::any_of(log->lines.begin(), log->lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    std::shared_ptr<RecordingLogTarget> log = std::make_shared<RecordingLogTarget>();
};

}  // namespace quintavo::test
