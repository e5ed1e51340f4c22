/*
 * Lets a test drive the bet, credit, win line and message commands without a screen or a server. A
 * test sets money and lines on the models and dispatches a signal; the mapped commands then change
 * the models or dispatch further signals, which listeners write down as text in order of arrival.
 * Afterwards the test compares the models with the recorded events, sounds, count-ups and win line
 * calls. The models and the signals come from one injector, so commands, listeners and test work
 * on shared state. Setup has to precede the dispatch, since the commands read the models when they
 * run.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "platform/inject/Context.hpp"
#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/slots/intern/command/credits/CreditsCommands.hpp"
#include "vuvizodizav/slots/intern/command/message/MessageCommands.hpp"
#include "vuvizodizav/slots/intern/command/winLine/WinLineCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace rules_test {

namespace intern = vuvizodizav::slots::intern;
namespace sig = intern::signal;
namespace cmd = intern::command;
using intern::model::winLine::vo::WonLineVO;

// The 3D win lines as the rules see them, recorded.
class RecordingWinLines : public kx7::zorvek::winLines3D::api::manager::IWinLine3DManager {
  public:
    void showOneWinLine(int id, const std::string& positions, double delay) override {
        calls.push_back("show " + std::to_string(id) + " " + positions + " " +
                        std::to_string(int(delay)));
    }
    void removeWinLine3d() override { calls.push_back("remove"); }
    kx7::zorvek::winLines3D::api::manager::signal::SelectOneWinLine& selectOneWinLine() override {
        return select_;
    }
    kx7::zorvek::winLines3D::api::manager::signal::RemoveWinLine& removeWinLine() override {
        return remove_;
    }
    kx7::zorvek::winLines3D::impl::signal::IdleableSignal& idleableSignal() override {
        return idleable_;
    }
    // Previews and removals share this list, so their order relative to each other can be checked
    // too.
    std::vector<std::string> calls;

  private:
    // The accessors hand out references to these, so a listener added through the interface stays
    // on the same signal for the recorder's lifetime.
    kx7::zorvek::winLines3D::api::manager::signal::SelectOneWinLine select_;
    kx7::zorvek::winLines3D::api::manager::signal::RemoveWinLine remove_;
    kx7::zorvek::winLines3D::impl::signal::IdleableSignal idleable_;
};

// One slot game's rules in a context of their own: the models, the rules' commands mapped as
// the game maps them, the reels behind a stand-in and the 3D win lines recorded. Every signal
// the rules dispatch is logged with the manual clock's second.
class RulesRig {
  public:
    // Builds the rig in a fixed order: injector and models first, then commands, then the logging
    // listeners. The members with initialisers below, such as the recorder and the reels, already
    // exist when this body starts, so they can be mapped here.
    explicit RulesRig(std::string gameType = "betPerLine") {
        // Done here as well as in the destructor, so a rig does not depend on what ran before it.
        framework_test::clearFramework();
        context = platform::inject::Context::create();
        auto& in = context->injector();
        // Has to be set before the first lookup: TestAutoPlay, for one, has no mapping and no
        // command here, yet the logging below asks the injector for it.
        in.setFallbackProvider(std::make_shared<intern::config::DefaultFallbackProvider>());
        slots = std::make_shared<intern::model::SlotsModelIOS>();
        auto config = std::make_shared<intern::config::GameConfiguration>();
        config->slotGameType = gameType;
        config->freeSpinSubGame = "FREESPINS";
        config->bonusSubGame = "BONUS";
        config->reels.rows = 3;
        configuration = config;
        slots->setGameConfiguration(config);
        // One object under both interfaces, so code that asks for either sees the same state, such
        // as the auto-set flag.
        in.mapValue<intern::model::ISlotsModelIOS>(slots);
        in.mapValue<intern::model::ISlotsModel>(slots);
        in.mapSingleton<intern::model::credits::CreditModel>();
        in.mapSingleton<intern::model::winLine::WinLinesModel>();
        in.mapSingleton<intern::model::message::MessagesModel>();
        in.mapSingleton<intern::model::spin::SpinResponseVO>();
        in.mapSingleton<intern::model::AutoPlayModel>();
        in.mapSingleton<intern::model::freeSpin::FreeSpinAutoPlayModel>();
        in.mapSingleton<intern::model::bonus::BonusModel>();
        in.mapValue<kx7::zorvek::winLines3D::api::manager::IWinLine3DManager>(winLines3D);
        in.mapValue(reels.shared());
        // Fetched after their mapping as singletons, so the rig's pointers are the very objects
        // the commands receive.
        credits = in.getInstance<intern::model::credits::CreditModel>();
        winLines = in.getInstance<intern::model::winLine::WinLinesModel>();
        // The same two names as in the configuration above; they must stay equal for the model and
        // the configuration to agree on what a sub-game line is.
        winLines->setSubGames("FREESPINS", "BONUS");
        messages = in.getInstance<intern::model::message::MessagesModel>();
        auto& map = context->commandMap();
        map.map<sig::winLine::IncreaseWinLine>().toCommand<cmd::IncreaseWinLineCommand>();
        map.map<sig::winLine::DecreaseWinLine>().toCommand<cmd::DecreaseWinLineCommand>();
        map.map<sig::winLine::ShowWinningLine>().toCommand<cmd::ShowWinningLineCommand>();
        map.map<sig::winLine::RemoveWinningLine>().toCommand<cmd::RemoveWinningLineCommand>();
        // CollectCredits is mapped twice, here and to CollectCreditsCommand further down.
        // RequestSpin likewise has one command for the win line and one for the message.
        map.map<sig::credits::CollectCredits>()
            .toCommand<cmd::ResetWinLinesShowedOnceSignalCommand>();
        map.map<sig::spin::RequestSpin>().toCommand<cmd::RemoveWinningLineRequestCommand>();
        map.map<sig::winLine::ShowWinLineOnce>().toCommand<cmd::ShowWinLineOnceCommand>();
        map.map<sig::winLine::WinLine3DChanged>().toCommand<cmd::WinLine3DChangedCommand>();
        map.map<sig::winLine::UpdatedWinLine>().toCommand<cmd::OnUpdatedWinLineCommand>();
        map.map<sig::credits::CheckCredits>().toCommand<cmd::CheckCreditsCommand>();
        map.map<sig::credits::CollectCredits>().toCommand<cmd::CollectCreditsCommand>();
        map.map<sig::credits::TweenCreditsComplete>().toCommand<cmd::TweenCreditsCompleteCommand>();
        map.map<sig::winLine::TestWinTypeForAnimationSignal>()
            .toCommand<cmd::TestWinTypeForAnimationCommand>();
        map.map<sig::spin::ReadyToSpin>().toCommand<cmd::ReadyToSpinMessageCommand>();
        map.map<sig::spin::WonSpin>().toCommand<cmd::WonSpinMessageCommand>();
        map.map<sig::spin::RequestSpin>().toCommand<cmd::RequestSpinMessageCommand>();
        map.map<sig::winLine::WinLineTick>().toCommand<cmd::ShowWinLineCreditsCommand>();
        map.map<sig::messages::WinLinesCompleted>().toCommand<cmd::RemoveAnimatedMessageCommand>();
        map.map<sig::spin::LostSpin>().toCommand<cmd::ShowGameSuggestionCommand>();

        // These listeners hear a signal after its command has run, so whatever the command
        // dispatches is logged first. A CheckCredits that finds no money reads "0s NoMoreCredits",
        // then "0s CheckCredits".
        log<sig::winLine::AllWinLinesDisplayedOnce>("AllWinLinesDisplayedOnce");
        log<sig::messages::WinLinesCompleted>("WinLinesCompleted");
        log<sig::winLine::RemoveWinningLine>("RemoveWinningLine");
        log<sig::credits::NoMoreCredits>("NoMoreCredits");
        log<sig::credits::CheckCredits>("CheckCredits");
        log<sig::spin::ReadyToSpin>("ReadyToSpin");
        log<sig::spin::RequestSpin>("RequestSpin");
        log<sig::autoPlay::TestAutoPlay>("TestAutoPlay");
        log<sig::sounds::PlayCollectSound>("PlayCollectSound");
        log<sig::sounds::PlayMuteSpinSound>("PlayMuteSpinSound");
        connections.push_back(in.getInstance<sig::winLine::ShowWinLineOnce>()->add(
            [this](const std::shared_ptr<WonLineVO>& line, bool) {
                events.push_back(at() + "line " + line->line());
            }));
        // Kept apart from events and without a time: rhythm, whole delay and beat, separated by
        // spaces.
        connections.push_back(in.getInstance<sig::sounds::PlayWinningLinesSound>()->add(
            [this](const std::shared_ptr<kx7::tools::sound::api::VO::KorvaVO>& k) {
                sounds.push_back(k->rhythm() + " " + std::to_string(int(k->delay())) + " " +
                                 k->beat());
            }));
        // Records the length and the target of a count-up when it is requested, for example {2,
        // 4200}, so a test need not wait for it to run.
        connections.push_back(credits->tweenCredits().add([this](double seconds, double target) {
            countUps.push_back({seconds, target});
        }));
    }
    // The listeners capture this rig, so they are cut off before the context is torn down;
    // otherwise a signal sent during the teardown could write into it.
    ~RulesRig() {
        connections.clear();
        context->destroy();
        framework_test::clearFramework();
    }

    // Logs the signal's name and second and ignores any payload. The connection is kept in the
    // list because letting go of it would end the logging.
    template <class S>
    void log(std::string name) {
        connections.push_back(context->injector().getInstance<S>()->add(
            [this, name] { events.push_back(at() + name); }));
    }
    // Whole seconds by integer division: at 1950 ms this still gives "1s ".
    std::string at() const { return std::to_string(time.now() / 1000) + "s "; }
    // Moves the manual clock in frames of 50 ms.
    void seconds(double s) {
        // Twenty frames make a second, so 1.5 gives 30 steps. Adding 0.5 rounds to the nearest
        // frame, which keeps a product such as 2.9999 from losing one. Small steps let timers that
        // start other timers fire near their proper moment.
        for (int i = 0; i < int(s * 20 + 0.5); ++i)
            time.advance(50);
    }
    // A field of the last good reply's record.
    void replyField(intern::model::spin::SpinResponseVO::Field field, std::string text) {
        context->injector().getInstance<intern::model::spin::SpinResponseVO>()->set(
            field, std::move(text));
    }
    // The record holds text, so the number is formatted first. The stream's default keeps six
    // significant digits: 4200 becomes "4200", but 1234567 would become "1.23457e+06".
    void replyBalance(double balance) {
        std::ostringstream text;
        text << balance;
        replyField(intern::model::spin::SpinResponseVO::Field::credits, text.str());
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    // Looks the signal up in the same injector the commands and the logs were attached through, so
    // a dispatch reaches both.
    template <class S, class... A>
    void dispatch(A&&... args) {
        context->injector().getInstance<S>()->dispatch(std::forward<A>(args)...);
    }
    // Win classes of a total bet of 100: lines up to 100 % show 2 s (3 s alone), up to 500 %
    // 3 s; total wins from 2000 % big, from 5000 % huge; sub-game lines 4 s.
    void standardClasses() {
        using intern::model::credits::WinningVO;
        credits->addWinnings(WinningVO(0, 100, "small", 2, 3));
        credits->addWinnings(WinningVO(101, 500, "nice", 3));
        credits->addWinnings(WinningVO(501, 99999, "huge", 5));
        credits->addWinnings(WinningVO(4000, 4999, "freespin", 4));
        credits->addWinnings(WinningVO(5000, 5000, "bonus", 4));
        credits->addWinnings(WinningVO(0, 1999, "small", 1, 0, WinningVO::WIN_TYPE_TOTAL_WIN));
        credits->addWinnings(WinningVO(2000, 4999, "big", 6, 0, WinningVO::WIN_TYPE_TOTAL_WIN));
        credits->addWinnings(WinningVO(5000, 99999, "huge", 8, 0, WinningVO::WIN_TYPE_TOTAL_WIN));
        // With the bet at 100, a win's credits and its percentage of the bet are the same number:
        // 250 credits are 250 %, which falls in the "nice" class for a line.
        credits->setBetCredits(100);
    }
    // Lines "1" to n, line k crossing row 1 on every reel.
    void lines(int n) {
        // Ids count from 1 and the positions have one digit for each of five reels.
        for (int k = 1; k <= n; ++k)
            winLines->addWinLine({std::to_string(k), "11111"});
        // Selecting the last id makes all n lines active, so n must be at least 1: with 0 it would
        // ask for a line that was not added.
        winLines->setWinLineById(std::to_string(n));
    }
    // Adds to what the model already has, then selects by value, so the selected value should be
    // among those added.
    void denominations(std::vector<double> values, double selected) {
        for (double v : values)
            credits->addDenomination(v);
        credits->setDenominationByValue(selected);
    }

    // The clock and the reels are declared ahead of the context and are therefore destroyed after
    // it.
    support::ManualTime time;
    support::ReelsStandIn reels;
    std::shared_ptr<RecordingWinLines> winLines3D = std::make_shared<RecordingWinLines>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<intern::model::SlotsModelIOS> slots;
    std::shared_ptr<intern::config::GameConfiguration> configuration;
    std::shared_ptr<intern::model::credits::CreditModel> credits;
    std::shared_ptr<intern::model::winLine::WinLinesModel> winLines;
    std::shared_ptr<intern::model::message::MessagesModel> messages;
    std::vector<std::string> events, sounds;
    // Pairs of seconds and target balance, in the order requested.
    std::vector<std::pair<double, double>> countUps;
    std::vector<platform::signals::ScopedConnection> connections;
};

// Takes the list by value and moves it into shared ownership, the form in which won lines can be
// passed as one payload.
inline std::shared_ptr<std::vector<WonLineVO>> wonLines(std::vector<WonLineVO> lines) {
    return std::make_shared<std::vector<WonLineVO>>(std::move(lines));
}

}  // namespace rules_test
