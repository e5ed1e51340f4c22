/*
 * Builds the win-line pieces and lays them out over the reels. Create3DObjectsCommand makes a
 * frame and a connector for each reel plus one extra connector, and stores them in the config
 * model under name and id. AddWinLines3DCommand must run after it: it fetches the pieces by those
 * keys, positions and scales them, and puts them into the scene in one container.
 */
#include "kx7/zorvek/winLines3D/impl/command/config/SetUpCommands.hpp"

#include <cstdint>

#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainer.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/View3D.hpp"

namespace kx7::zorvek::winLines3D::impl::command::config {

namespace {

// Width and height of a PNG from its header; none for other bytes.
bool pngSize(const platform::scene3d::TextureImage& image, double& w, double& h) {
    const auto& b = image.bytes;
    // The PNG signature, the first chunk's length and type, and the two sizes fill 24 bytes. Other
    // data leaves w and h as they were, so the caller keeps the size from the frame table.
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G')
        return false;
    // Reads a big-endian 32-bit number: the bytes 0, 0, 8, 0 give 2048. Widening each byte first
    // keeps the shift by 24 out of the sign bit.
    auto be = [&b](std::size_t at) {
        return double(std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                      std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]));
    };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0;
}

}  // namespace

Create3DObjectsCommand::Create3DObjectsCommand(platform::inject::Injector& in)
    : model_(in.getInstance<model::WinLines3DConfigModel>()),
      geometry_(in.getInstance<api::vo::WinLine3DGeometryVO>()) {}

void Create3DObjectsCommand::execute() {
    using view::LineWinLine3D;
    using view::SymbolWinLine3D;
    // The angle between neighbouring symbols on a reel: 12 items give 30 degrees. The item count
    // must not be 0.
    const double rf = 360.0 / model_->numberOfItemsOnReel();
    const int rows = model_->numOfRows();
    auto material = std::make_shared<platform::scene3d::Material>();
    material->name = "winLines";
    material->texture = model_->textureMaterial();
    // The model's coordinates are authored for a 2048 x 2048 sheet.
    double w = model_->spriteSheetJSON()->size().width,
           h = model_->spriteSheetJSON()->size().height;
    if (material->texture)
        pngSize(*material->texture, w, h);
    // Rescales the authored texture coordinates to the real sheet: a 1024 wide sheet gives u = 2,
    // a 4096 wide one 0.5.
    const auto u = float(2048 / w), v = float(2048 / h);
    const auto& geometry = geometry_->winLine3DSymbolGeometry();

    auto connector = [&](const std::string& id) {
        auto line = std::make_shared<LineWinLine3D>();
        line->setRotationFactor(rf);
        line->createMeshes(geometry, material, rows, 1);
        line->setId(id);
        line->scaleUVs(u, v);
        model_->addLine(line);
    };
    // The extra connector, which AddWinLines3DCommand places on the outer side of reel 0.
    connector("-1");
    // With 30 degrees per item, four rows turn each half by 45 degrees, other row counts by 30.
    const double halfTurn = rows == 4 ? 1.5 * rf : rf;
    for (int k = 0; k < model_->numberOfReels(); ++k) {
        auto frame = std::make_shared<SymbolWinLine3D>();
        auto left = std::make_shared<platform::scene3d::Mesh>(geometry, material);
        auto right = std::make_shared<platform::scene3d::Mesh>(geometry, material);
        frame->setLeftMesh(left);
        frame->setRightMesh(right);
        frame->scaleUVs(u, v);
        // The id must be set before addWinLineSymbol, which builds its key from it.
        frame->setId(std::to_string(k));
        left->setRotationX(float(halfTurn + model_->leftHalfRotationX()));
        left->setX(-1.5f);
        right->setRotationX(float(-halfTurn));
        right->setX(1.5f);
        frame->setRotationFactor(rf);
        model_->addWinLineSymbol(frame);
        connector(std::to_string(k));
    }
}

AddWinLines3DCommand::AddWinLines3DCommand(platform::inject::Injector& in)
    : model_(in.getInstance<model::WinLines3DConfigModel>()),
      view_(in.getInstance<platform::scene3d::View3D>()) {}

void AddWinLines3DCommand::execute() {
    auto container = std::make_shared<view::WinLines3DContainer>();
    const int n = model_->numberOfReels();
    const int m = n / 2;
    const auto sx = float(model_->scaleX()), sy = float(model_->scaleY());
    const auto y = float(model_->reelsYPosition());
    // Even counts are centred as the reels are: the middle lies between the two middle reels.
    const float middle = float(n - 1) / 2;
    std::vector<std::shared_ptr<view::LineWinLine3D>> lines;
    std::vector<std::shared_ptr<view::SymbolWinLine3D>> frames;
    // Reel 0 gets the largest x. With width 4, scale 1, no spacing and five reels, its frame
    // stands at 8, its connector at 7 and connector -1 at 11, one width from the other.
    auto place = [&](int k) {
        auto frame = model_->getWinLineSymbolByID("symbol" + std::to_string(k));
        auto line = model_->getWinLineLineByID("line" + std::to_string(k));
        // The frame's scale is set only further down, so the width is multiplied by sx here.
        const float width = frame->bounds().width();
        frame->setPosition(
            {float(model_->reelSpacing() + width * sx) * (middle - float(k)), y, frame->z()});
        line->setPosition({frame->x() - width * sx / 4, y, line->z()});
        frames.push_back(frame);
        lines.push_back(line);
        if (k == 0) {
            auto before = model_->getWinLineLineByID("line-1");
            before->setPosition({frame->x() + 0.75f * width * sx, y, before->z()});
            lines.push_back(before);
        }
    };
    place(m);
    // Goes outwards from the middle: 2, 3, 1, 4, 0 for five reels. With four, index 4 is skipped
    // by the range check, so each reel is placed once.
    for (int i = 1; i <= m; ++i)
        for (int k : {m + i, m - i})
            if (k >= 0 && k < n)
                place(k);
    for (auto& line : lines) {
        // Connectors are slightly smaller than the frames: a scale of 1 becomes 0.95.
        line->setScale({sx - 0.05f, sy - 0.05f, sx - 0.05f});
        container->addLine(line);
    }
    for (auto& frame : frames) {
        frame->setScale({sx, sy, sx});
        container->addSymbol(frame);
    }
    // The container joins the scene last, so whatever reacts to its arrival finds it filled.
    view_->scene().addChild(container);
}

}  // namespace kx7::zorvek::winLines3D::impl::command::config
