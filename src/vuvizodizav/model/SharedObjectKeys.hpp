#pragma once

namespace vuvizodizav::model {

// Local stores the game transport reads; each keeps its value under a property of its own name.
class SharedObjectKeys {
  public:
    static constexpr const char* SERVER_URL = "serverURL";
    static constexpr const char* CLIENT_ID_GUID = "clientIdGUID";
};

}  // namespace vuvizodizav::model
