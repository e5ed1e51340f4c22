/*
 * Passes the lobby's login and logout requests to the login service, and converts the server's
 * last-login time from UTC to device time for the user model. For the conversion the date and time
 * texts are split, read as digits, checked as a calendar date and shifted by the zone offset. If a
 * step fails, no value comes back, and CheckLoginTimeCommand logs a warning and leaves the user
 * model alone.
 */
#include "kx7/zorvek/lobbyCore/command/LoginCommands.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "platform/core/Clock.hpp"

namespace kx7::zorvek::lobbyCore::command {

using loginService::enum_::LoginType;

LoginActionCommand::LoginActionCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "LoginActionCommand"),
      mLogin(in.getInstance<loginService::vo::LoggedInVO>()),
      mLoginService(in.getInstance<loginService::service::ILoginService>()) {}

// The logout branch touches the login service only; resetting the user model and the screens is
// the work of LogOutCommand.
void LoginActionCommand::run() {
    if (!mLogin) {
        return;
    }
    const std::string& type = mLogin->loginType();
    if (type == LoginType::FACEBOOK) {
        mLoginService->login(
            std::make_shared<loginService::vo::LoginVO>(true, LoginType::FACEBOOK));
    } else if (type == LoginType::LOG_OUT) {
        mLoginService->logOut();
    }
}

LogOutCommand::LogOutCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "LogOutCommand"),
      mUserModel(in.getInstance<model::UserModel>()),
      mLoginService(in.getInstance<loginService::service::ILoginService>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()) {}

// The user model is reset first, then the service is called, and the screens switch last. No
// result of the service's logOut() is read, so the screens do not wait for one.
void LogOutCommand::run() {
    mUserModel->logOutComplete();
    mLoginService->logOut();
    mScreens->setLoggedIn(false);
}

int TimeZoneOffset::minutesAt(std::int64_t epochMs) const {
    return platform::core::timezoneOffsetMinutes(epochMs);
}

namespace {

// Reads all of text as a non-negative decimal of 1 to maxDigits digits.
std::optional<int> readNumber(std::string_view text, std::size_t maxDigits) {
    // The length limit also keeps the value small: four digits reach 9999 at most, far inside int.
    // Shorter texts pass, so "7" reads the same as "07".
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;  // from_chars alone would take a sign
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty pieces are kept: "a::b" gives "a", "" and "b", and a text without the separator gives
// itself as one piece. The pieces are views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

}  // namespace

std::optional<LocalLoginTime> toLocalLoginTime(const std::string& date, const std::string& time,
                                               const TimeZoneOffset& offset) {
    const auto dateParts = split(date, '-');
    const auto timeParts = split(time, ':');
    // The date needs exactly three parts, but the time may have more than two: in "07:05:30" the
    // seconds are ignored.
    if (dateParts.size() != 3 || timeParts.size() < 2) {
        return std::nullopt;
    }
    const auto year = readNumber(dateParts[0], 4);
    const auto month = readNumber(dateParts[1], 2);
    const auto day = readNumber(dateParts[2], 2);
    const auto hour = readNumber(timeParts[0], 2);
    const auto minute = readNumber(timeParts[1], 2);
    // Hour and minute ranges are checked here because chrono would carry them over, turning 24:00
    // into the next day. Month and day are left to the calendar check below.
    if (!year || !month || !day || !hour || !minute || *year < 1 || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    namespace chr = std::chrono;
    const chr::year_month_day serverDay{chr::year{*year}, chr::month{static_cast<unsigned>(*month)},
                                        chr::day{static_cast<unsigned>(*day)}};
    // Catches what the digit count lets through, such as month 13, 31 April or 29 February outside
    // a leap year.
    if (!serverDay.ok()) {
        return std::nullopt;
    }
    const chr::sys_time<chr::minutes> server =
        chr::sys_days{serverDay} + chr::hours{*hour} + chr::minutes{*minute};
    // The zone's offset at the login itself, so a summer-time change since then does not shift it.
    const chr::minutes zone{
        offset.minutesAt(chr::duration_cast<chr::milliseconds>(server.time_since_epoch()).count())};
    // The offset is UTC minus local time, hence the subtraction. A login at 00:30 UTC becomes
    // 02:30 with an offset of -120, and 19:30 on the day before with 300.
    const chr::local_time<chr::minutes> local{server.time_since_epoch() - zone};
    // floor goes to the earlier midnight even for times before 1970, where truncation would go to
    // the later one, so the time of day below is not negative.
    const chr::local_days localDay = chr::floor<chr::days>(local);
    const chr::year_month_day ymd{localDay};
    const chr::hh_mm_ss<chr::minutes> ofDay{local - localDay};

    // The longest text, such as "23:59", takes six characters with its terminator.
    char timeText[8];
    std::snprintf(timeText, sizeof timeText, "%d:%02d", static_cast<int>(ofDay.hours().count()),
                  static_cast<int>(ofDay.minutes().count()));
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return LocalLoginTime{timeText, dateText};
}

CheckLoginTimeCommand::CheckLoginTimeCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "CheckLoginTimeCommand"),
      mLastLogin(in.getInstance<signal::vo::LastLoginVO>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mOffset(in.satisfies<TimeZoneOffset>() ? in.getInstance<TimeZoneOffset>()
                                             : std::make_shared<TimeZoneOffset>()) {}

void CheckLoginTimeCommand::run() {
    if (!mLastLogin) {
        return;
    }
    const auto local = toLocalLoginTime(mLastLogin->date(), mLastLogin->time(), *mOffset);
    if (!local) {
        // A last-login time that cannot be read is not shown rather than shown wrong.
        logger().warn("CheckLoginTimeCommand: unreadable last login \"{0}\" \"{1}\"",
                      {mLastLogin->date(), mLastLogin->time()});
        return;
    }
    // Takes the time first and the date second, the reverse of toLocalLoginTime. Both are strings,
    // so the compiler would not notice a swap.
    mUserModel->updateUserLastSession(local->time, local->date);
}

}  // namespace kx7::zorvek::lobbyCore::command
