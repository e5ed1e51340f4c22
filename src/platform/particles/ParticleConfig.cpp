#include "platform/particles/ParticleConfig.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/core/Xml.hpp"

namespace platform::particles {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw core::ArgumentError("particle description: " + what);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A finite decimal number, surrounding blanks allowed; anything else is an error naming the
// element and attribute.
double number(pugi::xml_node element, const char* attribute) {
    pugi::xml_attribute a = element.attribute(attribute);
    std::string where = std::string(element.name()) + " " + attribute;
    if (!a)
        fail(std::string(element.name()) + ": no " + attribute + " attribute");
    std::string_view text = a.value();
    while (!text.empty() && std::strchr(" \t\r\n", text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    bool whole = !text.empty() && end == text.data() + text.size();
    if (whole && ec == std::errc::result_out_of_range)
        fail(where + " \"" + a.value() + "\" is out of range");
    if (!whole || ec != std::errc())
        fail(where + " \"" + a.value() + "\" is not a number");
    if (!std::isfinite(v))
        fail(where + " \"" + a.value() + "\" is not a finite number");
    return v;
}

float toFloat(double v, const std::string& where) {
    if (std::fabs(v) > 3.0e38)
        fail(where + " is out of range");
    return float(v);
}

bool isBlendFactor(int f) {
    // ZERO, ONE, and SRC_COLOR .. SRC_ALPHA_SATURATE.
    return f == 0 || f == 1 || (f >= 0x300 && f <= 0x308);
}

struct Field {
    const char* name;
    void (*apply)(ParticleConfig&, pugi::xml_node);
};

// Most elements carry one float into one member.
template <float ParticleConfig::*M>
void value(ParticleConfig& c, pugi::xml_node e) {
    c.*M = toFloat(number(e, "value"), e.name());
}

template <float ParticleConfig::*X, float ParticleConfig::*Y>
void point(ParticleConfig& c, pugi::xml_node e) {
    c.*X = toFloat(number(e, "x"), std::string(e.name()) + " x");
    c.*Y = toFloat(number(e, "y"), std::string(e.name()) + " y");
}

template <ParticleColor ParticleConfig::*M>
void color(ParticleConfig& c, pugi::xml_node e) {
    ParticleColor& col = c.*M;
    col.red = toFloat(number(e, "red"), std::string(e.name()) + " red");
    col.green = toFloat(number(e, "green"), std::string(e.name()) + " green");
    col.blue = toFloat(number(e, "blue"), std::string(e.name()) + " blue");
    col.alpha = toFloat(number(e, "alpha"), std::string(e.name()) + " alpha");
}

void emitterType(ParticleConfig& c, pugi::xml_node e) {
    double v = number(e, "value");
    if (v == 0) {
        c.emitterType = EmitterType::Gravity;
    } else if (v == 1) {
        c.emitterType = EmitterType::Radial;
    } else {
        fail(std::string(e.name()) + " " + e.attribute("value").value() +
             " is neither 0 (gravity) nor 1 (radial)");
    }
}

void readMaxParticles(ParticleConfig& c, pugi::xml_node e) {
    double v = number(e, "value");
    if (v < 0)
        fail(std::string(e.name()) + " must not be negative");
    c.maxParticles = int(std::min(std::floor(v), double(ParticleConfig::MAX_PARTICLES_LIMIT)));
}

void duration(ParticleConfig& c, pugi::xml_node e) {
    c.duration = number(e, "value");
}

void readLifespan(ParticleConfig& c, pugi::xml_node e) {
    double v = number(e, "value");
    if (!(v > 0))
        fail(std::string(e.name()) + " must be greater than 0");
    c.lifespan = toFloat(v, e.name());
}

template <int ParticleConfig::*M>
void blend(ParticleConfig& c, pugi::xml_node e) {
    double v = number(e, "value");
    if (v != std::floor(v) || !isBlendFactor(int(std::clamp(v, -1.0, 65536.0))))
        fail(std::string(e.name()) + " " + e.attribute("value").value() + " is not a blend factor");
    c.*M = int(v);
}

void texture(ParticleConfig& c, pugi::xml_node e) {
    c.textureName = e.attribute("name").value();
}

using C = ParticleConfig;
// Both spellings of the lifespan variance and of the finish size variance are in use.
const Field kFields[] = {
    {"texture", texture},
    {"emitterType", emitterType},
    {"maxParticles", readMaxParticles},
    {"duration", duration},
    {"sourcePosition", point<&C::sourceX, &C::sourceY>},
    {"sourcePositionVariance", point<&C::sourceVarianceX, &C::sourceVarianceY>},
    {"particleLifeSpan", readLifespan},
    {"particleLifeSpanVariance", value<&C::lifespanVariance>},
    {"angle", value<&C::emitAngle>},
    {"angleVariance", value<&C::emitAngleVariance>},
    {"speed", value<&C::speed>},
    {"speedVariance", value<&C::speedVariance>},
    {"gravity", point<&C::gravityX, &C::gravityY>},
    {"radialAcceleration", value<&C::radialAcceleration>},
    {"radialAccelVariance", value<&C::radialAccelerationVariance>},
    {"tangentialAcceleration", value<&C::tangentialAcceleration>},
    {"tangentialAccelVariance", value<&C::tangentialAccelerationVariance>},
    {"maxRadius", value<&C::maxRadius>},
    {"maxRadiusVariance", value<&C::maxRadiusVariance>},
    {"minRadius", value<&C::minRadius>},
    {"minRadiusVariance", value<&C::minRadiusVariance>},
    {"rotatePerSecond", value<&C::rotatePerSecond>},
    {"rotatePerSecondVariance", value<&C::rotatePerSecondVariance>},
    {"startParticleSize", value<&C::startSize>},
    {"startParticleSizeVariance", value<&C::startSizeVariance>},
    {"finishParticleSize", value<&C::endSize>},
    {"finishParticleSizeVariance", value<&C::endSizeVariance>},
    {"rotationStart", value<&C::startRotation>},
    {"rotationStartVariance", value<&C::startRotationVariance>},
    {"rotationEnd", value<&C::endRotation>},
    {"rotationEndVariance", value<&C::endRotationVariance>},
    {"startColor", color<&C::startColor>},
    {"startColorVariance", color<&C::startColorVariance>},
    {"finishColor", color<&C::endColor>},
    {"finishColorVariance", color<&C::endColorVariance>},
    {"blendFuncSource", blend<&C::blendSource>},
    {"blendFuncDestination", blend<&C::blendDestination>},
};

const Field* fieldFor(std::string_view name) {
    for (const auto& f : kFields) {
        if (sameName(f.name, name))
            return &f;
    }
    return nullptr;
}

}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml) {
    auto parsed = core::Xml::parse(xml);
    if (!parsed)
        fail("not well-formed XML (" + parsed.error + ")");
    pugi::xml_node root = parsed.document->document_element();
    if (std::string_view(root.name()) != "particleEmitterConfig")
        fail(std::string("root element is \"") + root.name() +
             "\", expected \"particleEmitterConfig\"");

    ParticleConfig config;
    bool seenMax = false, seenLifespan = false;
    // The first of repeated elements counts, as a reader looking the name up would see it.
    std::vector<const Field*> seen;
    for (pugi::xml_node e : root.children()) {
        if (e.type() != pugi::node_element)
            continue;
        const Field* f = fieldFor(e.name());
        if (!f || std::find(seen.begin(), seen.end(), f) != seen.end())
            continue;
        seen.push_back(f);
        f->apply(config, e);
        if (f->apply == readMaxParticles)
            seenMax = true;
        if (f->apply == readLifespan)
            seenLifespan = true;
    }
    if (!seenMax)
        fail("maxParticles is missing");
    if (!seenLifespan)
        fail("particleLifeSpan is missing");
    return config;
}

}  // namespace platform::particles
