/*
 * Declares the credit store panel as the host sees it: atlases, catalogue and scale go in, and
 * signals for a chosen product or a close come out. Setters for pictures and products only store
 * their value; initializeViews reads them to build the window, and restoreProducts reads them
 * again for the product area alone. The host therefore sets everything first, builds once, and
 * then steers the header, the dimming and the promotions. The shared pointers handed out for the
 * list, carousel and overlay are replaced on each rebuild.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/creditMenuService/service/CreditMenuService.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuViewPromotionsContainer.hpp"
#include "kx7/zorvek/creditMenuViews/view/ScrollContainerCreditMenuView.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/view/ICreditsMenu.hpp"

namespace kx7::zorvek::creditMenuViews::view {

// The credit store panel: a framed window with a header, the promotion pictures on the left,
// six product rows on the right and a close button. It knows nothing of the store: it reports
// a tapped row by its product id and its close through its service. Its close is there even
// when the lobby's pictures are not, so the panel can always be left. Make it with
// std::make_shared.
class CreditMenuView : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                       public vuvizodizav::slots::intern::view::ICreditsMenu {
  public:
    // Sizes here are for scale 1 and are mostly multiplied by the scale factor when used.
    static constexpr float CREDITS_VIEW_WIDTH = 462;
    static constexpr float CREDITS_VIEW_HEIGHT = 300;
    // How far the close sticks out above and to the right of the frame. The frame is moved down by
    // it, and the whole panel grows to 469.5 by 307.5.
    static constexpr float CLOSE_BUTTON_MARGIN = 7.5f;
    static constexpr float CREDITS_VIEW_BACKGROUND_MARGIN = 6;
    static constexpr float CLOSE_BUTTON_SIZE = 36;
    static constexpr float HEADER_POSITION_Y = 10;
    static constexpr float MARGIN = 3.5f;
    static constexpr float CONTAINERS_Y_POSITION = 38;
    static constexpr float OBJECTS_HEIGHT = 258.5f;
    // Together with the promotion width this makes a row 451.5 wide, which fits the 462 wide frame
    // with the 3.5 margin at its left.
    static constexpr float SCROLL_WIDTH = 295;
    static constexpr float CREDIT_PROMO_CONTAINER_WIDTH = 156.5f;
    static constexpr float MARGIN_SCROLL_OBJECTS = 2;
    // Also the highest pack number looked up in the catalogue; entries after the sixth are not
    // shown.
    static constexpr int AMOUNT_OF_CONSUMABLES = 6;
    // Six rows take 225 of the 258.5 high area, which leaves 33.5 for the gaps.
    static constexpr float ROW_HEIGHT = 37.5f;

    CreditMenuView();
    ~CreditMenuView() override;

    // Does the first-stage set-up without waiting for the stage. Whichever comes first does the
    // work, and the other then does nothing.
    void init();

    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return mAtlas; }
    // Set it before initializeViews. A later atlas reaches the rows through restoreProducts, but
    // not the frame or the close.
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
    }
    const std::shared_ptr<platform::display::TextureAtlas>& registrationAtlas() const {
        return mRegistrationAtlas;
    }
    void setRegistrationAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mRegistrationAtlas = std::move(atlas);
    }
    void setPromoStylesAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mPromoStylesAtlas = std::move(atlas);
    }
    void setLevelsAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mLevelsAtlas = std::move(atlas);
    }
    void setLevelsAtlas2(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mLevelsAtlas2 = std::move(atlas);
    }
    // Expects an object whose "products" array holds pack n at index n - 1. It replaces the whole
    // catalogue and shows at the next build.
    void setProductsObjects(nlohmann::json products) { mProducts = std::move(products); }
    const nlohmann::json& productsObjects() const { return mProducts; }
    void setScaleFactor(double factor);
    float scaleFactor() const { return mScale; }

    // Call it once, with atlases, products and scale already set, since each call adds a full set
    // of children.
    void initializeViews();
    bool initializedFlag() const { return mInitialized; }
    void resizeToLobbySize();
    void centerOnStage();
    void setContextView(float stageWidth, float stageHeight);

    void setHeaderTextFieldText(std::string text);
    void setLoadingText(std::string text) { mLoadingText = std::move(text); }
    void updatePlayerLevel(int level);
    int playerLevel() const { return mPlayerLevel; }
    void loadTitle();
    void loaded();
    // The store refused: the header says so until the next loaded().
    void showStoreUnavailable();
    static constexpr const char* STORE_UNAVAILABLE = "STORE NOT AVAILABLE";
    // The header text with the level in place of each comma.
    std::string headerText() const;
    // What the header shows now.
    std::string shownHeader() const { return mHeader ? mHeader->text() : ""; }

    bool active() const { return mActive; }
    void setActive(bool on);
    // Ignored until the views exist; the picture is not kept for later.
    void bigPromoImage(const std::shared_ptr<platform::display::Texture>& texture,
                       int duration = -1);
    void showImages();
    void resetPromoImages();
    void restoreProducts();
    void removeProductsContainer();
    void removePromotionOverlay();

    // The view only stores this flag for others to read; rows report their taps whatever it says.
    bool serviceReadyToPurchase() const { return mServiceReady; }
    void setServiceReadyToPurchase(bool on) { mServiceReady = on; }

    const std::shared_ptr<creditMenuService::service::CreditMenuService>& service() const {
        return mService;
    }
    const std::shared_ptr<ScrollContainerCreditMenuView>& list() const { return mList; }
    const std::shared_ptr<CreditMenuViewPromotionsContainer>& carousel() const { return mCarousel; }
    const std::shared_ptr<platform::display::Sprite>& overlay() const { return mOverlay; }

    platform::signals::Signal<> viewsInitialized;
    platform::signals::Signal<> initialized;
    // Passes on the id a row sends with its own tapped signal, whereas productChosen comes from
    // the panel's touch handling.
    platform::signals::Signal<std::string> clickedToPurchase;
    // A tap on a pack's row by its product name; other parts of the panel choose nothing.
    platform::signals::Signal<std::string> productChosen;
    platform::signals::Signal<std::string>& productChosenSignal() override { return productChosen; }
    // The same signal the service holds, so a listener here also hears the credits and no-network
    // buttons.
    platform::signals::Signal<>& closeClickedSignal() override { return mService->buttonClicked; }

  private:
    void onFirstStage();
    void onTouch(platform::display::TouchEvent& event);
    void buildProducts();
    // The default of 0.5 draws a picture at half its texture size; icons, sale badges and the
    // stars pass 1 instead.
    std::shared_ptr<platform::display::Image> picture(
        const std::shared_ptr<platform::display::TextureAtlas>& atlas, const std::string& name,
        float scale = 0.5f) const;
    std::shared_ptr<platform::display::DisplayObject> priceButton(int pack) const;
    void showHeader(const std::string& text);
    bool isProductRow(const std::string& name) const;

    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mRegistrationAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mPromoStylesAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mLevelsAtlas;
    std::shared_ptr<platform::display::TextureAtlas> mLevelsAtlas2;
    // Starts as the built-in catalogue, so the panel has products before the host sets its own.
    nlohmann::json mProducts;
    float mScale = 1;
    int mPlayerLevel = 0;
    // Holds the text before the level is put in, so a new level can be filled in again. This
    // default has no comma and reads the same at every level.
    std::string mHeaderText = "HUGE SAVINGS ON CREDITS";
    std::string mLoadingText = "LOADING;";
    bool mInitialized = false;
    bool mActive = false;
    bool mServiceReady = false;
    bool mOnStageBefore = false;
    float mLobbyWidth = 0;
    float mLobbyHeight = 0;
    // Made with the view and never replaced, so it is used without null checks.
    std::shared_ptr<creditMenuService::service::CreditMenuService> mService =
        std::make_shared<creditMenuService::service::CreditMenuService>();
    std::shared_ptr<platform::display::Quad> mBackground;
    std::shared_ptr<platform::display::TextField> mHeader;
    // Null until the first build, unlike the service, so methods check it or mInitialized first.
    std::shared_ptr<ScrollContainerCreditMenuView> mList;
    std::shared_ptr<CreditMenuViewPromotionsContainer> mCarousel;
    std::shared_ptr<platform::display::Sprite> mOverlay;
};

}  // namespace kx7::zorvek::creditMenuViews::view
