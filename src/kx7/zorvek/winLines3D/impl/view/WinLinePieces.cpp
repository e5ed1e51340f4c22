/*
 * Draws the two kinds of win-line piece by turning existing meshes and moving their UV offsets
 * over one sprite sheet. A symbol frame either cycles images over a row, with animate scheduling
 * its own next step, or stands still as a pass-through piece. A connector shows one to three
 * meshes, depending on how many rows it crosses. Each drawing first puts the meshes back to their
 * starting turns, so turns from earlier drawings do not add up. Meshes and rotation factor have to
 * be set before the first drawing.
 */
#include "kx7/zorvek/winLines3D/impl/view/WinLinePieces.hpp"

#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::zorvek::winLines3D::impl::view {

namespace {

// Steps count from 1: key("symbol", 1) gives "symbol-1.png".
std::string key(const std::string& image, int step) {
    return image + "-" + std::to_string(step) + ".png";
}

void logMissing(const std::string& what) {
    platform::core::trace([&] { return "win line: " + what + "; the piece stays hidden"; });
}

}  // namespace

void SymbolWinLine3D::setLeftMesh(const std::shared_ptr<platform::scene3d::Mesh>& mesh) {
    left_ = mesh;
    mesh->setRotationZ(180);
    mesh->setZ(1);
    addChild(mesh);
}

void SymbolWinLine3D::setRightMesh(const std::shared_ptr<platform::scene3d::Mesh>& mesh) {
    right_ = mesh;
    rightWidth_ = mesh->bounds().width();
    mesh->setZ(1);
    addChild(mesh);
}

void SymbolWinLine3D::scaleUVs(float u, float v) {
    for (auto* m : {left_.get(), right_.get()})
        if (m)
            m->setUvScale({u, v});
}

// The pending step is cancelled even when showing, so a restarted frame never has two animation
// chains running.
void SymbolWinLine3D::setPieceVisible(bool visible) {
    platform::tween::cancelDelayedCallsTo(this, &SymbolWinLine3D::animate);
    animating_ = false;
    setVisible(visible);
}

// The places of both halves are recorded on the first call and every later turn starts from them,
// so the meshes must be in position by then. Row 1 adds no turn; with a factor of 20, row 3 turns
// the right half by +40 and the left one, which is half turned about Z, by -40.
void SymbolWinLine3D::turnToRow(int row) {
    if (!first_)
        first_ = FirstPlace{left_->x(), left_->rotationX(), right_->rotationX()};
    left_->setX(first_->leftX);
    left_->setRotationX(first_->leftTurn);
    right_->setRotationX(first_->rightTurn);
    left_->setRotationZ(180);
    const auto turn = float(rf_ * (row - 1));
    left_->setRotationX(left_->rotationX() - turn);
    right_->setRotationX(right_->rotationX() + turn);
}

// UV offsets are fractions of the sheet: a frame at x 256 on a sheet 1024 wide gives 0.25 for the
// left half, and a shift of 64 texels gives 0.3125 for the right one.
void SymbolWinLine3D::offsetBoth(const api::vo::FrameVO& frame, float rightShiftTexels) {
    const auto& size = sheet_->size();
    left_->setUvOffset({float(frame.frame().x / size.width), float(frame.frame().y / size.height)});
    right_->setUvOffset({float((frame.frame().x + rightShiftTexels) / size.width),
                         float(frame.frame().y / size.height)});
}

void SymbolWinLine3D::setWinLineToRow(int row) {
    setPieceVisible(true);
    turnToRow(row);
    animating_ = true;
    animate();
}

void SymbolWinLine3D::animate() {
    // Runs for as long as the frame stays shown; setPieceVisible cancels the next step.
    auto self = std::static_pointer_cast<SymbolWinLine3D>(shared_from_this());
    // Scheduled before the image is looked up, so that setPieceVisible(false) below also cancels
    // this step when no image is found.
    platform::tween::delayedCall(platform::tween::Delay::frames(kFramesPerStep), self,
                                 &SymbolWinLine3D::animate);
    const api::vo::FrameVO* frame = sheet_ ? sheet_->getFrameByName(key("symbol", step_)) : nullptr;
    // Running past the last image wraps round: with symbol-1 to symbol-3 in the sheet, step 4
    // finds nothing and the cycle goes back to 1.
    if (!frame && sheet_) {
        step_ = 1;
        frame = sheet_->getFrameByName(key("symbol", step_));
    }
    if (!frame) {
        logMissing("the sheet has no \"" + key("symbol", 1) + "\"");
        setPieceVisible(false);
        return;
    }
    ++step_;
    offsetBoth(*frame, 0);
}

bool SymbolWinLine3D::setLineTo(int previousRow, int row, int nextRow) {
    setPieceVisible(true);
    step_ = 1;
    turnToRow(row);
    // The pass-through image runs unmirrored across both halves, so the left one loses its half
    // turn about Z, takes the right one's X turn and moves along by one width. This must follow
    // turnToRow, which restores the mirrored placing.
    left_->setRotationZ(0);
    left_->setRotationX(right_->rotationX());
    left_->setX(first_->leftX + rightWidth_);
    // Row 0 stands for "none configured" and must be caught before it enters the image name.
    if (previousRow == 0 || row == 0 || nextRow == 0) {
        logMissing("reel " + id_ + " has no configured row next to it");
        setPieceVisible(false);
        return false;
    }
    // Each digit is a neighbour's row relative to this one, with 2 meaning the same row: rows 1,
    // 2, 3 give "line13" and three equal rows give "line22".
    const std::string image =
        "line" + std::to_string(previousRow - row + 2) + std::to_string(nextRow - row + 2);
    const api::vo::FrameVO* frame = sheet_ ? sheet_->getFrameByName(key(image, step_)) : nullptr;
    if (!frame) {
        logMissing("the sheet has no \"" + key(image, step_) + "\"");
        setPieceVisible(false);
        return false;
    }
    ++step_;
    // The halves are two columns of one image.
    offsetBoth(*frame, 64);
    return true;
}

void LineWinLine3D::createMeshes(const std::shared_ptr<const platform::scene3d::Geometry>& geometry,
                                 const std::shared_ptr<platform::scene3d::Material>& material,
                                 int rows, float zOffset) {
    for (int j = 0; j < 3; ++j) {
        auto mesh = std::make_shared<platform::scene3d::Mesh>(geometry, material);
        mesh->setVisible(false);
        mesh->setZ(zOffset);
        // The bases centre the rows about 0: with a factor of 20, three rows give -20, 0, 20 and
        // four rows give -30, -10, 10. The first mesh thus starts on row 1.
        base_[j] = rows == 3 ? float((j - 1) * rf_) : rows == 4 ? float((j - 1.5) * rf_) : 0.f;
        mesh->setRotationX(base_[j]);
        meshes_[j] = mesh;
        addChild(mesh);
    }
}

void LineWinLine3D::scaleUVs(float u, float v) {
    for (auto& m : meshes_)
        if (m)
            m->setUvScale({u, v});
}

// Adds to the current turn, so setLineFromTo restores the bases before calling it.
void LineWinLine3D::rotateMeshes(float degrees) {
    for (auto& m : meshes_)
        if (m)
            m->setRotationX(m->rotationX() + degrees);
}

void LineWinLine3D::setPieceVisible(bool visible) {
    for (auto& m : meshes_)
        if (m)
            m->setVisible(visible);
}

// One visible mesh is enough, since a connector that stays on its row or crosses to the next shows
// just the first.
bool LineWinLine3D::pieceVisible() const {
    for (const auto& m : meshes_)
        if (m && m->visible())
            return true;
    return false;
}

bool LineWinLine3D::setLineFromTo(int from, int to) {
    setPieceVisible(true);
    for (int j = 0; j < 3; ++j)
        meshes_[j]->setRotationX(base_[j]);
    const double rf = rf_;
    int used = 1;
    double turn = 0;
    // A positive difference leads down the reel, a negative one up. Row 1 to 3 uses "connect13"
    // and two meshes, row 3 to 1 uses "connect31" and two meshes.
    switch (to - from) {
        case 0:
            image_ = "connect11";
            turn = (from - 1) * rf;
            break;
        case 1:
        case 2:
        case 3:
            used = to - from;
            image_ = "connect1" + std::to_string(to - from + 1);
            // A sloping connector sits half a row below its upper end, which is from here and to
            // in the upward cases. With a factor of 20, rows 2 to 3 turn by 10 + 20 = 30; from row
            // 1 a small correction is taken off unless three meshes are used.
            turn = rf / 2 + (from - 1) * rf - (from == 1 && used < 3 ? rf / 30 : 0);
            break;
        case -1:
        case -2:
        case -3:
            used = from - to;
            image_ = "connect" + std::to_string(from - to + 1) + "1";
            turn = rf / 2 + (to - 1) * rf;
            if (used == 1)
                turn += (from == 2 ? -rf / 27 : 0) + (from == 3 ? rf / 60 : 0);
            break;
        default:
            // An empty name skips the sheet lookup and leads to the hidden result below.
            image_.clear();
    }
    const api::vo::FrameVO* frame =
        sheet_ && !image_.empty() ? sheet_->getFrameByName(key(image_, 1)) : nullptr;
    if (!frame) {
        logMissing(image_.empty() ? "connector " + id_ + " spans more than four rows"
                                  : "the sheet has no \"" + key(image_, 1) + "\"");
        setPieceVisible(false);
        return false;
    }
    rotateMeshes(float(turn));
    const auto& size = sheet_->size();
    // The image is a stack of cells, one per mesh: on a sheet 1024 high, the second mesh reads 128
    // / 1024 = 0.125 further down than the first. Meshes beyond the used count were shown at the
    // top of this method and are hidden again here.
    for (int j = 0; j < 3; ++j) {
        if (j < used)
            meshes_[j]->setUvOffset({float(frame->frame().x / size.width),
                                     float((frame->frame().y + kCellTexels * j) / size.height)});
        else
            meshes_[j]->setVisible(false);
    }
    return true;
}

}  // namespace kx7::zorvek::winLines3D::impl::view
