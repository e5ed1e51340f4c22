#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/DisplayObject.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore {

// What the lobby sees of the application root.
class ILobbyCore {
  public:
    virtual ~ILobbyCore() = default;

    virtual bool stage3DStopped() const = 0;
    virtual void stopStage3D() = 0;
    // Puts a native display object (the running slot game) on top of the root.
    virtual std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) = 0;
    // The root's native children from begin to end (-1: the last).
    virtual void removeChildren(int begin = 0, int end = -1) = 0;
    virtual void startStage3D() = 0;
    virtual void removeSplash() = 0;
    virtual platform::signals::Signal<>& onAnimationFinished() = 0;
    virtual platform::signals::Signal<>& onBackFromOutside() = 0;
    virtual void disableBackgroundModeHandlers() = 0;
    virtual void initBackgroundModeHandlers() = 0;
    virtual double scaleFactor() const = 0;
    virtual void setAttempt(int attempt) = 0;
    virtual platform::signals::Signal<>& scaleFactorReady() = 0;
    virtual platform::signals::Signal<std::vector<std::string>>& onAppInvoked() = 0;
    // {scale, width, height}.
    virtual const nlohmann::json& initObject() const = 0;
    virtual void setStatusInfoText(const std::string& word) = 0;
    virtual void setAssetsStatusInfoText(const std::string& text) = 0;
    virtual void addGameAssetsTimeOut() = 0;
    virtual void removeGameAssetsTimeOut() = 0;
    virtual void tweenLoadingImageToHide() = 0;
    virtual void removeNetworkStatusInfo() = 0;
    virtual void updateAssetsProgressTextField(int percent) = 0;
    virtual int attempt() const = 0;
};

}  // namespace kx7::zorvek::lobbyCore
