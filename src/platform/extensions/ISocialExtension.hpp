#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerId.hpp"

namespace quintavo::platform {

enum class SocialNoticeType {
    SESSION_OPENED,
    SESSION_CLOSED,
    SESSION_OPEN_DISABLED,
    SESSION_OPEN_ERROR,
    PERMISSIONS_RECEIVED,
    APP_INVOKED,
    APP_REQUESTS_FOUND,
    APP_REQUEST_DATA_LOADED,
    ACTION_IDS_FOUND,
    DIALOG_COMPLETED,
    DIALOG_CANCELLED,
    DIALOG_ERROR,
};

// A request to the app sent by another user of the network.
struct SocialAppRequest {
    std::string id;
    std::string senderName;
    std::string data;
};

// What a notice of the social-network extension carries; each type fills only its own fields.
struct SocialNotice {
    SocialNoticeType type = SocialNoticeType::SESSION_OPENED;
    std::string accessToken;               // session opened
    std::string errorText;                 // session open error, dialog error
    std::vector<std::string> items;        // permissions, app request ids, action ids
    std::string targetUrl;                 // app invoked
    std::string sourceApplication;         // app invoked
    std::vector<SocialAppRequest> requests;  // app request data loaded
};

struct ShareDialogContent {
    std::string title;
    std::string link;
    std::optional<std::string> description;
};

// The outcome of a share dialog: the data it returned, or an error text.
struct ShareDialogResult {
    std::optional<std::string> data;
    std::string errorText;
};

// The device's social-network extension. A build without it reports itself unsupported and is
// never asked for anything else. The flags of the session calls are the extension's own.
class ISocialExtension {
public:
    using NoticeListener = std::function<void(const SocialNotice&)>;
    using DialogResultHandler = std::function<void(const ShareDialogResult&)>;

    virtual ~ISocialExtension() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void initApp(const std::string& appId, const std::string& secondValue, const std::string& appVersion) = 0;

    virtual void openSession(const std::vector<std::string>& readPermissions, bool firstFlag, bool secondFlag) = 0;
    virtual void requestPublishPermissions(const std::vector<std::string>& permissions, bool flag) = 0;
    virtual void closeSession() = 0;
    virtual void showShareDialog(const ShareDialogContent& content, DialogResultHandler onResult) = 0;

    virtual ListenerId addNoticeListener(NoticeListener listener) = 0;
    virtual void removeNoticeListener(ListenerId id) = 0;
};

}  // namespace quintavo::platform
