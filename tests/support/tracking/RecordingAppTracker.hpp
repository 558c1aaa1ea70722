/*
 * Turns each tracking call into one string appended to a shared list, so a test can compare the
 * whole sequence, order included. A line is the method's name, then a space and its arguments,
 * joined by a bar when there are several.
 */
#pragma once

#include <string>
#include <vector>

#include "core/service/tracking/IAppTracker.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo::test {

// An app tracker that writes each call as a line of text.
class RecordingAppTracker final : public IAppTracker {
public:
    void startApp() override { calls.push_back("startApp"); }
    void exitApp(double time) override { calls.push_back("exitApp " + numberToText(time)); }
    void enterMenu(const std::string& menuID) override { calls.push_back("enterMenu " + menuID); }
    void exitMenu(const std::string& menuID, double time) override {
        calls.push_back("exitMenu " + menuID + "|" + numberToText(time));
    }
    void linkToSocial(const std::string& socialID) override { calls.push_back("linkToSocial " + socialID); }
    void shareHighScore(const std::string& socialID, int64_t score) override {
        // For example, a score of 1200 for the id "x" becomes "shareHighScore x|1200". Ids go in
        // unescaped, so a bar inside one looks like a separator.
        calls.push_back("shareHighScore " + socialID + "|" + std::to_string(score));
    }
    void enterLevel(int32_t level) override { calls.push_back("enterLevel " + std::to_string(level)); }
    void exitLevel(int32_t level, double time, bool isGameOver) override {
        calls.push_back("exitLevel " + std::to_string(level) + "|" + numberToText(time) + "|" +
                        (isGameOver ? "true" : "false"));
    }
    void logError(const std::string& message) override { calls.push_back("logError " + message); }

    // Grows in call order and is not emptied here; a test that wants a fresh start clears it.
    std::vector<std::string> calls;
};

}  // namespace quintavo::test
