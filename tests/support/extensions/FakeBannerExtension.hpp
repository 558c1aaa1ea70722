/*
 * Records banner calls as text lines and lets a test play the device's part by calling send(). The
 * two directions are separate: commands only add lines and never cause a notice, and send()
 * reaches the listeners without adding a line or checking that the banner was created.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/extensions/IBannerExtension.hpp"

namespace quintavo::test {

// A banner extension that records every call as a line of text and sends notices on demand.
class FakeBannerExtension final : public platform::IBannerExtension {
public:
    explicit FakeBannerExtension(bool supported = true, std::string platform = "Android")
        : supported(supported), platform(std::move(platform)) {}

    bool isSupported() const override { return supported; }
    std::string platformName() const override { return platform; }
    void setLogging(bool enabled) override { record("setLogging " + flag(enabled)); }
    void setRenderLayerType(int type) override { record("setRenderLayerType " + std::to_string(type)); }
    void setOperationMode(bool value) override { record("setOperationMode " + flag(value)); }
    void setTestDevice(const std::string& deviceId) override { record("setTestDevice " + deviceId); }
    void createBanner(const std::string& bannerId, const std::string& unitId, int sizeCode, int positionCode,
                      bool visible) override {
        // The arguments are joined in order, for example "createBanner main|u1|2|3|true".
        record("createBanner " + bannerId + "|" + unitId + "|" + std::to_string(sizeCode) + "|" +
               std::to_string(positionCode) + "|" + flag(visible));
    }
    void showBanner(const std::string& bannerId) override { record("showBanner " + bannerId); }
    void hideAllBanners() override { record("hideAllBanners"); }
    void removeBanner(const std::string& bannerId) override { record("removeBanner " + bannerId); }
    platform::ListenerId addNoticeListener(NoticeListener listener) override {
        platform::ListenerId id = platform::nextListenerId();
        // Adding and removing listeners leaves no line in `calls`; a test looks at `listeners`
        // instead.
        listeners[id] = std::move(listener);
        return id;
    }
    void removeNoticeListener(platform::ListenerId id) override { listeners.erase(id); }

    void send(platform::BannerNoticeType type, const std::string& bannerId) {
        // Works on a copy so that a listener may add or remove listeners while it runs. One
        // removed meanwhile still gets this notice.
        auto copy = listeners;
        for (auto& [id, listener] : copy) listener(platform::BannerNotice{type, bannerId});
    }

    bool supported;
    // Shares its name with the namespace. Uses such as platform::ListenerId still compile because
    // lookup before :: ignores data members.
    std::string platform;
    std::vector<std::string> calls;
    std::map<platform::ListenerId, NoticeListener> listeners;

private:
    // Spelled out because std::to_string would turn a bool into 1 or 0.
    static std::string flag(bool value) { return value ? "true" : "false"; }
    void record(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace quintavo::test
