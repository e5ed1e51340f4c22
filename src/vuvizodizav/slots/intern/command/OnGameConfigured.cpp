/*
 * Brings a configured game on screen and picks up a play that was left open. execute() sends the
 * stage for a resize, marks the game ready, tells the idle throttle and shows the background. Only
 * then does resume() look in the start reply for an unfinished bonus or free spins, and it
 * dispatches at most one of the two signals.
 */
#include "vuvizodizav/slots/intern/command/OnGameConfigured.hpp"

#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/View.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::command {

using platform::core::Xml;

namespace {

// The stage the game's root lives on; none before it is on one.
std::shared_ptr<platform::display::Stage> nativeStage(platform::inject::Injector& in) {
    // The cast gives null when the mapped view is not a display object, which counts as having no
    // stage.
    auto root = std::dynamic_pointer_cast<platform::display::DisplayObject>(
        in.getInstance<platform::inject::View>());
    platform::display::Stage* stage = root ? root->stage() : nullptr;
    if (!stage)
        return nullptr;
    // Shares ownership with the stage's existing owners; a new shared pointer made from the raw
    // one would delete the stage a second time.
    return std::static_pointer_cast<platform::display::Stage>(stage->shared_from_this());
}

// A missing attribute reads as 0.
std::int32_t wholeNumber(pugi::xml_attribute a) {
    return model::credits::CreditModel::toInt32(a.as_double());
}

// Attributes of this name anywhere below the node, up to two.
int countAttributes(pugi::xml_node under, const char* name) {
    // Walks the tree depth first without recursion and leaves the starting node itself uncounted.
    // It stops at two because the caller only needs to tell exactly one from more.
    int count = 0;
    for (pugi::xml_node n = under.first_child(); n && count < 2;) {
        if (n.type() == pugi::node_element && n.attribute(name))
            ++count;
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a next sibling. In a tree
        // where a holds b and is followed by c, the walk goes from b up to a and on to c. Stopping
        // at the starting node keeps it from straying into that node's own siblings.
        while (n != under && !n.next_sibling())
            n = n.parent();
        if (n == under)
            break;
        n = n.next_sibling();
    }
    return count;
}

}  // namespace

OnGameConfigured::OnGameConfigured(platform::inject::Injector& in) : in_(in) {}

void OnGameConfigured::execute() {
    // The signal carries null when the root is not on a stage yet.
    in_.getInstance<signal::Resize>()->dispatch(nativeStage(in_));
    in_.getInstance<platform::inject::Logger>()->debug(
        "game Ready To play in Game State Model invoked");
    in_.getInstance<model::GameStateModel>()->initiateReadyToPlay();
    if (in_.satisfies<model::ideable::IdleableModel>())
        in_.getInstance<model::ideable::IdleableModel>()->onGameSetUp();
    if (auto background = in_.getInstance<platform::display::Stage>("background");
        background && background->numChildren() > 0) {
        // Only the first child of the background stage is shown, and it is flattened only if it is
        // a container.
        auto root = background->getChildAt(0);
        root->setVisible(true);
        if (auto container =
                std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(root))
            container->flatten();
    }
    // Last, so that a resumed bonus or free spin meets a game already marked ready.
    resume();
}

void OnGameConfigured::resume() {
    auto reply = in_.getInstance<model::ISlotsModel>()->serverResponse();
    if (!reply)
        return;
    // If the reply has no such element the attribute reads as an empty string, which differs from
    // "GameResumed", and the game starts afresh.
    pugi::xml_node action = Xml::firstElement(*reply, "action");
    if (std::strcmp(action.attribute("actionType").value(), "GameResumed") != 0)
        return;
    auto logger = in_.getInstance<platform::inject::Logger>();
    logger->debug("GameIsResumed");
    // Cleared before either resume signal goes out, and also when neither does.
    in_.getInstance<model::ISlotsModel>()->setGameIsResumed(false);
    pugi::xml_node request = Xml::firstElement(*reply, "request");
    const std::string act = request.attribute("action").value();
    // A DEMO request counts as a bonus only when its bonusLevel is present and not empty. The
    // bonus is tested first and returns, so it never also resumes free spins.
    if (act == "BONUS" || (act == "DEMO" && *request.attribute("bonusLevel").value())) {
        logger->debug("Game is Resumed in Bonus");
        in_.getInstance<signal::bonus::BonusGameResumed>()->dispatch();
        return;
    }
    // The play's own action is the reply's only one: a reply that also states another is not a
    // free spin left open.
    if (countAttributes(reply->root(), "action") == 1 && act == "SPIN") {
        logger->debug("Game is Resumed in FreeSpins");
        pugi::xml_node response = Xml::firstElement(*reply, "response");
        in_.getInstance<signal::spin::freeSpin::FreeSpinResumed>()->dispatch(
            std::make_shared<signal::spin::freeSpin::FreeSpinResumedVO>(
                wholeNumber(response.attribute("bonMult")), action,
                wholeNumber(response.attribute("fsRemaining"))));
    }
}

}  // namespace vuvizodizav::slots::intern::command
