#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Scheduler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace platform::display {
class Juggler;
class Texture;
}  // namespace platform::display
namespace platform::particles {
class ParticleSystem;
}

namespace vuvizodizav::slots::intern::view::menu::button {

// A level meter's bar: a fill shown through a clip that grows with the experience. Its name
// is the level type it follows ("gameLevels" or "userLevels").
class ProgressBar : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    static constexpr const char* LEVEL_INTRO = "L ";
    static constexpr double DEFAULT_PARTICLE_DENSITY = 50;

    ProgressBar();
    ~ProgressBar() override;

    void init(std::shared_ptr<platform::display::Image> background,
              std::shared_ptr<platform::display::Image> fill);
    // The sparks thrown from the fill's edge while it moves, advanced by the given frame clock
    // from now on. Throws on a broken description.
    void initParticle(std::string_view description,
                      std::shared_ptr<platform::display::Texture> texture,
                      const std::shared_ptr<platform::display::Juggler>& clock);
    // Fades the caption out first unless it is already out, then animates.
    void hideTextThenUpdateProgressBar(double level, double experience, double perLevel);
    void updateProgressBarClipRect();
    void setProgressText(const std::string& text);

    platform::signals::Signal<>& initialised() { return initialised_; }
    const std::shared_ptr<platform::display::Image>& progressBar() const { return fill_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<platform::display::TextField>& caption() const { return caption_; }
    double level() const { return std::isnan(level_) ? 0 : level_; }
    double experience() const { return experience_; }
    double experiencePerLevel() const { return perLevel_; }
    double clipWidth() const { return clipWidth_; }
    void setClipWidth(double w);
    double particleDensity() const { return density_; }
    const std::shared_ptr<platform::particles::ParticleSystem>& emitter() const { return emitter_; }
    // Whole pixels of the fill for an experience.
    double fillWidthFor(double experience) const;

  private:
    void update(double level, double experience, double perLevel);
    void animateTo(double experience);
    void animateToMax();
    void animateToMin();
    void endStep();
    void startSparks();
    void captionTick();
    void startCaptionTimer();
    void stopCaptionTimer();

    std::shared_ptr<platform::display::Image> background_, fill_;
    std::shared_ptr<platform::display::Sprite> fillContainer_;
    std::shared_ptr<platform::display::TextField> caption_;
    double clipX_ = 2, clipWidth_ = 0, clipHeight_ = 0;
    double level_ = std::numeric_limits<double>::quiet_NaN();
    double experience_ = 0, previousExperience_ = 0;
    double perLevel_ = 0, previousPerLevel_ = 0;
    double density_ = 0;
    bool captionShown_ = false;
    platform::core::TimerId captionTimer_ = 0;
    std::shared_ptr<platform::particles::ParticleSystem> emitter_;
    std::weak_ptr<platform::display::Juggler> clock_;
    platform::signals::Signal<> initialised_;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
