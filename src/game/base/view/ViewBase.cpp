/*
 * Gives views a logger made on first use and a switch over their touchable flag, and orders their
 * disposal.
 */
#include "game/base/view/ViewBase.hpp"

#include "loggers/LoggerFactory.hpp"

namespace quintavo {

ViewBase::ViewBase() = default;

ViewBase::~ViewBase() = default;

void ViewBase::inject(platform::Injector&) {}

void ViewBase::disable() { setTouchable(false); }

void ViewBase::enable() { setTouchable(true); }

ILogger& ViewBase::logger() {
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

void ViewBase::dispose() {
    _logger.reset();
    // Leaving the parent comes first, so the parent no longer holds this view while its tree is
    // disposed.
    removeFromParent();
    platform::DisplayObjectContainer::dispose();
}

}  // namespace quintavo
