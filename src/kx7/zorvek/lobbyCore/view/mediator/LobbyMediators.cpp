#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"

#include <cmath>
#include <string>

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace {

// Whole credits with "." between thousands.
std::string formatCredits(double credits) {
    const auto whole = static_cast<long long>(std::floor(std::fabs(credits)));
    const std::string digits = std::to_string(whole);
    std::string text = credits <= -1 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back('.');
        }
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace

void CreditMeterMediator::initialize() {
    show();
    addListener(*mCredits->updatedCreditsSignal(), [this] { show(); });
}

void CreditMeterMediator::show() {
    view()->setLabel(formatCredits(mCredits->credits()));
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
