// Compile-time checks: the lobby's and the mobile shell's code tables share their common rows and
// still part ways where they always did.
#include <string_view>

#include "kx7/zorvek/lobbyCore/service/constants/ServerErrorCodes.hpp"
#include "kx7/zorvek/mobileLobby/service/Constants/ServerErrorCodes.hpp"

namespace {

using Lobby = kx7::zorvek::lobbyCore::service::constants::ServerErrorCodes;
using Mobile = kx7::zorvek::mobileLobby::service::Constants::ServerErrorCodes;

// Compares the characters. Using == on the two pointers would compare addresses, and equal
// literals need not share one. Both arguments must be non-null, zero-terminated strings.
constexpr bool same(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// One row from each family, read through both tables.
static_assert(same(Lobby::COM_Success, Mobile::COM_Success) && same(Lobby::COM_Success, "10000"));
static_assert(same(Lobby::COM_VendorUserAlreadyRegistered,
                   Mobile::COM_VendorUserAlreadyRegistered));
static_assert(same(Lobby::GAM_KelvraBonusException, Mobile::GAM_KelvraBonusException));
static_assert(same(Lobby::PRM_PromotionAlreadyProcessed, Mobile::PRM_PromotionAlreadyProcessed));
static_assert(same(Lobby::PMT_PaymentSuccess, Mobile::PMT_PaymentSuccess));
static_assert(same(Lobby::LOG_AppVersionUpdateObligatory, Mobile::LOG_AppVersionUpdateObligatory));
// The literal matters here: comparing the tables with each other would still pass if both changed
// to the same other value.
static_assert(same(Lobby::WOF_NotReady, Mobile::WOF_NotReady) &&
              same(Mobile::WOF_NotReady, "80000"));

// The rows where the tables differ.
static_assert(same(Lobby::PRM_InvalidPromoCode, "30210"));
// The last two digits are swapped against the lobby's 30210, and both values are intended. The
// mobile table does have 30210 too, under the name checked on the next line.
static_assert(same(Mobile::PRM_InvalidPromoCode, "30201"));
static_assert(same(Mobile::PRM_InvalidREgistrationPromoCode, Lobby::PRM_InvalidPromoCode));
// One value under two names. The concepts below check that neither table uses the other's name.
static_assert(same(Lobby::COM_NoValidUserGameSessionString, Mobile::COM_NoValidUserGameSession));
static_assert(same(Lobby::COM_UserLoggedOnAnotherComputer, "10071"));
static_assert(same(Mobile::LOG_InvalidFacebookAccessToken, "60512"));

// What one table names and the other must not.
template <class T>
concept NamesActiveSessionCode = requires {
    T::COM_NoActiveUserSession;
};
// Naming a member that doesn't exist is a compile error in plain code. Inside a template's
// requires expression it just makes the concept false, which is what lets the absence of a name be
// asserted.
template <class T>
concept NamesLoggedOnElsewhereCode = requires {
    T::COM_UserLoggedOnAnotherComputer;
};
template <class T>
concept NamesSessionCodeAsString = requires {
    T::COM_NoValidUserGameSessionString;
};
template <class T>
concept NamesSessionCode = requires {
    T::COM_NoValidUserGameSession;
};
template <class T>
concept NamesFacebookTokenCode = requires {
    T::LOG_InvalidFacebookAccessToken;
};
template <class T>
concept NamesRegistrationPromoCode = requires {
    T::PRM_InvalidREgistrationPromoCode;
};

// Each line checks both sides, so adding the name to the other table fails as surely as removing
// it from its own.
static_assert(NamesActiveSessionCode<Lobby> && !NamesActiveSessionCode<Mobile>);
static_assert(NamesLoggedOnElsewhereCode<Lobby> && !NamesLoggedOnElsewhereCode<Mobile>);
static_assert(NamesSessionCodeAsString<Lobby> && !NamesSessionCodeAsString<Mobile>);
static_assert(NamesSessionCode<Mobile> && !NamesSessionCode<Lobby>);
static_assert(NamesFacebookTokenCode<Mobile> && !NamesFacebookTokenCode<Lobby>);
static_assert(NamesRegistrationPromoCode<Mobile> && !NamesRegistrationPromoCode<Lobby>);

}  // namespace
