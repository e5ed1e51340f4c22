/*
 * Forwards calls from the model and the controllers to the concrete framework classes: animations,
 * sounds, game roots, element UI and history. The header only forward-declares most of those
 * types, so callers can use them through these functions without including their definitions,
 * which are needed here alone. Apart from destroyGame's type check and the build switch for the
 * info bar, the functions hold no logic and keep no state.
 */
#include "vuvizodizav/mvc/Collaborators.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/IGameElement.hpp"
#include "vuvizodizav/IHistory.hpp"
#include "vuvizodizav/ISet3D.hpp"
#include "vuvizodizav/game/events/GUIEvent.hpp"
#include "vuvizodizav/sound/SoundManager.hpp"
#include "vuvizodizav/ui/ExitButton.hpp"
#include "vuvizodizav/ui/Menu.hpp"
#include "vuvizodizav/utils/Animation.hpp"
#include "vuvizodizav/utils/Functions.hpp"
#include "vuvizodizav/utils/mapping/GroupMappingManager.hpp"

// The info bar is the one element the factory makes that may not be in the build yet.
#if __has_include("vuvizodizav/ui/GameSettingsAndInfoBar.hpp")
#include "vuvizodizav/ui/GameSettingsAndInfoBar.hpp"
// Defined only when the header was found, so the factory below compiles in both kinds of build.
#define VZ_HAS_INFO_BAR 1
#endif

namespace vuvizodizav::mvc::collaborators {

std::string animationName(const utils::Animation& animation) {
    return animation.animationName();
}

std::shared_ptr<utils::Animation> makeAnimation(const std::string& name,
                                                const std::vector<std::string>& addresses) {
    return std::make_shared<utils::Animation>(name, addresses);
}

// The conversion to the base class needs the full definition of Animation; callers that know only
// its name use this to add listeners.
platform::core::EventDispatcher& dispatcherOf(utils::Animation& animation) {
    return animation;
}

// Takes a reference, so a caller holding a pointer must rule out null first.
void destroySet3D(ISet3D& set) {
    set.destroy();
}

std::shared_ptr<utils::mapping::IMappingManager> makeMappingManager() {
    return std::make_shared<utils::mapping::GroupMappingManager>();
}

void dispatchGuiEvent(platform::core::EventDispatcher& target, const char* type) {
    // The event lives on the stack for this one dispatch; a listener must not keep a reference to
    // it.
    game::events::GUIEvent event(type);
    target.dispatchEvent(event);
}

void playSound(const std::string& key, const std::shared_ptr<platform::audio::Sound>& sound,
               int loops, std::optional<platform::audio::SoundTransform> transform) {
    sound::SoundManager::play(key, sound, 0, loops, transform);
}

void stopSound(const std::string& key) {
    sound::SoundManager::stop(key);
}

void stopAllSounds() {
    sound::SoundManager::destroy();
}

bool destroyGame(platform::display::DisplayObjectContainer& client) {
    // A cross-cast: the container type and IGameElement need not be related, it is the object's
    // actual class that must derive from both. True tells only that the container was a game root
    // and its destroyGame was called.
    auto* root = dynamic_cast<IGameElement*>(&client);
    if (!root)
        return false;
    root->destroyGame();
    return true;
}

std::shared_ptr<platform::display::DisplayObject> makeExitButton(const std::string& name,
                                                                 const std::string& label) {
    return std::make_shared<ui::ExitButton>(name, label);
}

std::shared_ptr<platform::display::DisplayObject> makeMenu(const std::string& name) {
    return std::make_shared<ui::Menu>(name);
}

// The function exists in every build, so callers always link; without the info bar it throws when
// called and never returns null.
std::shared_ptr<platform::display::DisplayObject> makeGameSettingsAndInfoBar() {
#ifdef VZ_HAS_INFO_BAR
    return std::make_shared<ui::GameSettingsAndInfoBar>();
#else
    throw platform::core::IllegalOperationError(
        "GameSettingsAndInfoBar is not available in this build");
#endif
}

void historyUndo(IHistory& history) {
    history.undo();
}

void historyRedo(IHistory& history) {
    history.redo();
}

std::string zeroFill(long long number, int digits) {
    return utils::zeroFill(number, digits);
}

}  // namespace vuvizodizav::mvc::collaborators
