#pragma once

#include <memory>
#include <string>

#include "core/service/social/IFacebookService.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class ISocialExtension;
struct SocialNotice;
}  // namespace platform

// Shares the best score through the device's social-network extension: opens a session when
// none is open, and the share dialog once it is.
class FacebookServiceMobile final : public IFacebookService {
public:
    static constexpr const char* READ_PERMISSION = "basic_info";
    static constexpr const char* PUBLISH_PERMISSION = "publish_actions";

    explicit FacebookServiceMobile(std::shared_ptr<platform::ISocialExtension> extension);
    ~FacebookServiceMobile() override;

    bool isSupported() const override;
    void shareHighScore(uint32_t score) override;
    void destroy() override;

private:
    void share();
    void onNotice(const platform::SocialNotice& notice);
    void close();

    std::shared_ptr<platform::ISocialExtension> _extension;
    std::shared_ptr<ILogger> _logger;
    platform::ListenerId _noticeListener = 0;
    bool _sessionOpen = false;
    // A share waits for the session: set by a request without a session, cleared once shared or
    // when the session fails to open.
    bool _sharePending = false;
    uint32_t _score = 0;
};

}  // namespace quintavo
