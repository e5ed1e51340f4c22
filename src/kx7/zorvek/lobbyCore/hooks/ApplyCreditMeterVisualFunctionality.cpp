/*
 * Gives the header button its three background parts, font, credits icon, margin and font size,
 * then scales it once from the stage height.
 */
#include "kx7/zorvek/lobbyCore/hooks/ApplyCreditMeterVisualFunctionality.hpp"

#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::hooks {

void ApplyCreditMeterVisualFunctionality::hook() {
    mButton->initButton(mAssets->getTexture("HomeButtonLeft.png"),
                        mAssets->getTexture("HomeButtonCenter.png"),
                        mAssets->getTexture("HomeButtonRight.png"), "OpenSans-Regular", true,
                        mAssets->getTexture("creditsButton.png"), kMargin, kFontSize);
    if (const auto* stage = mButton->stage()) {
        // A stage 640 high gives 0.5 * 640 / 320 = 1.
        mButton->setScale(float(0.5 * stage->stageHeight() / 320));
    }
}

}  // namespace kx7::zorvek::lobbyCore::hooks
