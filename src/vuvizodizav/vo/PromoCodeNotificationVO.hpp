#pragma once

#include <string>

namespace vuvizodizav::vo {

// A promo-code ("promoCode") or wheel-tutorial ("wofTutorial") notification.
struct PromoCodeNotificationVO {
    PromoCodeNotificationVO(std::string amountWon, std::string promoAnimationURL,
                            std::string infoText, std::string notificationType)
        : amountWon(std::move(amountWon)),
          promoAnimationURL(std::move(promoAnimationURL)),
          infoText(std::move(infoText)),
          notificationType(std::move(notificationType)) {}

    std::string amountWon;  // display text, "." between the thousands
    std::string promoAnimationURL;
    std::string infoText;  // id of a culture text, such as "promoCodeInfoValid"
    std::string notificationType;
};

}  // namespace vuvizodizav::vo
