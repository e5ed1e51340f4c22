/*
 * Turns a parsed JSON configuration into sound and mute entries and passes each one to a callback.
 * read() walks the two entry sections and leans on small helpers that fetch one optional field and
 * throw an ArgumentError when its JSON type is wrong. Absent and null fields both count as not
 * given, which leaves the choice of defaults to read(). Signal names are completed with the
 * package found in the "components" section.
 */
#include "kx7/tools/sound/intern/config/KorvaConfigReader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Errors.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::tools::sound::intern::config {

namespace {

using Json = nlohmann::ordered_json;
using platform::core::ArgumentError;

// Puts kind and id into the error texts: "sound" and "click" give "the sound entry [click]".
std::string where(const char* kind, const std::string& id) {
    return std::string("the ") + kind + " entry [" + id + "]";
}

// Every shipped value is a text, numbers included; a number is taken as its text.
std::optional<std::string> text(const Json& entry, const char* key, const char* kind,
                                const std::string& id) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return std::nullopt;
    if (it->is_string())
        return it->get<std::string>();
    // Integers become plain digits and other numbers take their JSON form, so 3 gives "3" and 3.0
    // gives "3.0".
    if (it->is_number_integer())
        return std::to_string(it->get<std::int64_t>());
    if (it->is_number())
        return it->dump();
    throw ArgumentError(where(kind, id) + ": \"" + key + "\" is not a text");
}

std::optional<double> number(const Json& entry, const char* key, const char* kind,
                             const std::string& id) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return std::nullopt;
    if (it->is_number())
        return it->get<double>();
    // A text without a leading number counts as 0, not as absent, so the caller's default does not
    // apply: such a "vol" gives volume 0, while a missing "vol" gives 1.
    if (it->is_string())
        return platform::core::leadingNumber(it->get<std::string>()).value_or(0);
    throw ArgumentError(where(kind, id) + ": \"" + key + "\" is not a number");
}

// Whole part, kept inside 32 bits.
int whole(double v) {
    // Casting a double outside the int range is undefined, so NaN and the infinities become 0 and
    // large values are clamped before the cast: 2.9 gives 2, -2.9 gives -2 and 3e9 gives
    // 2147483647.
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

const Json& section(const Json& config, const char* key) {
    // Static because a reference to it is returned; a missing or null section is then walked as an
    // empty one.
    static const Json empty = Json::object();
    auto it = config.find(key);
    if (it == config.end() || it->is_null())
        return empty;
    if (!it->is_object())
        throw ArgumentError(std::string("the sound configuration's \"") + key +
                            "\" is not an object");
    return *it;
}

// The entry's qualified names: under its component's package, or as written for an entry of
// no component.
std::string signalNames(const Json& components, const Json& entry,
                        const std::optional<std::string>& component, const char* kind,
                        const std::string& id) {
    auto onSignal = text(entry, "onSignal", kind, id);
    if (!onSignal)
        throw ArgumentError(where(kind, id) + " has no \"onSignal\"");
    if (!component)
        return *onSignal;
    std::string package;
    auto it = components.find(*component);
    // A component that is not listed, or is listed with something other than a text, is no error;
    // the package just stays empty.
    if (it != components.end() && it->is_string())
        package = it->get<std::string>();
    return KorvaConfigReader::qualifiedNames(package, *onSignal);
}

const Json& entryObject(const Json& value, const char* kind, const std::string& id) {
    if (!value.is_object())
        throw ArgumentError(where(kind, id) + " is not an object");
    return value;
}

}  // namespace

// Splits at commas and puts the package before each part, with a dot between unless the part
// starts with a colon: package "a.b" and "X,:Y" give "a.b.X,a.b:Y". Parts are not trimmed, so a
// space after a comma stays in the name.
std::string KorvaConfigReader::qualifiedNames(const std::string& package,
                                              const std::string& onSignal) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        // After the last comma find() gives npos; min() turns that into the text's length, which
        // also ends the loop.
        const std::size_t comma = std::min(onSignal.find(',', start), onSignal.size());
        const std::string part = onSignal.substr(start, comma - start);
        if (!out.empty() || start > 0)
            out += ",";
        out += part.empty() || part.front() != ':' ? package + "." + part : package + part;
        if (comma >= onSignal.size())
            break;
        start = comma + 1;
    }
    return out;
}

// A "components" section of the wrong type stops the read before any entry is handed over. "mutes"
// is looked up only after the sounds loop, so a wrong type there is reported when the sounds have
// already been delivered.
void KorvaConfigReader::read(const Json& config, const OnSound& onSound, const OnMute& onMute) {
    if (!config.is_object())
        throw ArgumentError("the sound configuration is not a JSON object");
    const Json& components = section(config, "components");
    for (const auto& [id, value] : section(config, "sounds").items()) {
        const Json& entry = entryObject(value, "sound", id);
        auto component = text(entry, "component", "sound", id);
        std::string names = signalNames(components, entry, component, "sound", id);
        std::optional<platform::audio::SoundTransform> transform;
        if (auto it = entry.find("soundTransform"); it != entry.end() && !it->is_null()) {
            if (!it->is_object())
                throw ArgumentError(where("sound", id) + ": \"soundTransform\" is not an object");
            // Each half has its own default, so an object with only "panning" plays at volume 1.
            // Without the object the transform stays unset, which differs from one holding the
            // defaults.
            transform =
                platform::audio::SoundTransform{number(*it, "vol", "sound", id).value_or(1.0),
                                                number(*it, "panning", "sound", id).value_or(0.0)};
        }
        // Negative start times and loop counts become 0 and fractions are cut: -5 gives 0 and 2.7
        // gives 2.
        auto sound = std::make_shared<api::VO::SoundVO>(
            id, std::move(names), nullptr, component, text(entry, "mutes", "sound", id),
            std::max(0, whole(number(entry, "startTime", "sound", id).value_or(0))),
            std::max(0, whole(number(entry, "loops", "sound", id).value_or(0))), transform);
        // Rhythm and beat are set before the hand-over because SoundModel::registerSound() builds
        // its key from them.
        sound->setRhythm(text(entry, "rhythm", "sound", id));
        sound->setBeat(text(entry, "beat", "sound", id));
        onSound(std::move(sound));
    }
    for (const auto& [id, value] : section(config, "mutes").items()) {
        const Json& entry = entryObject(value, "mute", id);
        auto component = text(entry, "component", "mute", id);
        std::string names = signalNames(components, entry, component, "mute", id);
        onMute(std::make_shared<api::VO::MuteVO>(id, std::move(names),
                                                 text(entry, "mutes", "mute", id), component));
    }
}

}  // namespace kx7::tools::sound::intern::config
