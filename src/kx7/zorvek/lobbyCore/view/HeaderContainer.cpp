/*
 * Places the buttons, logo and status badges of a bar whose right edge is mWidth, and swaps the
 * credit meter for a badge when asked. The widths must be set before anything is added, because
 * positions are computed as each item arrives. The bar needs a parent before addCreditsButton, and
 * the home button should precede the player button. Badges are positioned early but join the tree
 * only when shown.
 */
#include "kx7/zorvek/lobbyCore/view/HeaderContainer.hpp"

namespace kx7::zorvek::lobbyCore::view {

void HeaderContainer::addLogo(const std::shared_ptr<LobbyLogoButton>& logo) {
    mLogo = logo;
    // Halving as an integer keeps the logo on a whole pixel: 1001 less 200 gives 400.
    logo->setX(float(int(mWidth - logo->width()) >> 1));
    mBand = std::make_shared<platform::display::Quad>(float(mWidthForQuad), logo->height() + 4, 0);
    mBand->setY(-4);
    mBand->setX(float(int(mWidth - mWidthForQuad) >> 1));
    // Index 0 puts the band behind the bar's other children.
    addChildAt(mBand, 0);
    addChild(logo);
}

void HeaderContainer::addHomeButton(const std::shared_ptr<LobbyHeaderButton>& button) {
    mHome = button;
    button->setX(0);
    addChild(button);
}

void HeaderContainer::addPlayerInfoButton(const std::shared_ptr<LobbyHeaderButton>& button) {
    mPlayerInfo = button;
    // Placed once, 5 past the home button, or at 5 when there is none yet.
    button->setX((mHome ? mHome->x() + mHome->width() : 0) + 5);
    addChild(button);
}

void HeaderContainer::addCreditsButton(const std::shared_ptr<LobbyHeaderButton>& button) {
    mCredits = button;
    if (auto* area = parent()) {
        // The meter's mediator builds it as it joins the tree.
        area->addChild(button);
    }
    // Aligned after joining the tree, since the width used is that of the built meter.
    alignRight();
    mLabelListener = button->labelUpdated.add([this] { alignRight(); });
}

void HeaderContainer::alignRight() {
    if (!mCredits) {
        return;
    }
    // For a bar 1000 wide, a meter of 200 sits at 800 and a free-credits button of 100 at 697,
    // leaving a gap of 3.
    mCredits->setX(float(mWidth - mCredits->width()));
    if (mFreeCredits) {
        mFreeCredits->setX(mCredits->x() - mFreeCredits->width() - 3);
    }
}

void HeaderContainer::addFreeCreditsButton(const std::shared_ptr<LobbyHeaderButton>& button) {
    mFreeCredits = button;
    addChild(button);
    alignRight();
    // Starts hidden, and no method here shows it again; that is left to users of
    // freeCreditsButton.
    button->setVisible(false);
}

void HeaderContainer::addNoConnectionButton(const std::shared_ptr<NoConnectionButton>& badge) {
    mNoNetwork = badge;
    badge->setX(float(mWidth - badge->width()));
}

void HeaderContainer::addServerErrorButton(const std::shared_ptr<NoConnectionButton>& badge) {
    mServerError = badge;
    badge->setX(float(mWidth - badge->width()));
}

void HeaderContainer::showNoConnection() {
    if (mCredits) {
        mCredits->setVisible(false);
    }
    if (mFreeCredits) {
        mFreeCredits->setVisible(false);
    }
    if (mNoNetwork) {
        addChild(mNoNetwork);
    }
}

void HeaderContainer::showServerError() {
    if (mCredits) {
        mCredits->setVisible(false);
    }
    // Both badges use the same right edge, so the offline one makes way first.
    if (mNoNetwork) {
        mNoNetwork->removeFromParent();
    }
    if (mServerError) {
        addChild(mServerError);
    }
}

void HeaderContainer::showCredits() {
    for (const auto& badge : {mNoNetwork, mServerError}) {
        if (badge) {
            badge->removeFromParent();
        }
    }
    if (mCredits) {
        mCredits->setVisible(true);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
