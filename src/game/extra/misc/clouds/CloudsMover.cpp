/*
 * Moves clouds sideways by a fixed step per advance and carries them round from one margin to the
 * other. Direction and positions live at file level, so they outlast a single mover: the first one
 * to be initialised sets them and later ones take them over. The mover's own clock serves only to
 * ease the acceleration that scales each step.
 */
#include "game/extra/misc/clouds/CloudsMover.hpp"

#include <algorithm>
#include <optional>

#include "game/extra/misc/animation/TweenVO.hpp"
#include "game/helpers/Helpers.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/PropertyTarget.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {

namespace {

int direction = 0;
// No value means that no mover has stored positions yet, which differs from an empty list: a first
// mover without clouds stores an empty one, and later movers then keep their laid-out places.
std::optional<std::vector<double>> positions;

}  // namespace

int CloudsMover::sharedDirection() { return direction; }

const std::vector<double>& CloudsMover::sharedPositions() {
    static const std::vector<double> none;
    return positions ? *positions : none;
}

void CloudsMover::resetSharedState() {
    direction = 0;
    positions.reset();
}

CloudsMover::CloudsMover() : _clock(std::make_shared<platform::AnimationClock>()) {}

CloudsMover::~CloudsMover() {
    if (_clock) _clock->purge();
}

void CloudsMover::initialize(platform::DisplayObjectContainer& holder, const pugi::xml_node& cloudsMover,
                             double containerWidth) {
    _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    double widest = 0;
    for (const pugi::xml_node& cloud : cloudsMover.children("cloud")) {
        auto found = Helpers::getChildByName(holder, cloud.attribute("name").as_string());
        // Skipping the whole entry keeps _clouds and _movements the same length, as advanceTime
        // reads both by one index.
        if (!found) continue;
        widest = std::max(widest, static_cast<double>(found->width()));
        _clouds.push_back(std::move(found));
        _movements.push_back(TweenVO::readNumber(cloud.attribute("movement").as_string(), *_logger));
    }
    if (direction == 0) direction = RandomSource::global().next() < 0.5 ? 1 : -1;
    // Both margins use the widest cloud, so one pair serves them all: a container of 800 and a
    // widest cloud of 100 give -100 to 900.
    _leftMargin = -widest;
    _rightMargin = containerWidth + widest;

    if (!positions) {
        positions.emplace();
        for (const auto& cloud : _clouds) positions->push_back(cloud->x());
    } else {
        // Clouds past the shared list's end keep their laid-out place and are not stored.
        for (size_t i = 0; i < _clouds.size() && i < positions->size(); ++i) {
            _clouds[i]->setX(static_cast<float>((*positions)[i]));
        }
    }

    _accelerationTarget = std::make_shared<platform::PropertyTarget>();
    _accelerationTarget->define("acceleration", acceleration);
    _clock->tween(_accelerationTarget, ACCELERATION_TIME, "easeOut")->animate("acceleration", 1);
}

void CloudsMover::advanceTime(double time) {
    // The clock goes first, so that this step already uses the new acceleration.
    if (const auto clock = _clock) clock->advanceTime(time);
    for (size_t i = 0; i < _clouds.size(); ++i) {
        platform::DisplayObject& cloud = *_clouds[i];
        // A movement of 2 with direction -1 and acceleration 0.25 shifts the cloud by -0.5.
        double x = cloud.x() + _movements[i] * direction * acceleration;
        if (x > _rightMargin) {
            x = _leftMargin;
        } else if (x < _leftMargin) {
            x = _rightMargin;
        }
        cloud.setX(static_cast<float>(x));
        // The list can be shorter than this mover's clouds, or gone after resetSharedState.
        if (positions && i < positions->size()) (*positions)[i] = x;
    }
}

void CloudsMover::destroy() {
    _clouds.clear();
    _movements.clear();
    _logger.reset();
    if (_clock) _clock->purge();
}

}  // namespace quintavo
