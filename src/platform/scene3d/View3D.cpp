/*
 * Walks a scene tree into a flat list of draws, compares it with the list last drawn and hands it
 * to the painter; it also converts between scene points and view pixels and finds the mesh under a
 * pixel. needsRedraw() fills next_, and render() swaps that into drawn_ and draws from there. The
 * draw at place i has slot i in resolved_, which points into the geometry and texture caches, so a
 * lookup is needed just when the slot no longer fits. The caches hold their owners weakly.
 * painter_ and viewProjection_ are set by render(), so the drawing helpers must run within it.
 */
#include "platform/scene3d/View3D.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/scene3d/Mesh.hpp"

namespace platform::scene3d {

View3D::View3D(std::shared_ptr<GpuContextProxy> proxy, std::shared_ptr<Scene3D> scene,
               std::shared_ptr<Camera3D> camera)
    : proxy_(std::move(proxy)),
      scene_(scene ? std::move(scene) : std::make_shared<Scene3D>()),
      camera_(camera ? std::move(camera) : std::make_shared<Camera3D>()) {
    // Tests the member, as the parameter has already been moved from.
    if (!proxy_)
        throw core::ArgumentError("a 3D view needs a GPU context proxy");
}

View3D::~View3D() = default;

gpu::Rect View3D::viewport() const {
    return hasViewport_ ? viewport_ : proxy_->viewport();
}

glm::mat4 View3D::viewProjection() const {
    gpu::Rect vp = viewport();
    // An empty viewport gets an aspect of 1 instead of a division by zero.
    glm::mat4 m = camera_->viewProjection(vp.height > 0 ? vp.width / vp.height : 1.f);
    // Scaling from the left flips X after projection, so 0.25 in clip space becomes -0.25.
    // project() and rayAt() use the same matrix and thus agree with the mirrored picture.
    if (mirrorX_)
        m = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * m;
    return m;
}

std::optional<glm::vec2> View3D::project(const glm::vec3& scenePoint) const {
    gpu::Rect vp = viewport();
    glm::vec4 clip = viewProjection() * glm::vec4(scenePoint, 1.0f);
    // With w at or below zero the division would fold the point back into the view at a wrong
    // place.
    if (clip.w <= 0)
        return std::nullopt;
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // In an 800 x 600 viewport, ndc (0.5, 0.5) gives x = 1.5 / 2 * 800 = 600 and y = 0.5 / 2 * 600
    // = 150. Points beside the viewport are returned too, with coordinates outside its size.
    return glm::vec2((ndc.x + 1) / 2 * vp.width, (1 - ndc.y) / 2 * vp.height);
}

Ray3D View3D::rayAt(const glm::vec2& viewPixel) const {
    gpu::Rect vp = viewport();
    float w = vp.width > 0 ? vp.width : 1, h = vp.height > 0 ? vp.height : 1;
    // The reverse of project(): pixel (600, 150) of 800 x 600 gives (0.5, 0.5) again.
    glm::vec2 ndc(viewPixel.x / w * 2 - 1, 1 - viewPixel.y / h * 2);
    glm::mat4 inverse = glm::inverse(viewProjection());
    // The pixel is taken back to the scene at both ends of the depth range, -1 and 1; dividing by
    // w undoes the perspective, and the two points span the ray.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

namespace {

// Möller-Trumbore; the distance along the ray to the triangle, or none.
std::optional<float> hitTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a,
                                 const glm::vec3& b, const glm::vec3& c) {
    constexpr float kEpsilon = 1e-7f;
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 p = glm::cross(d, e2);
    float det = glm::dot(e1, p);
    // Near zero the ray runs parallel to the triangle's plane, or the triangle has no area. Taking
    // the absolute value lets triangles be hit from either side.
    if (std::abs(det) < kEpsilon)
        return std::nullopt;
    float inv = 1 / det;
    glm::vec3 t = o - a;
    float u = glm::dot(t, p) * inv;
    if (u < 0 || u > 1)
        return std::nullopt;
    glm::vec3 q = glm::cross(t, e1);
    float v = glm::dot(d, q) * inv;
    // u and v are the shares of e1 and e2 at the hit point; a sum over 1 lies beyond the edge from
    // b to c. For a = (0,0,0), b = (1,0,0), c = (0,1,0), a ray from (0.25, 0.25, 1) along (0, 0,
    // -1) gives u = v = 0.25 and a distance of 1.
    if (v < 0 || u + v > 1)
        return std::nullopt;
    float along = glm::dot(e2, q) * inv;
    if (along < 0)
        return std::nullopt;
    return along;
}

void pickIn(const ObjectContainer3D& container, const glm::mat4& parent, const Ray3D& ray,
            std::optional<PickHit>& best) {
    for (const auto& child : container.children()) {
        // Skips the whole subtree, so a mesh under a hidden container cannot be picked.
        if (!child->visible())
            continue;
        glm::mat4 world = parent * child->transform();
        auto* mesh =
            child->kind() == Object3D::Kind::Mesh ? static_cast<Mesh*>(child.get()) : nullptr;
        if (mesh && mesh->pickingEnabled()) {
            // In the mesh's space the ray's parameter is not scene distance (scaling), so the
            // hit is taken back to the scene to compare.
            glm::mat4 toLocal = glm::inverse(world);
            glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
            // The 0 in w keeps the mesh's translation out of the direction. It is not normalised,
            // so its length may differ from 1.
            glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
            // Indices are taken in threes and an incomplete last group is ignored: of 7 indices,
            // the triangles at 0 and 3 are tested.
            for (const SubGeometry& sub : mesh->geometry()->subGeometries())
                for (std::size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
                    auto along = hitTriangle(o, d, sub.positions[sub.indices[i]],
                                             sub.positions[sub.indices[i + 1]],
                                             sub.positions[sub.indices[i + 2]]);
                    if (!along)
                        continue;
                    glm::vec3 local = o + d * *along;
                    glm::vec3 scenePoint = glm::vec3(world * glm::vec4(local, 1));
                    // ray.direction has length 1, so the dot product is a distance in scene units,
                    // comparable between meshes of different scale. On a tie the mesh met first
                    // stays.
                    float distance = glm::dot(scenePoint - ray.origin, ray.direction);
                    if (!best || distance < best->distance)
                        best = PickHit{std::static_pointer_cast<Mesh>(child), scenePoint, local,
                                       distance};
                }
        }
        if (child->kind() == Object3D::Kind::Container)
            pickIn(static_cast<const ObjectContainer3D&>(*child), world, ray, best);
    }
}

}  // namespace

// The walk begins with the root's children under an identity matrix, so the root's own transform
// and visibility play no part, as in collect().
std::optional<PickHit> View3D::pick(const glm::vec2& viewPixel) const {
    std::optional<PickHit> best;
    pickIn(scene_->root(), glm::mat4(1.0f), rayAt(viewPixel), best);
    return best;
}

bool View3D::Frame::operator==(const Frame& o) const {
    if (drawn != o.drawn)
        return false;
    // Two frames that draw nothing are equal; their other fields may be left over from earlier
    // frames.
    if (!drawn)
        return true;
    return viewport.x == o.viewport.x && viewport.y == o.viewport.y &&
           viewport.width == o.viewport.width && viewport.height == o.viewport.height &&
           viewProjection == o.viewProjection && draws == o.draws;
}

void View3D::collect(Frame& frame) {
    frame.draws.clear();
    // The order matters: the viewport may come from the proxy, which is asked for it here only
    // once its context exists.
    frame.drawn = visible_ && proxy_->isCreated() && !viewport().isEmpty();
    if (!frame.drawn)
        return;
    frame.viewport = viewport();
    frame.viewProjection = viewProjection();
    collectTree(scene_->root(), glm::mat4(1.0f), 0, frame.draws);
}

bool View3D::needsRedraw() {
    collect(next_);
    lookedAt_ = true;
    lookedAtMs_ = core::Timebase::scheduler().nowMs();
    return !(next_ == drawn_);
}

void View3D::render() {
    // The frame loop asks and then draws in one frame: one walk of the scene serves both.
    if (!lookedAt_ || lookedAtMs_ != core::Timebase::scheduler().nowMs())
        collect(next_);
    // The look serves one render(); a second one at the same clock time walks the scene again.
    lookedAt_ = false;
    // Swapped even when nothing is drawn, so that needsRedraw() notices a view being hidden or
    // shown.
    std::swap(next_, drawn_);
    if (!drawn_.drawn)
        return;
    painter_ = &proxy_->painter();
    viewProjection_ = drawn_.viewProjection;
    painter_->beginMeshes(drawn_.viewport);
    // Grows but never shrinks: drawMesh() checks a slot against its draw before using it, so spare
    // or outdated slots do no harm.
    if (resolved_.size() < drawn_.draws.size())
        resolved_.resize(drawn_.draws.size());
    for (std::size_t i = 0; i < drawn_.draws.size(); ++i)
        drawMesh(drawn_.draws[i], resolved_[i]);
    painter_->endMeshes();
}

void View3D::collectTree(const ObjectContainer3D& container, const glm::mat4& parent,
                         std::size_t depth, std::vector<Draw>& out) {
    const auto& children = container.children();
    bool ordered = false;
    for (const auto& child : children)
        if (child->renderOrder() != 0) {
            ordered = true;
            break;
        }
    // Without render orders the children are walked as they stand, which saves the copy and the
    // sort.
    if (!ordered) {
        for (const auto& child : children)
            collectChild(*child, parent, depth, out);
        return;
    }
    if (sorted_.size() <= depth)
        sorted_.resize(depth + 1);
    auto& list = sorted_[depth];
    list.clear();
    for (const auto& child : children)
        list.push_back(child.get());
    // Stable, so siblings of equal order keep the order they were added in: orders 0, 2, 1, 0 are
    // drawn as 0, 0, 1, 2.
    std::stable_sort(list.begin(), list.end(), [](const Object3D* a, const Object3D* b) {
        return a->renderOrder() < b->renderOrder();
    });
    // Deeper levels use their own lists, so this one stays valid while they are walked.
    for (std::size_t i = 0; i < list.size(); ++i)
        collectChild(*sorted_[depth][i], parent, depth, out);
}

void View3D::collectChild(const Object3D& child, const glm::mat4& parent, std::size_t depth,
                          std::vector<Draw>& out) {
    if (!child.visible())
        return;
    const glm::mat4 world = parent * child.transform();
    switch (child.kind()) {
        case Object3D::Kind::Mesh: {
            const auto& mesh = static_cast<const Mesh&>(child);
            // A mesh without material is listed as white and untextured.
            Draw draw{&mesh,           mesh.geometry().get(), nullptr,        world,
                      glm::vec4(1.0f), mesh.uvScale(),        mesh.uvOffset()};
            if (const auto& material = mesh.material()) {
                const glm::vec4& c = material->colour;
                // Colours are premultiplied like the texture pixels in textureOf(): (1, 0.5, 0) at
                // alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
                draw.colour = glm::vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                draw.texture = material->texture.get();
            }
            out.push_back(draw);
            break;
        }
        case Object3D::Kind::Container:
            collectTree(static_cast<const ObjectContainer3D&>(child), world, depth + 1, out);
            break;
        case Object3D::Kind::Other:
            break;
    }
}

void View3D::drawMesh(const Draw& draw, Resolved& slot) {
    // An address alone may be a freed geometry's or picture's: the watch tells.
    if (slot.geometry != draw.geometry || !slot.geometryLife.alive() ||
        slot.parts->size() != draw.geometry->subGeometries().size()) {
        // The liveness test comes before parts is read, because the cache entry it points into may
        // be gone with its geometry. A changed number of sub-geometries also leads here, so that
        // buffersOf() uploads the new ones.
        slot.geometry = draw.geometry;
        slot.geometryLife = draw.geometry->life();
        slot.parts = &buffersOf(draw.mesh->geometry());
    }
    gpu::MeshState state;
    glm::mat4 mvp = viewProjection_ * draw.world;
    std::memcpy(state.mvp, glm::value_ptr(mvp), sizeof state.mvp);
    // Without a material, state keeps the colour MeshState starts with.
    if (const auto& material = draw.mesh->material()) {
        std::memcpy(state.colour, glm::value_ptr(draw.colour), sizeof state.colour);
        if (draw.texture) {
            if (slot.image != draw.texture || !slot.imageLife.alive()) {
                slot.image = draw.texture;
                slot.imageLife = draw.texture->life.watch();
                slot.texture = textureOf(material->texture);
            }
            state.texture = slot.texture;
        }
    }
    state.uvScale[0] = draw.uvScale.x;
    state.uvScale[1] = draw.uvScale.y;
    state.uvOffset[0] = draw.uvOffset.x;
    state.uvOffset[1] = draw.uvOffset.y;
    for (const auto& buffer : *slot.parts)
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
        // Dead entries are swept just when something new comes in, so a steady scene pays nothing
        // for it.
        dropExpired();
        it = geometries_.emplace(geometry.get(), GeometryEntry{geometry, {}}).first;
    }
    auto& parts = it->second.parts;
    const auto& subs = geometry->subGeometries();
    // Uploads what is still lacking: with 2 buffers for 3 sub-geometries, only the third is
    // created. Buffers already there are not compared with their source.
    while (parts.size() < subs.size()) {
        const SubGeometry& sub = subs[parts.size()];
        scratchVertices_.resize(sub.positions.size());
        for (std::size_t i = 0; i < sub.positions.size(); ++i) {
            const glm::vec3& p = sub.positions[i];
            // uvs must be empty or have an entry for each position.
            glm::vec2 uv = sub.uvs.empty() ? glm::vec2(0) : sub.uvs[i];
            scratchVertices_[i] = {p.x, p.y, p.z, uv.x, uv.y};
        }
        parts.push_back(painter_->createMeshBuffer(scratchVertices_, sub.indices));
    }
    // Elements of an unordered_map stay in place when it grows, so resolved_ may keep this address
    // until the entry is erased.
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
    // Stored even without a texture, so a picture that fails to decode is not tried again at each
    // lookup.
    return textures_.emplace(image.get(), std::move(entry)).first->second.texture.get();
}

// Slots in resolved_ may still point at erased entries; their lifetime watches stop drawMesh()
// from following them.
void View3D::dropExpired() {
    std::erase_if(geometries_, [](const auto& e) { return e.second.owner.expired(); });
    std::erase_if(textures_, [](const auto& e) { return e.second.owner.expired(); });
}

void View3D::dispose() {
    // Goes together with the caches, as the slots hold plain pointers into them.
    resolved_.clear();
    geometries_.clear();
    textures_.clear();
}

}  // namespace platform::scene3d
