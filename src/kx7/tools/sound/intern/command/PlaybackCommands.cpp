/*
 * Answers signals by playing sounds, stopping them or applying a new volume. The trigger name, and
 * for sounds the optional KorvaVO, selects entries in the sound model; the stops those entries
 * list go out through the model's stop signal, and the channel of a started clip is handed back to
 * the model under its sound id.
 */
#include "kx7/tools/sound/intern/command/PlaybackCommands.hpp"

#include <algorithm>

#include "kx7/tools/sound/intern/model/SoundModel.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::tools::sound::intern::command {

namespace {

std::shared_ptr<model::SoundModel> publishedModel(platform::inject::Injector& in) {
    // Gone once its manager was destroyed: the signal then plays nothing.
    return in.satisfies<model::SoundModel>() ? in.getInstance<model::SoundModel>() : nullptr;
}

std::string trigger(platform::inject::Injector& in) {
    auto name = in.getInstance<std::string>("trigger");
    return name ? *name : std::string();
}

bool lists(const api::VO::SoundVO& entry, const std::string& id) {
    const auto& mutes = entry.mutesVector();
    return mutes && std::find(mutes->begin(), mutes->end(), id) != mutes->end();
}

}  // namespace

PlaySoundCommand::PlaySoundCommand(platform::inject::Injector& in)
    : model_(publishedModel(in)),
      logger_(in.getInstance<platform::inject::Logger>()),
      trigger_(trigger(in)) {
    // A dispatch without a KorvaVO asks for the bare sound.
    try {
        korva_ = in.getInstance<api::VO::KorvaVO>();
    } catch (const platform::inject::InjectionError&) {
        korva_ = nullptr;
    }
}

void PlaySoundCommand::execute() {
    if (!model_)
        return;
    const std::string& t = trigger_;
    std::shared_ptr<api::VO::SoundVO> entry;
    // The lookup key is the trigger with the rhythm appended: trigger "Spin" and rhythm "Fast"
    // look up "SpinFast". Without a rhythm the beat is ignored too.
    if (!korva_ || korva_->rhythm().empty()) {
        entry = model_->getSoundBySignalClassName(t);
    } else if (korva_->beat().empty()) {
        entry = model_->getSoundBySignalClassName(t + korva_->rhythm());
    } else {
        auto byRhythm = model_->getSoundBySignalClassName(t + korva_->rhythm());
        std::shared_ptr<api::VO::SoundVO> byBeat;
        int hits = 0;
        const std::string& beat = korva_->beat();
        if (beat.size() == 1) {
            byBeat = model_->getSoundBySignalClassName(t + beat);
            hits = byBeat ? 1 : 0;
        } else {
            std::size_t start = 0;
            // For the beat "3,7" the trigger plus "3" and the trigger plus "7" are looked up; when
            // both exist, the later one is kept.
            while (start <= beat.size()) {
                const std::size_t comma = std::min(beat.find(',', start), beat.size());
                if (auto found =
                        model_->getSoundBySignalClassName(t + beat.substr(start, comma - start))) {
                    ++hits;
                    byBeat = found;
                }
                start = comma + 1;
            }
        }
        // A symbol's sound goes before the rhythm's, unless the rhythm's entry lists that sound
        // among those it stops; then the rhythm's entry plays. Without a hit the rhythm's entry is
        // left, which may be null.
        if (hits == 0)
            entry = byRhythm;
        else
            entry = byRhythm && lists(*byRhythm, byBeat->id()) ? byRhythm : byBeat;
    }
    if (!entry)
        return;
    // Checked before the stops are sent, so an inactive sound does not silence others either.
    if (!model_->activeSounds().contains(entry->id())) {
        logger_->debug("Trying to play inactive sound" + entry->id());
        return;
    }
    // The requests go out before the new clip starts, so "self" is aimed at earlier channels of
    // this sound and not at the one about to play.
    if (const auto& mutes = entry->mutesVector()) {
        for (const std::string& listed : *mutes) {
            const std::string& id = listed == "self" ? entry->id() : listed;
            model_->stopPlayingSoundsSignal().dispatch(id);
            logger_->debug("Sound To Mute:" + id + " by signal: " + t);
        }
    }
    platform::audio::SoundTransform transform = model_->soundTransform();
    // An entry with its own transform keeps the rest of it but takes the manager's volume: 0.8 on
    // the entry and 0.5 on the manager plays at 0.5.
    if (entry->transform()) {
        entry->setTransformVolume(model_->soundTransform().volume);
        transform = *entry->transform();
    }
    auto clip = entry->getRandomSound();
    auto channel = clip ? clip->play(entry->startTime(), entry->loops(), transform) : nullptr;
    // An entry without clips ends here as well, after its stops have been sent.
    if (!channel) {
        logger_->debug("SoundChannel was null for " + entry->id());
        return;
    }
    logger_->debug("Sound " + entry->id() + "Played" +
                   "Volume: " + std::to_string(transform.volume));
    model_->addPlayingSound(std::make_shared<api::VO::PlayingSoundVO>(channel, entry->id()));
}

MuteSoundCommand::MuteSoundCommand(platform::inject::Injector& in)
    : model_(publishedModel(in)),
      logger_(in.getInstance<platform::inject::Logger>()),
      trigger_(trigger(in)) {}

void MuteSoundCommand::execute() {
    if (!model_)
        return;
    const auto* bound = model_->getMutesBySignalClassName(trigger_);
    if (!bound || bound->empty()) {
        logger_->debug("missing MuteVO for: " + trigger_);
        return;
    }
    // Copied: a stop may end this dispatch's host.
    const auto entries = *bound;
    for (const auto& entry : entries) {
        if (!entry->mutesVector())
            continue;
        for (const std::string& id : *entry->mutesVector()) {
            model_->stopPlayingSoundsSignal().dispatch(id);
            logger_->debug("Sound To Mute:" + id + "by signal: " + trigger_);
        }
    }
}

// Takes the model without first asking whether it is published, so it needs an injector in which
// the model is mapped.
VolumeChangedCommand::VolumeChangedCommand(platform::inject::Injector& in)
    : model_(in.getInstance<model::SoundModel>()) {}

void VolumeChangedCommand::execute() {
    model_->applySoundTransform();
}

}  // namespace kx7::tools::sound::intern::command
