#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace kx7::zorvek::facebookService::mobile::vo {

// Social data handed to the user model: the profile ("user"), the friends list ("friends") or
// the scores ("scores"). The fields are fixed at construction; the data itself stays editable,
// because the user model prunes the user's own record out of the friends array it was given and
// whoever holds the same record sees the pruned array.
class UserDataVO {
  public:
    static constexpr const char* USER = "user";
    static constexpr const char* FRIENDS = "friends";
    static constexpr const char* SCORES = "scores";

    explicit UserDataVO(nlohmann::json data = "", std::string type = "",
                        std::string accessToken = "")
        : mData(std::move(data)), mType(std::move(type)), mAccessToken(std::move(accessToken)) {}

    const nlohmann::json& data() const { return mData; }
    nlohmann::json& data() { return mData; }
    const std::string& type() const { return mType; }
    const std::string& accessToken() const { return mAccessToken; }

  private:
    nlohmann::json mData;
    std::string mType;
    std::string mAccessToken;
};

}  // namespace kx7::zorvek::facebookService::mobile::vo
