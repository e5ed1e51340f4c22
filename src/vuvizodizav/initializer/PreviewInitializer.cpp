#include "vuvizodizav/initializer/PreviewInitializer.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/initializer/constants/ActionType.hpp"

namespace vuvizodizav::initializer {

using constants::GameActionType;
using errors::InitializerError;

PreviewInitializer::PreviewInitializer(std::shared_ptr<IInitializationManager> queue,
                                       std::string gameMode, std::string envelopeRoot)
    : GameCoreInitializer(std::move(queue), std::move(gameMode), std::move(envelopeRoot)) {
    actions_ = {GameActionType::PREVIEW_GAME};
}

void PreviewInitializer::readParams(const StartParams& params) {
    gameLogId_ = params.text("gameLogId");
    previewGsid_ = params.text("gsid");
    auto logId = platform::core::leadingNumber(gameLogId_);
    auto gsid = platform::core::leadingNumber(previewGsid_);
    if (!logId || !(*logId >= 0) || !gsid || !(*gsid > 0))
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
    GameCoreInitializer::readParams(params);
}

bool PreviewInitializer::appendBody(pugi::xml_node message) {
    if (currentAction_ != GameActionType::PREVIEW_GAME)
        return GameCoreInitializer::appendBody(message);
    pugi::xml_node preview = message.append_child("previewGame");
    preview.append_attribute("gameLogId") = gameLogId_.c_str();
    preview.append_attribute("gsid") = previewGsid_.c_str();
    return true;
}

bool PreviewInitializer::handleResponseAction(const std::string& actionType,
                                              pugi::xml_node action) {
    if (actionType == GameActionType::PREVIEW_GAME)
        return true;
    return GameCoreInitializer::handleResponseAction(actionType, action);
}

void PreviewInitializer::addInitializedData(InitializedData& data) const {
    GameCoreInitializer::addInitializedData(data);
    data.set("gameLogId", gameLogId_);
}

}  // namespace vuvizodizav::initializer
