#pragma once

#include <string>

namespace vuvizodizav::net {

// The buffer record ("params_GetConfig") of the next configuration request, held as a
// std::shared_ptr<GetConfigParams> until the body builder takes it.
struct GetConfigParams {
    std::string id;
    std::string culture;
};

}  // namespace vuvizodizav::net
