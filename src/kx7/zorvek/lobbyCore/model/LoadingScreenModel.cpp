/*
 * Chooses a loading screen's line by culture and sends it through the SetLoadingText signal. Both
 * public calls end in show, which rewrites one shared text object, so a listener that keeps the
 * pointer sees later lines too. The culture is read anew on each call, so a change takes effect
 * with the next line.
 */
#include "kx7/zorvek/lobbyCore/model/LoadingScreenModel.hpp"

#include <string>

#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {

namespace {

using Tips = const char* const[LoadingScreenModel::kTipCount];

// Every table needs kTipCount texts: a shorter list would still compile and leave null pointers at
// its end.
constexpr Tips kEnglishTips = {
    "Tip: swipe down to spin the reels",
    "Tip: use 'two fingers swipe' up to enter game settings",
    "Tip: use 'two fingers swipe' left to see game info",
    "Tip: tap the reels to stop them individually",
    "Tip: use Auto button to spin without interacting",
};
constexpr Tips kSpanishTips = {
    "Truco: Deslize el dedo sobre el carrete para jugar",
    "Truco: Deslize con dos dedos hacía arriba para desplegar el menú",
    "Truco: Deslize con dos dedos hacía la izquierda para desplegar más info",
    "Truco: Toque sobre cada carrete para que pare",
    "Truco: Seleccione el botón de Auto para no parar la diversión",
};
constexpr const char* kGreekTip = "φίλο: σας καλύτερη νίκη";
constexpr Tips kGreekTips = {kGreekTip, kGreekTip, kGreekTip, kGreekTip, kGreekTip};

const char* brokenGameLine(const std::string& culture) {
    if (culture == "es-ES") {
        return "Reiniciando la partida";
    }
    if (culture == "gr-GR") {
        return "Το παιχνίδι συνεχίζεται από εκεί που σταμάτησε";
    }
    return "Broken Game resumed in last state";
}

// The match is exact, so a culture such as "es-MX" gets the English tips.
const Tips& tipsFor(const std::string& culture) {
    if (culture == "es-ES") {
        return kSpanishTips;
    }
    if (culture == "gr-GR") {
        return kGreekTips;
    }
    return kEnglishTips;
}

}  // namespace

LoadingScreenModel::LoadingScreenModel(platform::inject::Injector& injector)
    : mSetLoadingText(injector.getInstance<signal::SetLoadingText>()),
      mAppSettings(injector.getInstance<AppSettingsModel>()),
      mText(std::make_shared<vo::LoadingScreenTextVO>(kEnglishTips[0])) {}

void LoadingScreenModel::setNextTip() {
    const char* tip = tipsFor(mAppSettings->culture())[mCounter];
    // After index 4 comes (4 + 1) % 5 = 0, which keeps the index inside every table.
    mCounter = (mCounter + 1) % kTipCount;
    show(tip);
}

void LoadingScreenModel::setBrokenGameTip() {
    show(brokenGameLine(mAppSettings->culture()));
}

void LoadingScreenModel::show(const char* text) {
    mText->setText(text);
    mSetLoadingText->dispatch(mText);
}

}  // namespace kx7::zorvek::lobbyCore::model
