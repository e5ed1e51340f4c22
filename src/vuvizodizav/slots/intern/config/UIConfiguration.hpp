#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/slots/intern/model/vo/ButtonVO.hpp"

namespace vuvizodizav::slots::intern::config {

// The layout records of the game's 2D control layers.
struct UIConfiguration {
    // A later control of the same name replaces an earlier one.
    std::map<std::string, model::vo::ButtonVO> buttons;
    std::vector<model::vo::MenuTextVO> menuTexts;
    std::vector<std::string> layers;  // names of the layers read, in order
    bool winLinesSelectable = false;
    bool showIDs = false;
};

class UIConfigReader {
  public:
    // Visits every element under the `ui` elements in document order. `hideableMenuRead` runs
    // right after the slide-up panel's layer, so its texts are those read so far. Throws
    // GameConfigurationError on a layer the game cannot lay out.
    static UIConfiguration read(
        const pugi::xml_node& gameConfig,
        const std::function<void(const UIConfiguration&)>& hideableMenuRead = {});
};

}  // namespace vuvizodizav::slots::intern::config
