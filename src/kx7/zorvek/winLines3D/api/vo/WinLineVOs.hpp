/*
 * Holds the settings, sheet frames, geometry and camera values that the game hands to
 * setupWinLines. The configuration record owns the parsed frame table through a shared pointer,
 * and the table owns its frames by value. Everything is fixed at construction except the texture,
 * which can be replaced. The config model checks the win lines and the two display flags later;
 * these records accept them as they come.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {
// Naming the type is enough here, since the records hold only pointers to it.
class Geometry;
struct TextureImage;
}  // namespace platform::scene3d

// The records the win lines are built from.
namespace kx7::zorvek::winLines3D::api::vo {

// A size is stored with x and y at 0; a frame also has its position in the sheet.
struct SheetRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// One image of the win-line sheet.
class FrameVO {
  public:
    // Heights come before widths in the arguments but after them in SheetRect, so the initialisers
    // swap them: a sourceHeight of 40 and a sourceWidth of 60 become {0, 0, 60, 40}.
    FrameVO(std::string name, bool rotated, bool trimmed, double sourceHeight, double sourceWidth,
            double frameX, double frameY, double frameHeight, double frameWidth)
        : name_(std::move(name)),
          rotated_(rotated),
          trimmed_(trimmed),
          sourceSize_{0, 0, sourceWidth, sourceHeight},
          frame_{frameX, frameY, frameWidth, frameHeight} {}

    const std::string& name() const { return name_; }
    bool rotated() const { return rotated_; }
    bool trimmed() const { return trimmed_; }
    // Returns the whole source rectangle, not just its width.
    const SheetRect& sourceSizeW() const { return sourceSize_; }
    const SheetRect& frame() const { return frame_; }

  private:
    std::string name_;
    bool rotated_, trimmed_;
    SheetRect sourceSize_, frame_;
};

// The sheet's frame table, parsed once. Throws ArgumentError when the table has no sheet size.
class SpriteSheetJSON {
  public:
    // Reads everything it needs from the JSON at once and keeps no reference to it.
    explicit SpriteSheetJSON(const nlohmann::json& table);

    const SheetRect& size() const { return size_; }
    // None when the sheet has no image of that name.
    const FrameVO* getFrameByName(const std::string& name) const;

  private:
    SheetRect size_;
    // Keyed by the frame's name in the table. The transparent comparison allows lookups by other
    // text types without first building a std::string.
    std::map<std::string, FrameVO, std::less<>> frames_;
};

// Numeric texts are converted at construction, where unreadable ones become 0. showIDs and
// showLines stay text, because the model interprets them on each read and rejects wrong values
// there.
class WinLine3DConfigVO {
  public:
    // leftHalfRotationX: 0 or not a number leave the left half's turn as computed.
    // showEmptySymbols: "true" or the empty text draw pass-through pieces.
    // reelSpacing: the reels' gap; -1 when the game sets none.
    WinLine3DConfigVO(const std::string& rows, const std::string& columns,
                      const std::string& reelsXPosition, const std::string& reelsYPosition,
                      const std::string& scaleX, const std::string& scaleY,
                      double leftHalfRotationX, const std::string& numItemsOnReels,
                      std::string showIDs, std::string showLines,
                      std::shared_ptr<const platform::scene3d::TextureImage> atfTexture,
                      const nlohmann::json& winLineSpriteSheetJSON,
                      std::vector<std::string> winLines, const std::string& showEmptySymbols,
                      double reelSpacing = -1);

    // Also the highest row a win line may name: WinLines3DConfigModel::setConfig compares each row
    // digit with it.
    int rows() const { return rows_; }
    // The number of reels; setConfig expects that many characters in each win line.
    int columns() const { return columns_; }
    int reelsXPosition() const { return reelsXPosition_; }
    int reelsYPosition() const { return reelsYPosition_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // Added to the computed turn of a frame's left half only, so 0 leaves both halves turned by
    // equal and opposite angles.
    double leftHalfRotationX() const { return leftHalfRotationX_; }
    int numItemsOnReels() const { return numItemsOnReels_; }
    const std::string& showIDs() const { return showIDs_; }
    const std::string& showLines() const { return showLines_; }
    const std::shared_ptr<const platform::scene3d::TextureImage>& atfTexture() const {
        return atfTexture_;
    }
    // The model copies the texture pointer in setConfig, so a replacement made after that does not
    // reach the model's copy.
    void setAtfTexture(std::shared_ptr<const platform::scene3d::TextureImage> t) {
        atfTexture_ = std::move(t);
    }
    const std::shared_ptr<const SpriteSheetJSON>& winLineSpriteSheetJSON() const { return sheet_; }
    // One text per line with one character per reel: a row digit from 1, or "-" where the line
    // does not touch the reel. With three reels, "1-3" means row 1 on reel 0, nothing on reel 1
    // and row 3 on reel 2.
    const std::vector<std::string>& winLines() const { return winLines_; }
    bool showEmptySymbols() const { return showEmptySymbols_; }
    double reelSpacing() const { return reelSpacing_; }

  private:
    int rows_, columns_, reelsXPosition_, reelsYPosition_;
    double scaleX_, scaleY_, leftHalfRotationX_;
    int numItemsOnReels_;
    std::string showIDs_, showLines_;
    std::shared_ptr<const platform::scene3d::TextureImage> atfTexture_;
    // Shared and const, so holders of the table can outlive this record but cannot change it.
    std::shared_ptr<const SpriteSheetJSON> sheet_;
    std::vector<std::string> winLines_;
    bool showEmptySymbols_;
    double reelSpacing_;
};

// A type of its own lets the injector map the geometry by this class; Create3DObjectsCommand asks
// for it that way.
class WinLine3DGeometryVO {
  public:
    explicit WinLine3DGeometryVO(std::shared_ptr<const platform::scene3d::Geometry> geometry)
        : geometry_(std::move(geometry)) {}
    const std::shared_ptr<const platform::scene3d::Geometry>& winLine3DSymbolGeometry() const {
        return geometry_;
    }

  private:
    std::shared_ptr<const platform::scene3d::Geometry> geometry_;
};

// The game's camera settings; the win lines draw through the shared view's camera, which the
// game builds from the same settings, and keep these only for reference.
class WinLinesCameraVO {
  public:
    // Only the exact text "true" switches a lens on. The two flags are read independently, so both
    // or neither may be set.
    WinLinesCameraVO(const std::string& perspectiveLensActive, double perspectiveFar,
                     double perspectiveFieldOfView, double perspectiveDistance,
                     const std::string& orthographicActive, double orthographicFar,
                     double orthographicProjectionHeight, double orthographicDistance)
        : perspectiveLensActive_(perspectiveLensActive == "true"),
          perspectiveFar_(perspectiveFar),
          perspectiveFieldOfView_(perspectiveFieldOfView),
          perspectiveDistance_(perspectiveDistance),
          orthographicActive_(orthographicActive == "true"),
          orthographicFar_(orthographicFar),
          orthographicProjectionHeight_(orthographicProjectionHeight),
          orthographicDistance_(orthographicDistance) {}

    bool perspectiveLensActive() const { return perspectiveLensActive_; }
    double perspectiveFar() const { return perspectiveFar_; }
    double perspectiveFieldOfView() const { return perspectiveFieldOfView_; }
    double perspectiveDistance() const { return perspectiveDistance_; }
    bool orthographicActive() const { return orthographicActive_; }
    double orthographicFar() const { return orthographicFar_; }
    double orthographicProjectionHeight() const { return orthographicProjectionHeight_; }
    double orthographicDistance() const { return orthographicDistance_; }

  private:
    bool perspectiveLensActive_;
    double perspectiveFar_, perspectiveFieldOfView_, perspectiveDistance_;
    bool orthographicActive_;
    double orthographicFar_, orthographicProjectionHeight_, orthographicDistance_;
};

}  // namespace kx7::zorvek::winLines3D::api::vo
