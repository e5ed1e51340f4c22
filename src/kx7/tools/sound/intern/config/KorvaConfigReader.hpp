#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/VO/SoundVO.hpp"

namespace kx7::tools::sound::intern::config {

// Reads a sound configuration ("sounds", "mutes", "components") into its entries, in file
// order, every sound before the first mute. Each entry is handed over as soon as it is read, so
// a fault (thrown as ArgumentError naming the entry) leaves the earlier ones handed over.
class KorvaConfigReader {
  public:
    using OnSound = std::function<void(std::shared_ptr<api::VO::SoundVO>)>;
    using OnMute = std::function<void(std::shared_ptr<api::VO::MuteVO>)>;

    static void read(const nlohmann::ordered_json& config, const OnSound& onSound,
                     const OnMute& onMute);

    // The qualified signal names of an entry's "onSignal" under its component's package.
    static std::string qualifiedNames(const std::string& package, const std::string& onSignal);
};

}  // namespace kx7::tools::sound::intern::config
