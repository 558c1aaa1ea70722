/*
 * Writes analytics calls as text, in call order, into one list that the extension owns and its
 * trackers share. A tracker puts its id in brackets before each line, while the extension's own
 * calls have no prefix, so a test can tell who was called and in what order across trackers.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/NumberText.hpp"
#include "platform/extensions/IAnalyticsExtension.hpp"

namespace quintavo::test {

// An analytics extension whose trackers write every call into one shared list of lines.
class FakeAnalyticsExtension final : public platform::IAnalyticsExtension {
public:
    class Tracker final : public platform::IAnalyticsTracker {
    public:
        // The list is held by reference, so a tracker must not be used after its extension is
        // gone. Clearing the list between checks is fine.
        Tracker(std::vector<std::string>& calls, std::string id) : _calls(calls), _id(std::move(id)) {}
        void setAppName(const std::string& name) override { record("appName " + name); }
        void setAppVersion(const std::string& version) override { record("appVersion " + version); }
        void sendView(const std::string& screenName) override { record("view " + screenName); }
        void sendTiming(const std::string& category, double value, const std::optional<std::string>& name) override {
            record("timing " + category + "|" + numberToText(value) + "|" + name.value_or("<none>"));
        }
        void sendSocial(const std::string& network, const std::string& action) override {
            record("social " + network + "|" + action);
        }
        void sendException(const std::string& description, bool fatal) override {
            record("exception " + description + "|" + (fatal ? "fatal" : "not fatal"));
        }

    private:
        // With the id "t1", sendView("menu") becomes "[t1] view menu".
        void record(const std::string& line) { _calls.push_back("[" + _id + "] " + line); }
        std::vector<std::string>& _calls;
        std::string _id;
    };

    explicit FakeAnalyticsExtension(bool supported = true) : supported(supported) {}

    bool isSupported() const override { return supported; }
    std::string version() const override { return "4.2"; }
    std::shared_ptr<platform::IAnalyticsTracker> getTracker(const std::string& trackingId) override {
        // Recorded before the possible throw, so a failed request still shows in the list.
        calls.push_back("getTracker " + trackingId);
        if (failToMakeTracker) throw std::runtime_error("no tracker today");
        // Each call makes a new tracker, so asking twice for one id gives two objects whose lines
        // look the same.
        return std::make_shared<Tracker>(calls, trackingId);
    }
    void setDispatchInterval(double interval) override { calls.push_back("dispatchInterval " + numberToText(interval)); }
    void setManualDispatch(bool manual) override { calls.push_back(std::string("manualDispatch ") + (manual ? "on" : "off")); }
    void dispatch() override { calls.push_back("dispatch"); }

    bool supported;
    bool failToMakeTracker = false;
    std::vector<std::string> calls;
};

}  // namespace quintavo::test
