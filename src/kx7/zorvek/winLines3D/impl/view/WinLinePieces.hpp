#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"

// The pieces a win line is drawn with. Each is made once and then only turned, shown, hidden
// and given other parts of the sheet. Turns are degrees about X; rows count from 1 at the top.
namespace kx7::zorvek::winLines3D::impl::view {

// The symbol frame of one reel: two halves of the one geometry, the left one mirrored. On a reel
// of the line with no symbol of the win it becomes a pass-through piece.
class SymbolWinLine3D : public platform::scene3d::ObjectContainer3D {
  public:
    static constexpr int kFramesPerStep = 2;

    SymbolWinLine3D() { setName("symbol"); }

    void setLeftMesh(const std::shared_ptr<platform::scene3d::Mesh>& mesh);
    void setRightMesh(const std::shared_ptr<platform::scene3d::Mesh>& mesh);
    const std::shared_ptr<platform::scene3d::Mesh>& leftMesh() const { return left_; }
    const std::shared_ptr<platform::scene3d::Mesh>& rightMesh() const { return right_; }

    double rotationFactor() const { return rf_; }
    void setRotationFactor(double degrees) { rf_ = degrees; }
    void setSpriteSheetJSON(std::shared_ptr<const api::vo::SpriteSheetJSON> sheet) {
        sheet_ = std::move(sheet);
    }
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    void scaleUVs(float u, float v);

    float width() const { return bounds().width(); }
    float height() const { return bounds().height(); }
    // Either value first stops the animation.
    void setPieceVisible(bool visible);
    // A frame over the row, cycling through the sheet's "symbol" images.
    void setWinLineToRow(int row);
    // A pass-through piece joining the rows of the previous and the next reel. False, with the
    // piece hidden, when a row is missing or the sheet lacks the image.
    bool setLineTo(int previousRow, int row, int nextRow);
    int step() const { return step_; }
    bool animating() const { return animating_; }

  private:
    void turnToRow(int row);
    void animate();
    void offsetBoth(const api::vo::FrameVO& frame, float rightShiftTexels);

    std::shared_ptr<platform::scene3d::Mesh> left_, right_;
    float rightWidth_ = 0;
    double rf_ = 0;
    std::shared_ptr<const api::vo::SpriteSheetJSON> sheet_;
    std::string id_;
    int step_ = 1;
    bool animating_ = false;
    struct FirstPlace {
        float leftX, leftTurn, rightTurn;
    };
    std::optional<FirstPlace> first_;
};

// A connector between the frames of two neighbouring reels (id k: reel k to k + 1, the last
// one beyond the last reel; id -1 before reel 0). Three meshes, one per row it may cross.
class LineWinLine3D : public platform::scene3d::ObjectContainer3D {
  public:
    static constexpr float kCellTexels = 128;

    LineWinLine3D() { setName("line"); }

    double rotationFactor() const { return rf_; }
    void setRotationFactor(double degrees) { rf_ = degrees; }
    // Base turns follow the row count: 3 and 4 rows have them, others 0.
    void createMeshes(const std::shared_ptr<const platform::scene3d::Geometry>& geometry,
                      const std::shared_ptr<platform::scene3d::Material>& material, int rows,
                      float zOffset);
    void setSpriteSheetJSON(std::shared_ptr<const api::vo::SpriteSheetJSON> sheet) {
        sheet_ = std::move(sheet);
    }
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    void scaleUVs(float u, float v);
    void rotateMeshes(float degrees);

    void setPieceVisible(bool visible);
    bool pieceVisible() const;
    // False, with the connector hidden, when the sheet lacks the image the rows ask for.
    bool setLineFromTo(int fromRow, int toRow);
    const std::array<std::shared_ptr<platform::scene3d::Mesh>, 3>& meshes() const {
        return meshes_;
    }
    const std::array<float, 3>& baseTurns() const { return base_; }
    // The image the last drawing used.
    const std::string& imageName() const { return image_; }

  private:
    std::array<std::shared_ptr<platform::scene3d::Mesh>, 3> meshes_;
    std::array<float, 3> base_{};
    double rf_ = 0;
    std::shared_ptr<const api::vo::SpriteSheetJSON> sheet_;
    std::string id_;
    std::string image_;
};

}  // namespace kx7::zorvek::winLines3D::impl::view
