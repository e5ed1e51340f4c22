#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace vuvizodizav::slots::bonus {

// The bonus games built into the client, by the class name a game configuration asks for
// ("Bonus" followed by the game's title). Bonus code is never loaded at run time.
class BonusRegistry {
  public:
    using Factory = std::function<std::shared_ptr<ISlotBonusGame>()>;

    static std::string className(const std::string& gameTitle) { return "Bonus" + gameTitle; }
    // The client's own registry of the bonus games built in.
    static BonusRegistry& builtIn();

    void add(const std::string& name, Factory factory) { classes_[name] = std::move(factory); }
    // Empty when no bonus game has that name.
    Factory find(const std::string& name) const {
        auto it = classes_.find(name);
        return it == classes_.end() ? Factory() : it->second;
    }

  private:
    std::map<std::string, Factory> classes_;
};

}  // namespace vuvizodizav::slots::bonus
