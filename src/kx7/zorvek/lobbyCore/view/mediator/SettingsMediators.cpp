/*
 * Fills the two settings screens and the about screen from the models and passes the player's
 * changes on. Each initialize() first listens to its view, then hands over button textures if the
 * view still needs them, then writes the current model values, and last subscribes to the model's
 * loaded and updated signals so that later changes reach the screen. Changes made on a settings
 * screen go out as a signal and are not written to the model here. The about screen opens a web
 * page instead.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/SettingsMediators.hpp"

#include "platform/runtime/UrlNavigation.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace display = platform::display;

// Without every piece a screen shows its labels only, rather than failing the lobby.
settings::SwitchTextures switchTextures(const display::AssetManager& assets) {
    // The order is part of the contract: left, center, right for the off state, then the same
    // three for the on state. The pieces share one type, so a swapped pair would still compile and
    // show the wrong picture.
    return {assets.getTexture("leftOFF.png"),  assets.getTexture("centerOFF.png"),
            assets.getTexture("rightOFF.png"), assets.getTexture("leftON.png"),
            assets.getTexture("centerON.png"), assets.getTexture("rightON.png")};
}

AppSettingsMediator::AppSettingsMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mChanged(in.getInstance<signal::AppSettingsChanged>()),
      mModel(in.getInstance<model::AppSettingsModel>()),
      mAssets(in.getInstance<display::AssetManager>()),
      mSounds(in.getInstance<model::LobbySoundModel>()) {}

// Shows the model's values at once, so the screen is right even if no settings signal comes while
// it is open.
void AppSettingsMediator::initialize() {
    const auto& screen = view();
    addListener(screen->appSettingsChanged,
                [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
                    mChanged->dispatch(values);
                });
    addListener(screen->textSlideAnimationSound, [this] { mSounds->playSettingsTextFly(); });
    // Textures are handed over only when the view has no buttons yet and all six pieces were
    // found. With one piece missing the call is skipped, and the rest of the setup still runs.
    if (const auto textures = switchTextures(*mAssets);
        !screen->buttonsInitialized() && textures.complete()) {
        screen->setButtonBackgroundTextures(textures);
    }
    screen->setCulture(mModel->culture());
    screen->populateValues(mModel->notificationsEnabled(), mModel->wofNotificationsEnabled(),
                           mModel->instructionsEnabled(), mModel->lobbySoundsEnabled(),
                           mModel->culture());
    screen->setNotificationsValue(mModel->notificationsEnabled());
    screen->setWofNotificationsValue(mModel->wofNotificationsEnabled());
    screen->setLobbySounds(mModel->lobbySoundsEnabled());
    screen->setInstructionsValue(mModel->instructionsEnabled());
    // The signals carry a pointer that may be null; a null leaves the screen as it is. The
    // explicit this-> is needed because the local name show hides the method of the same name
    // inside the lambda.
    const auto show = [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
        if (values) {
            this->show(*values);
        }
    };
    // Loaded and updated settings take the same path, so the screen follows both the first load
    // and later changes.
    addListener(mModel->settingsValueUpdated(), show);
    addListener(mModel->settingsValueLoaded(), show);
}

// Repaints from the values the signal carried, not from the model, so the result doesn't depend on
// whether the model has already stored them.
void AppSettingsMediator::show(const model::vo::AppSettingsVO& values) {
    view()->populateValues(values.notifications(), values.wofNotification(), values.instructions(),
                           values.lobbySounds(), values.culture());
}

GameSettingsMediator::GameSettingsMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mChanged(in.getInstance<signal::GameSettingsChanged>()),
      mModel(in.getInstance<model::GameSettingsModel>()),
      mAssets(in.getInstance<display::AssetManager>()),
      mAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mSounds(in.getInstance<model::LobbySoundModel>()) {}

// Works like the app settings screen, but needs two models: the switches come from the game
// settings and the culture from the app settings.
void GameSettingsMediator::initialize() {
    const auto& screen = view();
    addListener(screen->settingChanged,
                [this](const std::shared_ptr<model::vo::GameSettingsVO>& values) {
                    mChanged->dispatch(values);
                });
    addListener(screen->textSlideAnimationSound, [this] { mSounds->playSettingsTextFly(); });
    // The atlas comes once, before this screen can exist; kept for a lobby built again.
    keep(mAtlasCreated->addOnce([this](const std::shared_ptr<display::TextureAtlas>&) {
        view()->setMultiCultureTextsCollection(mAssets->getObject("gameSettingsView"));
    }));
    // The same rule as on the app settings screen: only for a view that has not built its parts
    // yet, and only with the full set of six pieces.
    if (const auto textures = switchTextures(*mAssets);
        !screen->stuffCreated() && textures.complete()) {
        screen->setButtonBackgroundTextures(textures);
    }
    screen->setCulture(mAppSettings->culture());
    screen->populateValues(mModel->backgroundMusic(), mModel->soundFX(), mModel->gesturesEnabled(),
                           mModel->followMeEnabled());
    screen->setMusicValue(mModel->backgroundMusic());
    screen->setFollowMeValue(mModel->followMeEnabled());
    screen->setGestureValue(mModel->gesturesEnabled());
    screen->setSoundValue(mModel->soundFX());
    const auto showGame = [this](const std::shared_ptr<model::vo::GameSettingsVO>& values) {
        if (values) {
            view()->populateValues(values->backgroundMusic(), values->soundFX(), values->gestures(),
                                   values->followMe());
        }
    };
    addListener(mModel->settingsValueUpdated(), showGame);
    addListener(mModel->settingsValueLoaded(), showGame);
    // A culture change arrives with the app settings, so it has its own listener; it sets the
    // culture alone and leaves the switch values untouched.
    const auto showCulture = [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
        if (values) {
            view()->setCulture(values->culture());
        }
    };
    addListener(mAppSettings->settingsValueUpdated(), showCulture);
    addListener(mAppSettings->settingsValueLoaded(), showCulture);
}

AboutViewMediator::AboutViewMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mModel(in.getInstance<model::AppSettingsModel>()),
      mAssets(in.getInstance<display::AssetManager>()),
      mUser(in.getInstance<model::UserModel>()) {}

// The flags are tested in a fixed order, so with several set the earliest wins: terms, legal
// notices, privacy, about. A privacy tap gives "privacy-policy_es.html" for "es-ES" and
// "privacy-policy.html" for any other culture, including other Spanish ones such as "es-MX". With
// no flag set the result is empty, which the caller takes as nothing to open.
std::string AboutViewMediator::pageFor(const model::vo::AboutViewVO& tap,
                                       const std::string& culture) {
    const char* page = tap.termsOfUse()      ? "terms-and-conditions"
                       : tap.legalsNotices() ? "legal-notices"
                       : tap.privacyPolicy() ? "privacy-policy"
                       : tap.aboutUs()       ? "about"
                                             : nullptr;
    if (!page) {
        return {};
    }
    return std::string(page) + (culture == "es-ES" ? "_es.html" : ".html");
}

void AboutViewMediator::initialize() {
    const auto& screen = view();
    addListener(screen->appSettingsChanged,
                [this](const std::shared_ptr<model::vo::AboutViewVO>& tap) {
                    // The culture is read from the view at the moment of the tap, so the page
                    // follows a language change made after the screen opened. A null tap gives an
                    // empty page and no navigation.
                    const std::string page = tap ? pageFor(*tap, view()->culture()) : "";
                    if (!page.empty()) {
                        platform::runtime::UrlNavigation::navigateToUrl(AboutSettings::webSite() +
                                                                        "/" + page);
                    }
                });
    auto left = mAssets->getTexture("HomeButtonLeft.png");
    auto centre = mAssets->getTexture("HomeButtonCenter.png");
    auto right = mAssets->getTexture("HomeButtonRight.png");
    // The three pieces are checked before they are moved from; after the call the local pointers
    // must not be used again.
    if (!screen->buttonsInitialized() && left && centre && right) {
        screen->setButtonBackgroundTextures(std::move(left), std::move(centre), std::move(right));
    }
    screen->setCulture(mModel->culture());
    // The user id is written once here; the listeners below refresh the settings values only.
    screen->userIdUpdate(mUser->serverUserId());
    // This view takes four values; the lobby sound setting is not among them.
    const auto show = [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
        if (values) {
            view()->populateValues(values->notifications(), values->wofNotification(),
                                   values->instructions(), values->culture());
        }
    };
    addListener(mModel->settingsValueUpdated(), show);
    addListener(mModel->settingsValueLoaded(), show);
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
