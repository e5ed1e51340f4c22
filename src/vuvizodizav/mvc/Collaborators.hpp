#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundTransform.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace platform::audio {
class Sound;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display
namespace vuvizodizav {
class IHistory;
class ISet3D;
}  // namespace vuvizodizav
namespace vuvizodizav::utils {
class Animation;
}
namespace vuvizodizav::utils::mapping {
class IMappingManager;
}

// The framework pieces the model and the controllers call into (sound player, animations,
// game root, element UI, colour maps), in one place.
namespace vuvizodizav::mvc::collaborators {

std::string animationName(const utils::Animation& animation);
// A frame animation over the given frame addresses; dispatches "Load Asset COMPLETE" on itself
// once its frames are in.
std::shared_ptr<utils::Animation> makeAnimation(const std::string& name,
                                                const std::vector<std::string>& addresses);
platform::core::EventDispatcher& dispatcherOf(utils::Animation& animation);

void destroySet3D(ISet3D& set);
std::shared_ptr<utils::mapping::IMappingManager> makeMappingManager();

// Dispatches a type-only element-UI event ("repeat", "update buttons", "update focus").
void dispatchGuiEvent(platform::core::EventDispatcher& target, const char* type);

void playSound(const std::string& key, const std::shared_ptr<platform::audio::Sound>& sound,
               int loops, std::optional<platform::audio::SoundTransform> transform);
void stopSound(const std::string& key);
void stopAllSounds();

// destroyGame of a game root; false when the container is none.
bool destroyGame(platform::display::DisplayObjectContainer& client);

std::shared_ptr<platform::display::DisplayObject> makeExitButton(const std::string& name,
                                                                 const std::string& label);
std::shared_ptr<platform::display::DisplayObject> makeMenu(const std::string& name);
std::shared_ptr<platform::display::DisplayObject> makeGameSettingsAndInfoBar();

void historyUndo(IHistory& history);
void historyRedo(IHistory& history);

std::string zeroFill(long long number, int digits);

}  // namespace vuvizodizav::mvc::collaborators
