#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

// The level progress bar inside a level button. Its name is the level type it follows
// ("gameLevels" or "userLevels").
class ProgressBar : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    void redraw(double level, double experience, double experiencePerLevel) {
        mLevel = level;
        mExperience = experience;
        mExperiencePerLevel = experiencePerLevel;
    }
    double level() const { return mLevel; }
    double experience() const { return mExperience; }
    double experiencePerLevel() const { return mExperiencePerLevel; }

  private:
    double mLevel = 0;
    double mExperience = 0;
    double mExperiencePerLevel = 0;
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
