/*
 * Stands in for a social network in tests and never answers by itself. Commands append a line to
 * `calls`; the queries and the listener changes leave no line there. A test drives the replies: it
 * invokes a handler kept in `dialogHandlers`, or passes a notice to `send`, which hands it to the
 * current listeners.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/extensions/ISocialExtension.hpp"

namespace quintavo::test {

// A social-network extension that records every call as a line of text, keeps the dialogs it was
// asked to show and sends notices on demand.
class FakeSocialExtension final : public platform::ISocialExtension {
public:
    explicit FakeSocialExtension(bool supported = true) : supported(supported) {}

    bool isSupported() const override { return supported; }
    std::string version() const override { return "3.1"; }
    void initApp(const std::string& appId, const std::string& secondValue, const std::string& appVersion) override {
        calls.push_back("initApp " + appId + "|" + secondValue + "|" + appVersion);
    }
    void openSession(const std::vector<std::string>& readPermissions, bool firstFlag, bool secondFlag) override {
        // Permissions are joined by commas and the fields by bars, so {"a", "b"}, true, false
        // gives "openSession a,b|true|false".
        calls.push_back("openSession " + join(readPermissions) + "|" + flag(firstFlag) + "|" + flag(secondFlag));
    }
    void requestPublishPermissions(const std::vector<std::string>& permissions, bool value) override {
        calls.push_back("requestPublishPermissions " + join(permissions) + "|" + flag(value));
    }
    void closeSession() override { calls.push_back("closeSession"); }
    void showShareDialog(const platform::ShareDialogContent& content, DialogResultHandler onResult) override {
        calls.push_back("showShareDialog " + content.title + "|" + content.link + "|" +
                        content.description.value_or("<none>"));
        // Handlers are kept in the order of the dialogs and stay after use, so index 0 is the
        // first dialog's.
        dialogHandlers.push_back(std::move(onResult));
    }
    platform::ListenerId addNoticeListener(NoticeListener listener) override {
        platform::ListenerId id = platform::nextListenerId();
        listeners[id] = std::move(listener);
        return id;
    }
    void removeNoticeListener(platform::ListenerId id) override { listeners.erase(id); }

    void send(const platform::SocialNotice& notice) {
        // Iterating over a copy lets a listener add or remove listeners during the call. One
        // removed midway still gets this notice; one added waits for the next.
        auto copy = listeners;
        for (auto& [id, listener] : copy) listener(notice);
    }
    void send(platform::SocialNoticeType type) {
        platform::SocialNotice notice;
        notice.type = type;
        send(notice);
    }

    bool supported;
    std::vector<std::string> calls;
    std::vector<DialogResultHandler> dialogHandlers;
    std::map<platform::ListenerId, NoticeListener> listeners;

private:
    static std::string flag(bool value) { return value ? "true" : "false"; }
    static std::string join(const std::vector<std::string>& items) {
        std::string text;
        for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
        return text;
    }
};

}  // namespace quintavo::test
