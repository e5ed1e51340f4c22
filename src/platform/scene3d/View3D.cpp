#include "platform/scene3d/View3D.hpp"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/scene3d/Mesh.hpp"

namespace platform::scene3d {

View3D::View3D(std::shared_ptr<GpuContextProxy> proxy, std::shared_ptr<Scene3D> scene,
               std::shared_ptr<Camera3D> camera)
    : proxy_(std::move(proxy)),
      scene_(scene ? std::move(scene) : std::make_shared<Scene3D>()),
      camera_(camera ? std::move(camera) : std::make_shared<Camera3D>()) {
    if (!proxy_)
        throw core::ArgumentError("a 3D view needs a GPU context proxy");
}

View3D::~View3D() = default;

gpu::Rect View3D::viewport() const {
    return hasViewport_ ? viewport_ : proxy_->viewport();
}

glm::mat4 View3D::viewProjection() const {
    gpu::Rect vp = viewport();
    glm::mat4 m = camera_->viewProjection(vp.height > 0 ? vp.width / vp.height : 1.f);
    if (mirrorX_)
        m = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * m;
    return m;
}

void View3D::render() {
    if (!visible_ || !proxy_->isCreated())
        return;
    gpu::Rect vp = viewport();
    if (vp.isEmpty())
        return;
    painter_ = &proxy_->painter();
    viewProjection_ = viewProjection();
    painter_->beginMeshes(vp);
    drawTree(scene_->root(), glm::mat4(1.0f), 0);
    painter_->endMeshes();
}

void View3D::drawTree(const ObjectContainer3D& container, const glm::mat4& parent,
                      std::size_t depth) {
    const auto& children = container.children();
    bool ordered = false;
    for (const auto& child : children)
        if (child->renderOrder() != 0) {
            ordered = true;
            break;
        }
    if (!ordered) {
        for (const auto& child : children)
            drawChild(*child, parent, depth);
        return;
    }
    if (sorted_.size() <= depth)
        sorted_.resize(depth + 1);
    auto& list = sorted_[depth];
    list.clear();
    for (const auto& child : children)
        list.push_back(child.get());
    std::stable_sort(list.begin(), list.end(), [](const Object3D* a, const Object3D* b) {
        return a->renderOrder() < b->renderOrder();
    });
    // Deeper levels use their own lists, so this one stays valid while they draw.
    for (std::size_t i = 0; i < list.size(); ++i)
        drawChild(*sorted_[depth][i], parent, depth);
}

void View3D::drawChild(const Object3D& child, const glm::mat4& parent, std::size_t depth) {
    if (!child.visible())
        return;
    glm::mat4 world = parent * child.transform();
    if (auto* mesh = dynamic_cast<const Mesh*>(&child))
        drawMesh(*mesh, world);
    if (auto* inner = dynamic_cast<const ObjectContainer3D*>(&child))
        drawTree(*inner, world, depth + 1);
}

void View3D::drawMesh(const Mesh& mesh, const glm::mat4& world) {
    const auto& buffers = buffersOf(mesh.geometry());
    gpu::MeshState state;
    glm::mat4 mvp = viewProjection_ * world;
    std::memcpy(state.mvp, glm::value_ptr(mvp), sizeof state.mvp);
    if (const auto& material = mesh.material()) {
        const glm::vec4& c = material->colour;
        state.colour[0] = c.r * c.a;
        state.colour[1] = c.g * c.a;
        state.colour[2] = c.b * c.a;
        state.colour[3] = c.a;
        if (material->texture)
            state.texture = textureOf(material->texture);
    }
    state.uvScale[0] = mesh.uvScale().x;
    state.uvScale[1] = mesh.uvScale().y;
    state.uvOffset[0] = mesh.uvOffset().x;
    state.uvOffset[1] = mesh.uvOffset().y;
    for (const auto& buffer : buffers)
        painter_->drawMesh(*buffer, state);
}

const std::vector<std::shared_ptr<gpu::MeshBuffer>>& View3D::buffersOf(
    const std::shared_ptr<const Geometry>& geometry) {
    auto it = geometries_.find(geometry.get());
    if (it != geometries_.end() && it->second.owner.lock() != geometry) {
        // An earlier geometry lived at this address.
        geometries_.erase(it);
        it = geometries_.end();
    }
    if (it == geometries_.end()) {
        dropExpired();
        it = geometries_.emplace(geometry.get(), GeometryEntry{geometry, {}}).first;
    }
    auto& parts = it->second.parts;
    const auto& subs = geometry->subGeometries();
    while (parts.size() < subs.size()) {
        const SubGeometry& sub = subs[parts.size()];
        scratchVertices_.resize(sub.positions.size());
        for (std::size_t i = 0; i < sub.positions.size(); ++i) {
            const glm::vec3& p = sub.positions[i];
            glm::vec2 uv = sub.uvs.empty() ? glm::vec2(0) : sub.uvs[i];
            scratchVertices_[i] = {p.x, p.y, p.z, uv.x, uv.y};
        }
        parts.push_back(painter_->createMeshBuffer(scratchVertices_, sub.indices));
    }
    return parts;
}

const gpu::TextureSource* View3D::textureOf(const std::shared_ptr<const TextureImage>& image) {
    auto it = textures_.find(image.get());
    if (it != textures_.end() && it->second.owner.lock() == image)
        return it->second.texture.get();
    if (it != textures_.end())
        textures_.erase(it);
    dropExpired();
    TextureEntry entry{image, nullptr};
    try {
        gpu::Pixels pixels = gpu::decodePng(image->bytes);
        gpu::premultiplyAlpha(pixels);
        entry.texture = painter_->createTexture(pixels);
    } catch (const gpu::ImageDecodeError& e) {
        if (core::traceEnabled())
            core::trace("texture \"" + image->name + "\" cannot be decoded: " + e.what());
    }
    return textures_.emplace(image.get(), std::move(entry)).first->second.texture.get();
}

void View3D::dropExpired() {
    std::erase_if(geometries_, [](const auto& e) { return e.second.owner.expired(); });
    std::erase_if(textures_, [](const auto& e) { return e.second.owner.expired(); });
}

void View3D::dispose() {
    geometries_.clear();
    textures_.clear();
}

}  // namespace platform::scene3d
