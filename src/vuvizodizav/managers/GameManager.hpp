#pragma once

#include <map>
#include <string>

namespace vuvizodizav {
class IGameElement;
}

namespace vuvizodizav::managers {

// Starts the one game of the process. A game root registers itself with manage; once the root
// is on the stage the manager runs the game's start-up chain and, as soon as the configuration
// is known, loads every asset it lists through the controller. When both are done it completes
// the root's set-up (and resumes a resumed game); when anything failed it tears the game down
// with destroyGame. Everything runs from events; all operations are static.
class GameManager {
  public:
    static constexpr const char* GAME = "Game";
    static constexpr const char* GAME_HISTORY = "GameHistory";

    // Throws IllegalOperationError: use manage.
    GameManager();

    // Registers a game root of type "Game" or "GameHistory". The root is not owned: its
    // destruction must call unmanage. Throws IllegalOperationError "Game is already
    // registered." while another root is registered, ArgumentError for a root that is no
    // display object or an unknown type.
    static void manage(IGameElement& element, const std::string& type);
    // Forgets the registered root. Throws ArgumentError for any other element.
    static void unmanage(IGameElement& element);

    // The parameters the program was started with ("ut", "ugit", "sn", "s2", "iu", "lang",
    // "gid"): with "ut", a stand-alone game plays for money with them.
    static void setStartParameters(std::map<std::string, std::string> parameters);

    // The registered root, or null; and the three flags of the start in progress.
    static IGameElement* managedElement();
    static bool assetsLoaded();
    static bool initializationCompleted();
    static bool errorCaught();
};

}  // namespace vuvizodizav::managers
