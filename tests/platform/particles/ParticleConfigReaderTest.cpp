/*
 * Checks how particle emitter definitions in XML are turned into a ParticleConfig, and what
 * happens to values that cannot be used. The tests start from one complete definition, swap a
 * single line of it for a bad one where needed, and pass the text through read(), which gathers
 * the logged errors beside the config. A bad value costs exactly one error and is replaced, while
 * a text that is no emitter at all costs one error and gives the default emitter. Shipped
 * definitions take the same path and must log nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files/FileIo.hpp"
#include "platform/particles/ParticleConfigReader.hpp"

namespace quintavo::platform {
namespace {

// A complete gravity emitter; `replace` swaps one of its lines for another text.
std::string definition(const std::string& line = {}, const std::string& replacement = {}) {
    std::string text = R"(<particleEmitterConfig>
  <emitterType value="0"/>
  <maxParticles value="30"/>
  <sourcePosition x="5" y="6"/>
  <sourcePositionVariance x="2" y="3"/>
  <particleLifeSpan value="0.5"/>
  <particleLifespanVariance value="0.1"/>
  <angle value="270"/>
  <angleVariance value="10"/>
  <speed value="90"/>
  <speedVariance value="4"/>
  <gravity x="1" y="60"/>
  <radialAcceleration value="2"/>
  <tangentialAcceleration value="3"/>
  <startParticleSize value="16"/>
  <startParticleSizeVariance value="4"/>
  <finishParticleSize value="2"/>
  <FinishParticleSizeVariance value="1"/>
  <startColor red="1" green="0.5" blue="0.25" alpha="1"/>
  <startColorVariance red="0" green="0" blue="0" alpha="0.3"/>
  <finishColor red="0" green="0" blue="1" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>)";
    if (!line.empty()) {
        const size_t at = text.find(line);
        // A plain expectation, since the fatal kind cannot be used in a function that returns a
        // value. It catches a case whose line no longer matches the text letter for letter, which
        // would otherwise test the unchanged definition.
        EXPECT_NE(at, std::string::npos) << line;
        // Only the first match is replaced, and an empty replacement removes the element.
        if (at != std::string::npos) text.replace(at, line.size(), replacement);
    }
    return text;
}

struct Read {
    ParticleConfig config;
    std::vector<std::string> errors;
};

Read read(const std::string& text) {
    Read result;
    // The name given here is what the errors must mention later, and the callback writes into
    // result, which is alive throughout the call.
    result.config = ParticleConfigReader::readText(text, "test", [&](const std::string& line) { result.errors.push_back(line); });
    return result;
}

TEST(ParticleConfigReaderTest, ReadsEveryValueOfACompleteDefinitionWithoutErrors) {
    const Read r = read(definition());
    // front() is reached only when the expectation fails, so the list is not empty then.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    const ParticleConfig& c = r.config;
    EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Gravity);
    EXPECT_EQ(c.maxParticles, 30u);
    EXPECT_DOUBLE_EQ(c.sourceX, 5);
    EXPECT_DOUBLE_EQ(c.sourceVarianceY, 3);
    EXPECT_DOUBLE_EQ(c.lifeSpan, 0.5);
    EXPECT_DOUBLE_EQ(c.lifeSpanVariance, 0.1);
    EXPECT_DOUBLE_EQ(c.angle, 270);
    EXPECT_DOUBLE_EQ(c.speed, 90);
    EXPECT_DOUBLE_EQ(c.gravityX, 1);
    EXPECT_DOUBLE_EQ(c.gravityY, 60);
    EXPECT_DOUBLE_EQ(c.radialAcceleration, 2);
    EXPECT_DOUBLE_EQ(c.tangentialAcceleration, 3);
    EXPECT_DOUBLE_EQ(c.startSize, 16);
    EXPECT_DOUBLE_EQ(c.finishSizeVariance, 1);  // the capitalised name of the common format
    EXPECT_DOUBLE_EQ(c.startColor.green, 0.5);
    EXPECT_DOUBLE_EQ(c.startColorVariance.alpha, 0.3);
    EXPECT_DOUBLE_EQ(c.finishColor.blue, 1);
    EXPECT_DOUBLE_EQ(c.finishColor.alpha, 0);
    EXPECT_TRUE(c.isAdditive());
    EXPECT_LT(c.duration, 0);  // absent: emits without end
}

TEST(ParticleConfigReaderTest, ReadsTheShippedDefinitionsCleanly) {
    for (const char* name : {"particleMissileTail", "particleMissileDying"}) {
        const auto text = FileIo::readText(std::string(QUINTAVO_ASSETS_DIR) + "/particle/" + name + ".pex");
        // Must be fatal, as the next step reads the optional's content.
        ASSERT_TRUE(text.has_value()) << name;
        const Read r = read(*text);
        EXPECT_TRUE(r.errors.empty()) << name << ": " << r.errors.front();
        EXPECT_GT(r.config.maxParticles, 0u) << name;
        EXPECT_TRUE(r.config.isAdditive()) << name;
    }
}

TEST(ParticleConfigReaderTest, BadValuesAreLoggedAndReplacedByABoundedDefault) {
    struct Case {
        const char* what;
        std::string line;
        std::string replacement;
        // A part of the one error expected, not its full text.
        std::string logged;
        std::function<void(const ParticleConfig&)> check;
    };
    // The replacements differ by value: a missing speed becomes 0, a missing count or an unusable
    // size 1, a negative count 0, and a count above the cap becomes the cap. Fallback is per
    // attribute, so with x="nan" gravityX becomes 0 while gravityY keeps its 60. 1e400 overflows a
    // double, whereas 1e9 fits in one and is still refused as a size.
    const std::vector<Case> cases = {
        {"missing attribute", R"(<speed value="90"/>)", "<speed/>", "<speed> value is missing",
         [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.speed, 0); }},
        {"missing element", R"(<maxParticles value="30"/>)", "", "<maxParticles> is missing",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 1u); }},
        {"word", R"(<angle value="270"/>)", R"(<angle value="up"/>)", "'up' is not a usable number",
         [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.angle, 0); }},
        {"trailing unit", R"(<startParticleSize value="16"/>)", R"(<startParticleSize value="16px"/>)",
         "'16px' is not a usable number", [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.startSize, 1); }},
        {"not a number", R"(<gravity x="1" y="60"/>)", R"(<gravity x="nan" y="60"/>)", "'nan' is not a usable",
         [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.gravityX, 0); EXPECT_DOUBLE_EQ(c.gravityY, 60); }},
        {"infinite", R"(<speed value="90"/>)", R"(<speed value="1e400"/>)", "'1e400' is not a usable",
         [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.speed, 0); }},
        {"far too large", R"(<startParticleSize value="16"/>)", R"(<startParticleSize value="1e9"/>)",
         "'1e9' is not a usable", [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.startSize, 1); }},
        {"huge count", R"(<maxParticles value="30"/>)", R"(<maxParticles value="2000000000"/>)", "above the cap",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, ParticleConfig::MAX_PARTICLES_CAP); }},
        {"negative count", R"(<maxParticles value="30"/>)", R"(<maxParticles value="-4"/>)", "negative",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 0u); }},
        {"no life span", R"(<particleLifeSpan value="0.5"/>)", R"(<particleLifeSpan value="0"/>)",
         "must be above 0", [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.lifeSpan, 1); }},
        {"unknown emitter", R"(<emitterType value="0"/>)", R"(<emitterType value="7"/>)", "must be 0",
         [](const ParticleConfig& c) { EXPECT_EQ(c.emitterType, ParticleConfig::EmitterType::Gravity); }},
        {"colour channel", R"(<startColor red="1" green="0.5" blue="0.25" alpha="1"/>)",
         R"(<startColor red="1" green="" blue="0.25" alpha="1"/>)", "<startColor> green",
         [](const ParticleConfig& c) { EXPECT_DOUBLE_EQ(c.startColor.green, 1); EXPECT_DOUBLE_EQ(c.startColor.blue, 0.25); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(definition(c.line, c.replacement));
        // Fatal because the next lines index errors[0]; it ends the whole test, so later cases are
        // not run after a failure here.
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_NE(r.errors[0].find(c.logged), std::string::npos) << r.errors[0];
        EXPECT_NE(r.errors[0].find("'test'"), std::string::npos) << r.errors[0];
        c.check(r.config);
    }
}

TEST(ParticleConfigReaderTest, TextThatIsNoEmitterGivesTheDefaultEmitter) {
    // In turn: XML cut off inside a tag, well-formed XML with another root, no text, and bytes
    // that are not text. The explicit length 3 is needed for the last, as a string built from the
    // literal alone would end at its leading zero byte and repeat the empty case.
    for (const std::string& text : {std::string("<particleEmitterConfig><maxParticles"), std::string("<TextureAtlas/>"),
                                   std::string(""), std::string("\0\xff<", 3)}) {
        const Read r = read(text);
        ASSERT_EQ(r.errors.size(), 1u) << text;
        EXPECT_EQ(r.config.maxParticles, 1u);
        EXPECT_FALSE(r.config.isAdditive());
    }
}

}  // namespace
}  // namespace quintavo::platform
