/*
 * Shows one win line at a time by telling the frames and connectors it holds what to draw. A
 * selection goes through oneWinLineSelected to drawLine, which walks the reels and combines two
 * texts: the positions passed in, with one character per reel, and the configured rows of the
 * line. The idle flag goes false when a line is drawn and true when it is removed, and its changes
 * are dispatched. A removal may be scheduled with a delay, and a new selection replaces it.
 */
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainer.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::zorvek::winLines3D::impl::view {

namespace {

bool none(char c) {
    return c == '-' || c == '0';
}

// Reading past either end gives '\0', so positions shorter than the reel count count as having no
// symbol there.
char at(const std::string& s, int k) {
    return k >= 0 && k < int(s.size()) ? s[std::size_t(k)] : '\0';
}

}  // namespace

WinLines3DContainer::~WinLines3DContainer() {
    cancelRemoval();
}

void WinLines3DContainer::setSpriteSheetJSON(
    const std::shared_ptr<const api::vo::SpriteSheetJSON>& sheet) {
    for (auto& [id, line] : lineById_)
        line->setSpriteSheetJSON(sheet);
    for (auto& [id, symbol] : symbolById_)
        symbol->setSpriteSheetJSON(sheet);
}

// Pieces are keyed by their id read as a number, so the id must be set before this call; text that
// is no number reads as 0.
void WinLines3DContainer::addLine(const std::shared_ptr<LineWinLine3D>& line) {
    lineById_[std::atoi(line->id().c_str())] = line;
    addChild(line);
}

void WinLines3DContainer::addSymbol(const std::shared_ptr<SymbolWinLine3D>& symbol) {
    symbolById_[std::atoi(symbol->id().c_str())] = symbol;
    addChild(symbol);
    symbol->setPieceVisible(false);
}

LineWinLine3D* WinLines3DContainer::line(int id) const {
    auto it = lineById_.find(id);
    return it == lineById_.end() ? nullptr : it->second.get();
}

SymbolWinLine3D* WinLines3DContainer::symbol(int id) const {
    auto it = symbolById_.find(id);
    return it == symbolById_.end() ? nullptr : it->second.get();
}

void WinLines3DContainer::setIdle(bool idle) {
    // Only changes are dispatched: two selections in a row send false once.
    if (idle == idle_)
        return;
    idle_ = idle;
    idleableSignal_.dispatch(idle);
}

void WinLines3DContainer::cancelRemoval() {
    if (removal_)
        removal_->kill();
    removal_.reset();
}

void WinLines3DContainer::oneWinLineSelected(int id, const std::string& positions, double delay) {
    drawLine(id, positions);
    // Without this, the timer of the previous line would remove the new one early.
    cancelRemoval();
    // With a delay of 0 or NaN the line stays until the next selection or an explicit removeLine.
    if (delay != 0 && !std::isnan(delay)) {
        auto self = std::static_pointer_cast<WinLines3DContainer>(shared_from_this());
        removal_ = platform::tween::delayedCall(platform::tween::Delay::seconds(delay), self,
                                                &WinLines3DContainer::removeLine);
    }
}

void WinLines3DContainer::removeLine() {
    setIdle(true);
    // Also needed when the timer itself called this, so that removalPending turns false.
    cancelRemoval();
    for (auto& [id, line] : lineById_)
        line->setPieceVisible(false);
    for (auto& [id, symbol] : symbolById_)
        symbol->setPieceVisible(false);
}

// Line ids count from 1 and reels from 0: if the first line is "12321", configuredRow(1, 2) is 3.
// An unknown id, a reel past the text or a character other than 1 to 9 gives 0.
int WinLines3DContainer::configuredRow(int id, int k) const {
    if (id < 1 || id > int(lines_.size()))
        return 0;
    char c = at(lines_[std::size_t(id - 1)], k);
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

void WinLines3DContainer::drawLine(int id, const std::string& positions) {
    setIdle(false);
    const int n = reels_;
    auto hideLine = [this](int k) {
        if (auto* l = line(k))
            l->setPieceVisible(false);
    };
    auto drawConnector = [this, id](int k, int from, int to) {
        auto* l = line(k);
        if (!l)
            return;
        if (from > 0 && to > 0) {
            l->setLineFromTo(from, to);
            return;
        }
        platform::core::trace([&] {
            return "win line " + std::to_string(id) + " has no configured row for connector " +
                   std::to_string(k) + "; it stays hidden";
        });
        l->setPieceVisible(false);
    };
    for (int k = 0; k < n; ++k) {
        const char c = at(positions, k);
        const char next = at(positions, k + 1);
        SymbolWinLine3D* frame = symbol(k);
        // Without a configured line to follow, the digits in positions are the rows themselves:
        // "2-3" frames row 2 on reel 0 and row 3 on reel 2, and hides the frame between.
        if (!showLines_ || id == 0) {
            if (showLines_) {
                hideLine(k);
                if (k == 0)
                    hideLine(-1);
            }
            if (frame) {
                if (c >= '1' && c <= '9')
                    frame->setWinLineToRow(c - '0');
                else
                    frame->setPieceVisible(false);
            }
            continue;
        }
        // Before the first reel its own row is repeated, so a pass-through piece there starts
        // level.
        auto p = [&](int reel) {
            if (reel < 0)
                reel = 0;
            return reel >= n ? 0 : configuredRow(id, reel);
        };
        if (k == 0) {
            if (showIDs_ && c != '-' && c != '\0')
                drawConnector(-1, p(0), p(0));
            else
                hideLine(-1);
        }
        if (k < n - 1) {
            // With empty symbols shown, the line runs over all reels and a connector is drawn just
            // where the row changes. Otherwise it stops with the win: on five reels, "111--" draws
            // connectors 0 and 1 and hides the rest.
            if (showEmptySymbols_) {
                if (p(k) != p(k + 1))
                    drawConnector(k, p(k), p(k + 1));
                else
                    hideLine(k);
            } else if (next != '-' && next != '\0') {
                drawConnector(k, p(k), p(k + 1));
            } else {
                hideLine(k);
            }
        } else {
            if (showEmptySymbols_ && showIDs_ && c != '\0' && !none(c))
                drawConnector(k, p(k), p(k));
            else
                hideLine(k);
        }
        if (!frame)
            continue;
        // Here positions says only whether the reel has a symbol of the win; the row comes from
        // the configured line.
        if (c != '\0' && !none(c)) {
            if (p(k) > 0)
                frame->setWinLineToRow(p(k));
            else {
                platform::core::trace([&] {
                    return "win line " + std::to_string(id) + " has no configured row on reel " +
                           std::to_string(k) + "; its frame stays hidden";
                });
                frame->setPieceVisible(false);
            }
        } else if (showEmptySymbols_) {
            // The last reel has no next one, so its own row is used and the piece ends level.
            frame->setLineTo(p(k - 1), p(k), k < n - 1 ? p(k + 1) : p(k));
        } else {
            frame->setPieceVisible(false);
        }
    }
}

}  // namespace kx7::zorvek::winLines3D::impl::view
