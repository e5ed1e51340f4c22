#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/GameMessageBody.hpp"
#include "vuvizodizav/net/GameMessageHeader.hpp"

namespace transport_test {

// A game model whose request-side fields are plain, with the game's header and body builders.
// It is never made current, so several may exist at once.
class FakeGame : public vuvizodizav::game::GameModel {
  public:
    // The getters below read these fields, so an assignment takes effect at the next read and
    // sends no event. The inherited setters do not write them.
    std::string userName_ = "player1";
    std::string password_ = "X04CY1muQyGdumbhnZBRoM==";
    std::string playMode_ = "Money";
    std::string uToken_ = "U-1";
    std::string ugiToken_ = "UGI-1";
    std::string gsid_ = "123";
    std::string denomination_ = "0.05";
    std::vector<std::string> neededParams_;
    // Empty until a test or its fixture fills in the server to post to.
    std::string serviceURL_;
    std::string gameInstanceID_ = "44";
    std::string gameType_ = "slotGame";
    std::string gameAction_ = "SPIN";
    pugi::xml_document bonus_;  // empty: no bonus running
    // Held through the base type so that a test can swap in another header builder. A builder may
    // carry state from one request to the next, so replacing it also drops what it remembers.
    std::shared_ptr<vuvizodizav::net::MessageHeader> header_ =
        std::make_shared<vuvizodizav::net::GameMessageHeader>();
    std::shared_ptr<vuvizodizav::net::MessageBody> body_ =
        std::make_shared<vuvizodizav::net::GameMessageBody>();

    std::string userName() const override { return userName_; }
    std::string password() const override { return password_; }
    std::string playMode() const override { return playMode_; }
    std::string uToken() const override { return uToken_; }
    std::string ugiToken() const override { return ugiToken_; }
    std::string gsid() const override { return gsid_; }
    // Shared by all fakes, unlike body_ and header_; destroying it affects each model that uses
    // it.
    std::shared_ptr<vuvizodizav::net::BasicMessage> requestMessage() const override {
        return vuvizodizav::net::BasicMessage::instance();
    }
    std::shared_ptr<vuvizodizav::net::MessageBody> requestMessageBody() const override {
        return body_;
    }
    std::shared_ptr<vuvizodizav::net::MessageHeader> requestMessageHeader() const override {
        return header_;
    }
    std::string selectedDenomination() const override { return denomination_; }
    std::vector<std::string> getPlayerInfo_NeededParams() const override { return neededParams_; }
    std::string serviceURL() const override { return serviceURL_; }
    std::string gameInstanceID() const override { return gameInstanceID_; }
    std::string gameType() const override { return gameType_; }
    std::string gameAction() const override { return gameAction_; }
    // An empty document gives a null node, which stands for no bonus. Otherwise the node points
    // into bonus_ and is valid until that document is reset or loaded again.
    pugi::xml_node bonusGameRequestXML() const override { return bonus_.document_element(); }
};

// The slot game's kind of model: marked as a test model.
class FakeTestGame : public FakeGame, public vuvizodizav::ITest {};

// Records what the game transport hands the controller.
class FakeController : public vuvizodizav::IController {
  public:
    // Replies in the order they arrive. The shared pointers keep the documents alive for checks
    // made after the transport has finished.
    std::vector<std::shared_ptr<pugi::xml_document>> responses;
    int serverErrors = 0;
    std::vector<std::string> retryAttempts;
    std::vector<std::string> retryErrors;

    void handle_ServerResponse(std::shared_ptr<pugi::xml_document> reply) override {
        responses.push_back(std::move(reply));
    }
    // The overrides without a body below just satisfy the interface; calls to them leave no
    // record.
    void destroy() override {}
    void handle_ServerResponse_URLRequestMethod_GET(std::shared_ptr<pugi::xml_document>) override {}
    void saveAssetsToModel() override {}
    void setLoadedFonts() override {}
    void send_LoginRequest(const std::string&, const std::string&) override {}
    void send_InfoContentRequest(int) override {}
    void send_GetConfig(const std::string&, const std::string&) override {}
    void loadAsset(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
    // Gives an empty std::any, so a caller that casts the result gets no element.
    std::any initElement(const std::string&, const vuvizodizav::ElementParams&) override {
        return {};
    }
    void resume() override {}
    void playSound(const std::string&, bool) override {}
    void stopSound(const std::string&) override {}
    void denomination(double) override {}
    void handle_ServerError() override { ++serverErrors; }
    // Attempts and final errors are kept apart, each by message id, so a test can check how often
    // and for which message the transport retried.
    void onRetryAttempt(const std::string& msgId) override { retryAttempts.push_back(msgId); }
    void onRetryMessageError(const std::string& msgId) override { retryErrors.push_back(msgId); }
};

}  // namespace transport_test
