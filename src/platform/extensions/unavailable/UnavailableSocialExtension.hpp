/*
 * Lets code that uses the social interface run without a network: requests end here, and no
 * session or notice ever follows.
 */
#pragma once

#include "platform/extensions/ISocialExtension.hpp"

namespace quintavo::platform {

// The desktop build has no social network: unsupported, so no share button is shown.
class UnavailableSocialExtension final : public ISocialExtension {
public:
    bool isSupported() const override { return false; }
    std::string version() const override;
    void initApp(const std::string&, const std::string&, const std::string&) override {}
    void openSession(const std::vector<std::string>&, bool, bool) override {}
    void requestPublishPermissions(const std::vector<std::string>&, bool) override {}
    void closeSession() override {}
    // The handler is dropped uncalled, so a caller must not wait for a result before going on.
    void showShareDialog(const ShareDialogContent&, DialogResultHandler) override {}
    ListenerId addNoticeListener(NoticeListener) override { return nextListenerId(); }
    void removeNoticeListener(ListenerId) override {}
};

}  // namespace quintavo::platform
