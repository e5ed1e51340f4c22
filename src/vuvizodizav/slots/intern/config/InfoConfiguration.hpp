#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/slots/intern/model/info/vo/InfoVO.hpp"

namespace vuvizodizav::slots::intern::model::info {
class InfoModel;
}

namespace vuvizodizav::slots::intern::config {

// The paytable and symbol-tip part of a game configuration.
struct InfoConfiguration {
    std::shared_ptr<const model::info::vo::InfoVO> info;
    // None: the configuration has no tip; a tap on a paytable symbol is then refused.
    std::shared_ptr<const model::info::vo::TipInfoVO> tipInfo;
};

class InfoConfigReader {
  public:
    // Reads the first `info` and `tipInfo` under the game configuration element; each missing
    // required part adds its fault, and the paytable is then left out.
    static InfoConfiguration read(const pugi::xml_node& gameConfig,
                                  std::vector<std::string>& faults);
    // Hands the paytable to the model, with the "PAYTABLE" page's symbols for the tips.
    static void populateInfo(const InfoConfiguration& c, model::info::InfoModel& model);
};

}  // namespace vuvizodizav::slots::intern::config
