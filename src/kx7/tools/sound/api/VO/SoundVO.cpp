/*
 * Builds the entries for configured sounds and stops from their raw values. Both constructors
 * refuse reserved ids and split the comma list of sounds to stop; a sound entry also gathers clips
 * and draws one on request.
 */
#include "kx7/tools/sound/api/VO/SoundVO.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"

namespace kx7::tools::sound::api::VO {

namespace {

// Both words have a meaning in stop requests: PlaySoundCommand turns a listed "self" into the
// entry's own id, and "all" is a request of its own.
void refuseReserved(const std::string& id) {
    if (id == "self" || id == "all")
        throw platform::core::ArgumentError("you are using reserved word" + id + " for Sound ID" +
                                            "reserved words are 'self' and 'all'");
}

}  // namespace

// Empty parts are dropped but spaces are kept: "a,,b" gives "a" and "b", while "," gives no list
// at all.
std::optional<std::vector<std::string>> splitMutes(const std::optional<std::string>& mutes) {
    if (!mutes || mutes->empty())
        return std::nullopt;
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= mutes->size()) {
        const std::size_t comma = std::min(mutes->find(',', start), mutes->size());
        if (comma > start)
            ids.push_back(mutes->substr(start, comma - start));
        start = comma + 1;
    }
    if (ids.empty())
        return std::nullopt;
    return ids;
}

SoundVO::SoundVO(std::string id, std::string signalClassName, Clip sound,
                 std::optional<std::string> component, std::optional<std::string> mutes,
                 int startTime, int loops, std::optional<platform::audio::SoundTransform> transform)
    : id_(std::move(id)),
      signalClassName_(std::move(signalClassName)),
      startTime_(startTime),
      loops_(loops),
      transform_(transform),
      component_(std::move(component)),
      mutesVector_(splitMutes(mutes)) {
    refuseReserved(id_);
    if (sound)
        sounds_.push_back(std::move(sound));
}

SoundVO& SoundVO::addAdditionalSound(Clip sound) {
    if (sound)
        sounds_.push_back(std::move(sound));
    return *this;
}

Clip SoundVO::getRandomSound() const {
    if (sounds_.empty())
        return nullptr;
    if (sounds_.size() == 1)
        return sounds_.front();
    // For three clips the factor is 2.999, so a draw of 0.5 gives 1.4995 and index 1.
    const auto index =
        static_cast<std::size_t>(platform::core::Random::next() * (double(sounds_.size()) - 0.001));
    return sounds_[std::min(index, sounds_.size() - 1)];
}

MuteVO::MuteVO(std::string id, std::string signalClassName, std::optional<std::string> mutes,
               std::optional<std::string> component)
    : id_(std::move(id)),
      signalClassName_(std::move(signalClassName)),
      component_(std::move(component)) {
    refuseReserved(id_);
    // A missing text is refused, but an empty one passes and leaves the entry without a list,
    // which MuteSoundCommand skips.
    if (!mutes)
        throw platform::core::ArgumentError(
            "the mute parameter passed on the [MuteVO] constructor is null!");
    mutesVector_ = splitMutes(mutes);
}

}  // namespace kx7::tools::sound::api::VO
