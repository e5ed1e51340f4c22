#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyLogoButton.hpp"
#include "kx7/zorvek/lobbyCore/view/NoConnectionButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The lobby's top bar: home and player-level buttons at the left, the logo on a black band in
// the middle, the credit meter at the right edge (a child of the bar's parent), and the
// badges that take the meter's place while offline or while the server does not answer.
class HeaderContainer : public platform::display::Sprite {
  public:
    void setStageWidthWithoutMargins(double width) { mWidth = width; }
    double stageWidthWithoutMargins() const { return mWidth; }
    void setWidthForQuad(int width) { mWidthForQuad = width; }
    int widthForQuad() const { return mWidthForQuad; }

    void addLogo(const std::shared_ptr<LobbyLogoButton>& logo);
    void addHomeButton(const std::shared_ptr<LobbyHeaderButton>& button);
    void addPlayerInfoButton(const std::shared_ptr<LobbyHeaderButton>& button);
    // Into the bar's parent, right-aligned; it stays flush right as its label changes.
    void addCreditsButton(const std::shared_ptr<LobbyHeaderButton>& button);
    void addFreeCreditsButton(const std::shared_ptr<LobbyHeaderButton>& button);
    void addNoConnectionButton(const std::shared_ptr<NoConnectionButton>& badge);
    void addServerErrorButton(const std::shared_ptr<NoConnectionButton>& badge);

    void showNoConnection();
    void showServerError();
    void showCredits();

    const std::shared_ptr<LobbyHeaderButton>& freeCreditsButton() const { return mFreeCredits; }
    const std::shared_ptr<LobbyHeaderButton>& creditsButton() const { return mCredits; }
    const std::shared_ptr<LobbyHeaderButton>& homeButton() const { return mHome; }
    const std::shared_ptr<LobbyHeaderButton>& playerInfoButton() const { return mPlayerInfo; }
    const std::shared_ptr<LobbyLogoButton>& logoButton() const { return mLogo; }
    const std::shared_ptr<NoConnectionButton>& noConnectionButton() const { return mNoNetwork; }
    const std::shared_ptr<NoConnectionButton>& serverErrorButton() const { return mServerError; }

  private:
    void alignRight();

    double mWidth = 0;
    int mWidthForQuad = 0;
    std::shared_ptr<LobbyLogoButton> mLogo;
    std::shared_ptr<platform::display::Quad> mBand;
    std::shared_ptr<LobbyHeaderButton> mHome;
    std::shared_ptr<LobbyHeaderButton> mPlayerInfo;
    std::shared_ptr<LobbyHeaderButton> mCredits;
    std::shared_ptr<LobbyHeaderButton> mFreeCredits;
    std::shared_ptr<NoConnectionButton> mNoNetwork;
    std::shared_ptr<NoConnectionButton> mServerError;
    platform::signals::ScopedConnection mLabelListener;
};

}  // namespace kx7::zorvek::lobbyCore::view
