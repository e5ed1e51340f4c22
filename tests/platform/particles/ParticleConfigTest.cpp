/*
 * Checks what ParticleConfig::parse() makes of an XML particle description: the values read, the
 * defaults, the spellings it tolerates and the errors it raises. One test reads a sample file
 * found through the ML_ASSETS environment variable. The others build their input inline with
 * description(), adding kRequired where the two mandatory elements are not the point. Input that
 * cannot be used must end in a core::ArgumentError whose text starts with a fixed prefix.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "platform/particles/ParticleConfig.hpp"

namespace platform::particles {
namespace {

std::string description(const std::string& body) {
    return "<particleEmitterConfig>" + body + "</particleEmitterConfig>";
}

// Without either of these parse() fails. Including them lets an error case point at the element it
// adds.
const std::string kRequired = R"(<maxParticles value="10"/><particleLifeSpan value="1"/>)";

TEST(ParticleConfigParse, ReadsTheGeneratedSample) {
    const char* assets = std::getenv("ML_ASSETS");
    // Must stop the test here, since building a std::string from a null pointer is undefined.
    ASSERT_NE(assets, nullptr);
    std::ifstream in(std::string(assets) + "/sample/particle.xml");
    ASSERT_TRUE(in) << "sample particle.xml not generated";
    std::stringstream text;
    text << in.rdbuf();

    ParticleConfig c = ParticleConfig::parse(text.str());
    EXPECT_EQ(c.textureName, "particle.png");
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_EQ(c.maxParticles, 120);
    // Any negative duration will do; the exact value is not fixed.
    EXPECT_LT(c.duration, 0);
    EXPECT_FLOAT_EQ(c.lifespan, 1.2f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.4f);  // spelled "particleLifespanVariance"
    EXPECT_FLOAT_EQ(c.emitAngle, 270);
    EXPECT_FLOAT_EQ(c.emitAngleVariance, 25);
    EXPECT_FLOAT_EQ(c.speed, 180);
    EXPECT_FLOAT_EQ(c.sourceVarianceX, 20);
    EXPECT_FLOAT_EQ(c.gravityY, 300);
    EXPECT_FLOAT_EQ(c.startSize, 24);
    EXPECT_FLOAT_EQ(c.endSizeVariance, 2);  // spelled "FinishParticleSizeVariance"
    EXPECT_FLOAT_EQ(c.startColor.green, 0.85f);
    EXPECT_FLOAT_EQ(c.endColor.alpha, 0);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_FLOAT_EQ(c.maxRadius, 100);
}

TEST(ParticleConfigParse, RadialSettingsNamesWithoutCaseAndUnknownElements) {
    // EMITTERTYPE and maxradius differ from the usual spelling only in case and must still be
    // found. yCoordFlipped is there to show that an element parse() does not know is skipped and
    // not refused.
    ParticleConfig c = ParticleConfig::parse(description(kRequired + R"(
        <EMITTERTYPE value="1"/><maxradius value="80"/><minRadius value="5"/>
        <rotatePerSecond value="-45"/><rotatePerSecondVariance value="10"/>
        <yCoordFlipped value="1"/><angle value=" +12.5 "/><angle value="99"/>)"));
    EXPECT_EQ(c.emitterType, EmitterType::Radial);
    EXPECT_FLOAT_EQ(c.maxRadius, 80);
    EXPECT_FLOAT_EQ(c.minRadius, 5);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, -45);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVariance, 10);
    EXPECT_FLOAT_EQ(c.emitAngle, 12.5f);  // blanks and a plus sign allowed; the first one counts
    // Absent values keep their defaults.
    EXPECT_FLOAT_EQ(c.speed, 0);
    // 0x303 is 771 in decimal, the notation the descriptions use.
    EXPECT_EQ(c.blendDestination, 0x303);
}

TEST(ParticleConfigParse, ClampsAndTruncatesTheParticleCount) {
    struct Case {
        const char* value;
        int expected;
    };
    // A fraction is cut off, not rounded, so 7.9 gives 7. A count above the limit is lowered to it
    // without an error, and 0 is a legal count.
    const Case cases[] = {{"0", 0}, {"7.9", 7}, {"1e9", ParticleConfig::MAX_PARTICLES_LIMIT}};
    for (const auto& tc : cases) {
        auto c =
            ParticleConfig::parse(description(std::string("<maxParticles value=\"") + tc.value +
                                              "\"/><particleLifeSpan value=\"1\"/>"));
        EXPECT_EQ(c.maxParticles, tc.expected) << tc.value;
    }
}

TEST(ParticleConfigParse, MalformedInputGivesAClearError) {
    struct Case {
        std::string xml;
        // A part of the expected text, looked for anywhere in the message.
        std::string message;
    };
    // Some cases rely on the order of the checks. The "ten" case has no particleLifeSpan and the
    // life span of 0 has no maxParticles, yet both must report the bad value, so values are
    // checked before missing elements. The two large speeds fail differently: 1e999 does not fit a
    // double, while 1e300 does but is beyond a float, whose largest value is about 3.4e38.
    const Case cases[] = {
        {"", "not well-formed XML"},
        {"<particleEmitterConfig><maxParticles", "not well-formed XML"},
        {"<emitter/>", "root element is \"emitter\", expected \"particleEmitterConfig\""},
        {description(R"(<particleLifeSpan value="1"/>)"), "maxParticles is missing"},
        {description(R"(<maxParticles value="5"/>)"), "particleLifeSpan is missing"},
        {description(R"(<maxParticles/><particleLifeSpan value="1"/>)"),
         "maxParticles: no value attribute"},
        {description(R"(<maxParticles value="ten"/>)"),
         "maxParticles value \"ten\" is not a number"},
        {description(R"(<maxParticles value="12px"/>)"), "is not a number"},
        {description(R"(<maxParticles value="-3"/>)"), "maxParticles must not be negative"},
        {description(R"(<particleLifeSpan value="0"/>)"),
         "particleLifeSpan must be greater than 0"},
        {description(kRequired + R"(<speed value="nan"/>)"), "speed value \"nan\" is not a finite"},
        {description(kRequired + R"(<speed value="inf"/>)"), "is not a finite number"},
        {description(kRequired + R"(<speed value="1e999"/>)"),
         "speed value \"1e999\" is out of range"},
        {description(kRequired + R"(<speed value="1e300"/>)"), "speed is out of range"},
        {description(kRequired + R"(<gravity x="0"/>)"), "gravity: no y attribute"},
        {description(kRequired + R"(<startColor red="1" green="1" blue="1"/>)"),
         "startColor: no alpha attribute"},
        {description(kRequired + R"(<emitterType value="2"/>)"),
         "emitterType 2 is neither 0 (gravity) nor 1 (radial)"},
        {description(kRequired + R"(<blendFuncSource value="5"/>)"),
         "blendFuncSource 5 is not a blend factor"},
        {description(kRequired + R"(<blendFuncDestination value="771.5"/>)"),
         "is not a blend factor"},
    };
    for (const auto& tc : cases) {
        try {
            ParticleConfig::parse(tc.xml);
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught below and fails the test.
            ADD_FAILURE() << "accepted: " << tc.xml;
        } catch (const core::ArgumentError& e) {
            std::string what = e.what();
            EXPECT_EQ(what.rfind("particle description: ", 0), 0u) << what;
            EXPECT_NE(what.find(tc.message), std::string::npos) << what << "\nfor: " << tc.xml;
        }
    }
}

}  // namespace
}  // namespace platform::particles
