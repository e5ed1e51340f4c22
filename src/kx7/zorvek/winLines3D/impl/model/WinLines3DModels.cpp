/*
 * Keeps the checked configuration and the built pieces for the set-up commands, and passes line
 * selections on. setConfig must succeed before the settings are read; the pieces are then added
 * and looked up by name and id.
 */
#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"

#include "kx7/zorvek/winLines3D/impl/view/WinLinePieces.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::winLines3D::impl::model {

void WinLines3DConfigModel::setConfig(std::shared_ptr<const api::vo::WinLine3DConfigVO> config) {
    std::string missing;
    const int rows = config->rows(), reels = config->columns();
    const auto& lines = config->winLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (int k = 0; k < reels; ++k) {
            const char c = k < int(lines[i].size()) ? lines[i][std::size_t(k)] : '\0';
            // "-": the line does not touch that reel.
            if (c != '-' && (c < '1' || c > '0' + rows))
                missing += (missing.empty() ? "" : ", ") + std::string("line ") +
                           std::to_string(i + 1) + " reel " + std::to_string(k);
        }
    if (!missing.empty())
        throw WinLinesConfigurationError("configured win lines name no row 1 to " +
                                         std::to_string(rows) + " at: " + missing);
    // Reached only when every line passed, so a rejected configuration leaves the former one in
    // place.
    config_ = std::move(config);
    texture_ = config_->atfTexture();
}

namespace {
bool flag(const std::string& text, const char* what) {
    if (text == "true")
        return true;
    // Empty counts as false here, unlike showEmptySymbols, where it counts as true.
    if (text == "false" || text.empty())
        return false;
    if (std::string_view(what) == "showIDs")
        throw WinLinesConfigurationError("wrong showIDs attribute on <winLines showIDs=''>");
    throw WinLinesConfigurationError("wrong showLines attribute on <winLines showLines=''>");
}
}  // namespace

bool WinLines3DConfigModel::showIDs() const {
    return flag(config_->showIDs(), "showIDs");
}

bool WinLines3DConfigModel::showLines() const {
    return flag(config_->showLines(), "showLines");
}

void WinLines3DConfigModel::addWinLineSymbol(const std::shared_ptr<view::SymbolWinLine3D>& f) {
    // The key joins name and id, as in "symbol0"; adding a second piece under the same key
    // replaces the first.
    symbols_[f->name() + f->id()] = f;
}

void WinLines3DConfigModel::addLine(const std::shared_ptr<view::LineWinLine3D>& c) {
    lines_[c->name() + c->id()] = c;
}

std::shared_ptr<view::SymbolWinLine3D> WinLines3DConfigModel::getWinLineSymbolByID(
    const std::string& id) const {
    auto it = symbols_.find(id);
    return it == symbols_.end() ? nullptr : it->second;
}

std::shared_ptr<view::LineWinLine3D> WinLines3DConfigModel::getWinLineLineByID(
    const std::string& id) const {
    auto it = lines_.find(id);
    return it == lines_.end() ? nullptr : it->second;
}

WinLines3DStateModel::WinLines3DStateModel(platform::inject::Injector& in) {
    auto manager = in.getInstance<api::manager::IWinLine3DManager>();
    // The slot captures this, so it must not be called once the model is gone.
    relay_ =
        manager->selectOneWinLine().add([this](int id, const std::string& positions, double delay) {
            select_.dispatch(id, positions, delay);
        });
}

}  // namespace kx7::zorvek::winLines3D::impl::model
