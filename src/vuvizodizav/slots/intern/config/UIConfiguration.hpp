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
    // One layer the game builds: its element, its `name` (its tag when it has none) and the
    // records read so far, its own included.
    using LayerVisitor = std::function<void(const pugi::xml_node& layer, const std::string& name,
                                            const UIConfiguration& sofar)>;

    // Visits every element under the `ui` elements in document order; `visit` runs for each
    // layer right after its records are read, so a layer built from it sees only those. Throws
    // GameConfigurationError on a layer the game cannot lay out.
    static UIConfiguration read(const pugi::xml_node& gameConfig, const LayerVisitor& visit = {});

    // Every element below `from`, in document order.
    static std::vector<pugi::xml_node> elementsBelow(const pugi::xml_node& from);
};

}  // namespace vuvizodizav::slots::intern::config
