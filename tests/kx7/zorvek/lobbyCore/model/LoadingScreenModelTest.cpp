/*
 * Checks the texts sent to the loading screen: tips taken in turn from a list for the current
 * culture, and a line for a resumed game that stands outside that turn. The model sends them
 * through a shared signal, and the fixture logs each text along with the object that carried it. A
 * last test covers the lookup of game names by id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LoadingScreenModel.hpp"
#include "platform/inject/Injector.hpp"

namespace {

namespace sig = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::AppSettingsModel;
using kx7::zorvek::lobbyCore::model::LoadingScreenModel;
using kx7::zorvek::lobbyCore::model::vo::LoadingScreenTextVO;

class LoadingScreenModelTest : public ::testing::Test {
  protected:
    // The settings and the signal are singletons, so a culture set through `settings` reaches the
    // model and its texts reach the listener here.
    LoadingScreenModelTest() {
        injector->mapSingleton<AppSettingsModel>();
        injector->mapSingleton<sig::SetLoadingText>();
        settings = injector->getInstance<AppSettingsModel>();
        model = injector->instantiate<LoadingScreenModel>();
        c = injector->getInstance<sig::SetLoadingText>()->add(
            [this](const std::shared_ptr<LoadingScreenTextVO>& vo) {
                // The text is copied at once because the model sends the same object each time
                // with new contents; read later, `instances` would give the last text for all
                // entries.
                shown.push_back(vo->text());
                instances.push_back(vo);
            });
    }

    std::shared_ptr<platform::inject::Injector> injector = platform::inject::Injector::create();
    std::shared_ptr<AppSettingsModel> settings;
    std::shared_ptr<LoadingScreenModel> model;
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<LoadingScreenTextVO>> instances;
    // Declared after the lists, so it is destroyed before them and the listener does not outlive
    // what it writes to.
    platform::signals::ScopedConnection c;
};

TEST_F(LoadingScreenModelTest, TipsTurnOverAfterTheFifth) {
    // Five tips and six calls: the sixth starts over at the first.
    for (int i = 0; i < 6; ++i) {
        model->setNextTip();
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "Tip: swipe down to spin the reels");
    EXPECT_EQ(shown[4], "Tip: use Auto button to spin without interacting");
    EXPECT_EQ(shown[5], shown[0]);
    for (const auto& vo : instances) {
        EXPECT_EQ(vo, instances[0]);
    }
}

// One index runs through all cultures. A change of culture picks another list, not another
// position, and the broken-game line does not move the index.
TEST_F(LoadingScreenModelTest, CultureChangeKeepsTheIndexAndTheBrokenGameLineKeepsTheCounter) {
    model->setNextTip();  // index 0, English
    settings->setCulture("es-ES");
    model->setBrokenGameTip();
    model->setNextTip();  // index 1, Spanish
    // The fallback is English, not the culture used before; Spanish would otherwise stay on.
    settings->setCulture("de-DE");
    model->setNextTip();  // index 2, English for a culture without tips
    model->setBrokenGameTip();
    settings->setCulture("gr-GR");
    // Index 3, in Greek. Had either broken-game line used up a turn, a later tip would appear
    // here.
    model->setNextTip();

    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Tip: swipe down to spin the reels",
                         "Reiniciando la partida",
                         "Truco: Deslize con dos dedos hacía arriba para desplegar el menú",
                         "Tip: use 'two fingers swipe' left to see game info",
                         "Broken Game resumed in last state",
                         "φίλο: σας καλύτερη νίκη",
                     }));
}

// A second name for the same id overwrites the first, and an unknown id gives an empty optional
// rather than an empty name.
TEST(GamesSourcesModel, GameNamesByIdAreReplacedAndUnknownIdsGiveNone) {
    kx7::zorvek::lobbyCore::model::GamesSourcesModel model;
    model.setGamNameById("15", "Agavor7");
    model.setGamNameById("15", "Agavor7 Deluxe");
    EXPECT_EQ(model.getGameNameById("15"), "Agavor7 Deluxe");
    EXPECT_EQ(model.getGameNameById("16"), std::nullopt);
}

}  // namespace
