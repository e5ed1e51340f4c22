/*
 * Keeps each flag for its getter and hands SDL the opposite sense, because both hints name what is
 * to be prevented: keeping awake sets the allow-screensaver hint to "0".
 */
#include "platform/native/DesktopExecutionModes.hpp"

#include <SDL2/SDL.h>

namespace platform::native {

void DesktopExecutionModes::setKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepAwake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopExecutionModes::setRunInBackground(bool run) {
    runInBackground_ = run;
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, run ? "0" : "1");
}

}  // namespace platform::native
