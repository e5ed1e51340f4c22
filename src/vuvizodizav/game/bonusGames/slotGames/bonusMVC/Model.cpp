/*
 * Keeps the shared state of a pick game and the signals through which it reaches its host, and
 * works out credits from the reply's texts. The shared instance lives in a static slot: instance
 * fills it on demand and reset empties it, so the next call to instance starts with fresh fields.
 * The signals are likewise made on first request and dropped by reset.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

#include <limits>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

namespace {

// A decimal text as mantissa / 10^scale, at most 9 decimals; none for anything else.
struct Decimal {
    __int128 mantissa = 0;
    int scale = 0;
};
// Accepts "12.50" as 1250 with scale 2, and also "12." and ".5"; a sign, an exponent, a second
// point or a text without digits gives none.
std::optional<Decimal> decimal(const std::string& text) {
    Decimal d;
    bool digits = false, point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (point && ++d.scale > 9)
                return std::nullopt;
            // Checked before the next digit goes in, so the mantissa stays below about 9.3 x 10^19
            // and the products in credits fit 128 bits.
            if (d.mantissa > std::numeric_limits<std::int64_t>::max())
                return std::nullopt;
            d.mantissa = d.mantissa * 10 + (c - '0');
            digits = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return d;
}

}  // namespace

std::shared_ptr<Model>& Model::baseSlot() {
    static std::shared_ptr<Model> slot;
    return slot;
}

Model::Model() {
    // Passes inside instance, because the slot is filled only after the constructor returns.
    if (baseSlot())
        throw platform::core::ArgumentError("Invalid singleton Access, use Model.instance");
}

std::shared_ptr<Model> Model::instance() {
    auto& slot = baseSlot();
    if (!slot)
        slot = std::make_shared<Model>();
    return slot;
}

void Model::serverRequest(pugi::xml_node request) {
    // Held for the dispatch: a listener may reset the model.
    auto signal = gameRequestSignal();
    signal->dispatch(request);
}

void Model::dispatchGameSignal(const std::string& name, const gameSignal::Item& item,
                               const gameSignal::Value& value) {
    gameSignal::GameSignal::dispatch(name, item, value);
}

std::shared_ptr<Model::RequestSignal> Model::gameRequestSignal() {
    if (!requests_)
        requests_ = std::make_shared<RequestSignal>();
    return requests_;
}

std::shared_ptr<Model::EndedSignal> Model::bonusGameEndedSignal() {
    if (!ended_)
        ended_ = std::make_shared<EndedSignal>();
    return ended_;
}

void Model::reset() {
    requests_.reset();
    ended_.reset();
    bonObject.clear();
    bonLevel = "0";
    currentClickedObject.reset();
    clickedObject = PickRecord{};
    // Has to stay last: the slot may hold the last reference, and emptying it then destroys this
    // object.
    if (baseSlot().get() == this)
        baseSlot().reset();
}

// Whole numbers avoid rounding errors of floating point. Balance "1052.5" at denomination "0.05"
// gives 10525 x 100 / (5 x 100 x 10) = 210.5, cut to 210.
std::optional<std::int64_t> Model::credits() const {
    const auto balance = decimal(creditBalance);
    const auto perCredit = decimal(denomText);
    if (!balance || !perCredit || perCredit->mantissa == 0)
        return std::nullopt;
    // balance / 100 / (m / 10^s) = balance x 10^s / (100 m), balance itself b / 10^bs.
    __int128 num = balance->mantissa, den = perCredit->mantissa * 100;
    for (int i = 0; i < perCredit->scale; ++i)
        num *= 10;
    for (int i = 0; i < balance->scale; ++i)
        den *= 10;
    const __int128 whole = num / den;
    if (whole > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return std::int64_t(whole);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
