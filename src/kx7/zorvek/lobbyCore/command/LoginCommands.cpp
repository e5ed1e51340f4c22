#include "kx7/zorvek/lobbyCore/command/LoginCommands.hpp"

#include <charconv>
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

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::optional<LocalLoginTime> toLocalLoginTime(const std::string& date, const std::string& time,
                                               const TimeZoneOffset& offset) {
    const auto dateParts = split(date, '-');
    const auto timeParts = split(time, ':');
    if (dateParts.size() != 3 || timeParts.size() < 2) {
        return std::nullopt;
    }
    const auto year = readNumber(dateParts[0], 4);
    const auto month = readNumber(dateParts[1], 2);
    const auto day = readNumber(dateParts[2], 2);
    const auto hour = readNumber(timeParts[0], 2);
    const auto minute = readNumber(timeParts[1], 2);
    if (!year || !month || !day || !hour || !minute || *year < 1 || *month < 1 || *month > 12 ||
        *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    const std::int64_t serverMinutes =
        daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) * 1440 +
        *hour * 60 + *minute;
    // The zone's offset at the login itself, so a summer-time change since then does not shift it.
    const std::int64_t localMinutes = serverMinutes - offset.minutesAt(serverMinutes * 60000);

    const std::int64_t days = floorDiv(localMinutes, 1440);
    const std::int64_t ofDay = localMinutes - days * 1440;
    int y = 0, m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char timeText[8];
    std::snprintf(timeText, sizeof timeText, "%d:%02d", static_cast<int>(ofDay / 60),
                  static_cast<int>(ofDay % 60));
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%04d/%02d/%02d", y, m, d);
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
    mUserModel->updateUserLastSession(local->time, local->date);
}

}  // namespace kx7::zorvek::lobbyCore::command
