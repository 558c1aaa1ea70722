/*
 * Turns emitter XML into a ParticleConfig that starts out as the defaults and is overwritten value
 * by value. A Reader builds a table that ties each element and attribute to the double it fills,
 * walks that table over the root's children, then converts the values that are not doubles in the
 * config. Text input is parsed first and takes the same path. A value that cannot be used is
 * reported through one logging method and leaves its default standing, so reading goes on to the
 * next value.
 */
#include "platform/particles/ParticleConfigReader.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <optional>
#include <strings.h>
#include <vector>

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {
namespace {

// Larger magnitudes than this serve no emitter and would only push particles to coordinates the
// renderer cannot draw.
constexpr double MAX_MAGNITUDE = 1e5;
// The root must match this spelling exactly, while the names of its children are compared without
// regard to case.
constexpr const char* ROOT = "particleEmitterConfig";

enum class Need { Required, Optional };

// One numeric attribute of an element and where its value goes.
struct Field {
    const char* attribute;
    // Points into the Reader's config or into the Numbers of the current read, so a Field must not
    // outlive either.
    double* target;
    // Largest magnitude accepted, whatever the sign; a value equal to the limit still passes.
    double limit = MAX_MAGNITUDE;
};

struct Element {
    const char* name;
    Need need;
    std::vector<Field> fields;
};

// Reads the whole text as one number, independent of the locale. Blanks and a leading plus are
// stripped first because std::from_chars accepts neither.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12px" parses as 12 but stops before "px", so it
    // yields nothing. "inf" and "nan" do parse, which is why readElement tests for finite values.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Serves a single definition: _config collects the values as they are read, so a second read would
// start from the first one's results instead of the defaults.
class Reader {
public:
    Reader(const std::string& name, const ParticleConfigReader::Log& log) : _name(name), _log(log) {}

    ParticleConfig read(const pugi::xml_node& document) {
        // Accepts either a whole document, whose root is looked up by name, or the emitter element
        // itself. An empty node ends in the error branch below.
        const pugi::xml_node root = document.type() == pugi::node_document ? document.first_element_by_path(ROOT) : document;
        if (!root || std::string_view(root.name()) != ROOT) {
            error("its root is not <" + std::string(ROOT) + ">; the default emitter is used");
            return _config;
        }
        // Seeded from the config's defaults so that an absent element leaves a valid number for
        // apply() to convert. It must also outlive the loop below, whose fields point into it.
        Numbers numbers = defaults();
        for (const Element& element : elements(numbers)) readElement(root, element);
        apply(numbers);
        return _config;
    }

    // Also called by readText() on a Reader that reads nothing, so that parse failures carry the
    // same prefix and reach the same destination.
    void error(const std::string& what) const {
        const std::string line = "Particle definition '" + _name + "': " + what;
        if (_log) {
            _log(line);
        } else {
            Trace::write("ParticleConfigReader: " + line);
        }
    }

private:
    // The values that are not plain doubles in the definition, read as doubles first.
    struct Numbers {
        double emitterType = 0;
        double maxParticles = 1;
        double blendSource = 0;
        double blendDestination = 0;
    };

    Numbers defaults() const {
        return {static_cast<double>(_config.emitterType), static_cast<double>(_config.maxParticles),
                static_cast<double>(_config.blendSource), static_cast<double>(_config.blendDestination)};
    }

    // Builds the table that readElement() works through. An infinite limit on maxParticles leaves
    // just the finite test, so 1e9 gets through here and applyMaxParticles() brings it down to
    // 4096.
    std::vector<Element> elements(Numbers& n) {
        ParticleConfig& c = _config;
        auto value = [](double& target) { return std::vector<Field>{{"value", &target}}; };
        auto point = [](double& x, double& y) { return std::vector<Field>{{"x", &x}, {"y", &y}}; };
        auto color = [](ParticleColor& color) {
            return std::vector<Field>{
                {"red", &color.red}, {"green", &color.green}, {"blue", &color.blue}, {"alpha", &color.alpha}};
        };
        const Need R = Need::Required;
        const Need O = Need::Optional;
        return {
            {"emitterType", R, value(n.emitterType)},
            // A huge count is capped later rather than refused here.
            {"maxParticles", R, {{"value", &n.maxParticles, HUGE_VAL}}},
            {"sourcePosition", O, point(c.sourceX, c.sourceY)},
            {"sourcePositionVariance", R, point(c.sourceVarianceX, c.sourceVarianceY)},
            {"particleLifeSpan", R, value(c.lifeSpan)},
            {"particleLifespanVariance", R, value(c.lifeSpanVariance)},
            {"duration", O, value(c.duration)},
            {"angle", R, value(c.angle)},
            {"angleVariance", R, value(c.angleVariance)},
            {"speed", R, value(c.speed)},
            {"speedVariance", R, value(c.speedVariance)},
            {"gravity", R, point(c.gravityX, c.gravityY)},
            {"radialAcceleration", R, value(c.radialAcceleration)},
            {"radialAccelVariance", O, value(c.radialAccelerationVariance)},
            {"tangentialAcceleration", R, value(c.tangentialAcceleration)},
            {"tangentialAccelVariance", O, value(c.tangentialAccelerationVariance)},
            {"maxRadius", O, value(c.maxRadius)},
            {"maxRadiusVariance", O, value(c.maxRadiusVariance)},
            {"minRadius", O, value(c.minRadius)},
            {"rotatePerSecond", O, value(c.rotatePerSecond)},
            {"rotatePerSecondVariance", O, value(c.rotatePerSecondVariance)},
            {"startParticleSize", R, value(c.startSize)},
            {"startParticleSizeVariance", R, value(c.startSizeVariance)},
            {"finishParticleSize", R, value(c.finishSize)},
            {"finishParticleSizeVariance", R, value(c.finishSizeVariance)},
            {"rotationStart", O, value(c.rotationStart)},
            {"rotationStartVariance", O, value(c.rotationStartVariance)},
            {"rotationEnd", O, value(c.rotationEnd)},
            {"rotationEndVariance", O, value(c.rotationEndVariance)},
            {"startColor", R, color(c.startColor)},
            {"startColorVariance", R, color(c.startColorVariance)},
            {"finishColor", R, color(c.finishColor)},
            {"finishColorVariance", R, color(c.finishColorVariance)},
            {"blendFuncSource", R, value(n.blendSource)},
            {"blendFuncDestination", R, value(n.blendDestination)},
        };
    }

    // Editors differ in the case of some names ("FinishParticleSizeVariance",
    // "particleLifeSpanVariance"), so names match without regard to case.
    static pugi::xml_node child(const pugi::xml_node& root, const char* name) {
        // The first match wins, so a repeated element further down is ignored. Comments and text
        // between the elements are passed over by the type test.
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
            if (node.type() == pugi::node_element && strcasecmp(node.name(), name) == 0) return node;
        }
        return {};
    }

    void readElement(const pugi::xml_node& root, const Element& element) const {
        const pugi::xml_node node = child(root, element.name);
        if (!node) {
            // An absent optional element keeps its default silently.
            if (element.need == Need::Required) error(std::string("<") + element.name + "> is missing; its default is used");
            return;
        }
        for (const Field& field : element.fields) {
            const std::string where = std::string("<") + element.name + "> " + field.attribute;
            const pugi::xml_attribute attribute = node.attribute(field.attribute);
            // Logged even within an optional element, and each attribute stands alone: a
            // sourcePosition with just x sets x and keeps the default y.
            if (!attribute) {
                error(where + " is missing; its default is used");
                continue;
            }
            const std::optional<double> number = parseNumber(attribute.value());
            if (!number || !std::isfinite(*number) || std::fabs(*number) > field.limit) {
                error(where + " '" + attribute.value() + "' is not a usable number; its default is used");
                continue;
            }
            *field.target = *number;
        }
    }

    // Runs after all elements are read, since it checks and converts what they left in the Numbers
    // and in _config.
    void apply(const Numbers& n) {
        // Compared as doubles before the cast, so 0.5 is refused instead of being truncated to 0.
        // The refused case needs no assignment, as _config still holds Gravity.
        if (n.emitterType == 0 || n.emitterType == 1) {
            _config.emitterType = static_cast<ParticleConfig::EmitterType>(static_cast<int>(n.emitterType));
        } else {
            error("emitterType must be 0 (gravity) or 1 (radial); a gravity emitter is used");
        }
        applyMaxParticles(n.maxParticles);
        // ParticleSystem divides by the life span to get its emission rate, so zero and negative
        // values are replaced here.
        if (!(_config.lifeSpan > 0)) {
            error("particleLifeSpan must be above 0; 1 s is used");
            _config.lifeSpan = 1;
        }
        // The casts drop a fraction, and they cannot overflow an int because readElement() let
        // nothing beyond MAX_MAGNITUDE through.
        _config.blendSource = static_cast<int>(n.blendSource);
        _config.blendDestination = static_cast<int>(n.blendDestination);
    }

    void applyMaxParticles(double count) {
        if (count < 0) {
            error("maxParticles is negative; no particles are emitted");
            count = 0;
        } else if (count > static_cast<double>(ParticleConfig::MAX_PARTICLES_CAP)) {
            error("maxParticles is above the cap; " + std::to_string(ParticleConfig::MAX_PARTICLES_CAP) + " are used");
            count = static_cast<double>(ParticleConfig::MAX_PARTICLES_CAP);
        }
        // Rounded after the clamping, so the value is between 0 and 4096 and fits the integer
        // types. A count of 2.5 becomes 3.
        _config.maxParticles = static_cast<size_t>(std::lround(count));
    }

    ParticleConfig _config;
    // Held by reference, as is the log; both belong to the caller of the static functions and
    // outlive the Reader, which exists just for that call.
    const std::string& _name;
    const ParticleConfigReader::Log& _log;
};

}  // namespace

ParticleConfig ParticleConfigReader::read(const pugi::xml_node& document, const std::string& name, const Log& log) {
    return Reader(name, log).read(document);
}

ParticleConfig ParticleConfigReader::readText(std::string_view text, const std::string& name, const Log& log) {
    pugi::xml_document document;
    // The document is local, which is enough because the returned config holds plain values and
    // nothing that points into the XML.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        Reader(name, log).error(std::string("it is no XML document (") + parsed.description() +
                                "); the default emitter is used");
        return ParticleConfig{};
    }
    return read(document, name, log);
}

}  // namespace quintavo::platform
