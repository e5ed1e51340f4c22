#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Lifetime.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/scene3d/Camera3D.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/Scene3D.hpp"

namespace platform::scene3d {

class Geometry;
struct TextureImage;
class Mesh;

// A half line in scene space; direction has length 1.
struct Ray3D {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

// The nearest pickable mesh under a point of the view.
struct PickHit {
    std::shared_ptr<Mesh> mesh;
    glm::vec3 scenePosition{0.0f};
    // In the mesh's own space.
    glm::vec3 localPosition{0.0f};
    // Along the ray, in scene units.
    float distance = 0;
};

// Draws a scene through a camera into its own viewport of a shared GPU context, between the
// owner's clear and present (a view never clears colour or presents by itself). Meshes are
// drawn in the order they were added to the tree, a parent before its children, with a depth
// test; siblings of a lower render order come first. Geometries and textures go to the GPU on first
// sight and stay there while they live.
class View3D {
  public:
    // Missing scene or camera: new ones.
    explicit View3D(std::shared_ptr<GpuContextProxy> proxy,
                    std::shared_ptr<Scene3D> scene = nullptr,
                    std::shared_ptr<Camera3D> camera = nullptr);
    ~View3D();
    View3D(const View3D&) = delete;
    View3D& operator=(const View3D&) = delete;

    Scene3D& scene() const { return *scene_; }
    const std::shared_ptr<Scene3D>& scenePtr() const { return scene_; }
    Camera3D& camera() const { return *camera_; }
    const std::shared_ptr<Camera3D>& cameraPtr() const { return camera_; }
    const std::shared_ptr<GpuContextProxy>& proxy() const { return proxy_; }

    // The viewport in back-buffer pixels; until set, the whole back buffer.
    gpu::Rect viewport() const;
    void setViewport(const gpu::Rect& px) {
        viewport_ = px;
        hasViewport_ = true;
    }

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // For scenes laid out the way a left-handed engine shows them, +X to the left of a camera
    // at +Z (the slot reels and win lines): the picture is mirrored on X. Off unless set.
    bool mirrorX() const { return mirrorX_; }
    void setMirrorX(bool on) { mirrorX_ = on; }

    // Scene space to clip space for the current viewport.
    glm::mat4 viewProjection() const;

    // View pixels count from the viewport's top-left corner, y downwards.
    // Where a scene point lands in the view; points behind a perspective camera give none.
    std::optional<glm::vec2> project(const glm::vec3& scenePoint) const;
    // The ray from the near plane through a view pixel.
    Ray3D rayAt(const glm::vec2& viewPixel) const;
    // The nearest triangle under the pixel among the meshes of this view's scene that have
    // picking on and are visible with all their ancestors.
    std::optional<PickHit> pick(const glm::vec2& viewPixel) const;

    // Draws one frame of the scene; nothing while hidden.
    void render();
    // Whether render() would now draw otherwise than it last did: the same meshes, places,
    // colours and textures draw the same pixels, so a frame that changes none may be skipped.
    // A render() at the same clock time draws what this looked at without walking the scene
    // again: change the scene in between only with the clock moved on.
    bool needsRedraw();
    // Lets go of every GPU resource; the next render uploads again.
    void dispose();

    std::size_t uploadedMeshes() const { return geometries_.size(); }

  private:
    struct GeometryEntry {
        std::weak_ptr<const Geometry> owner;
        std::vector<std::shared_ptr<gpu::MeshBuffer>> parts;
    };
    struct TextureEntry {
        std::weak_ptr<const TextureImage> owner;
        // None when the picture could not be decoded: the mesh keeps its colour.
        std::shared_ptr<gpu::TextureSource> texture;
    };

    // One mesh as a frame draws it.
    struct Draw {
        const Mesh* mesh;
        const Geometry* geometry;
        const TextureImage* texture;
        glm::mat4 world;
        glm::vec4 colour;
        glm::vec2 uvScale, uvOffset;
        bool operator==(const Draw&) const = default;
    };
    struct Frame {
        bool drawn = false;
        gpu::Rect viewport;
        glm::mat4 viewProjection{1.0f};
        std::vector<Draw> draws;
        bool operator==(const Frame&) const;
    };

    // What a render() now would draw.
    void collect(Frame& frame);
    void collectTree(const ObjectContainer3D& container, const glm::mat4& parent, std::size_t depth,
                     std::vector<Draw>& out);
    void collectChild(const Object3D& child, const glm::mat4& parent, std::size_t depth,
                      std::vector<Draw>& out);
    // What a draw's slot in the list resolved to last time, used again while the same
    // geometry and picture live: a steady scene draws without looking anything up.
    struct Resolved {
        const Geometry* geometry = nullptr;
        core::LifetimeWatch geometryLife;
        const std::vector<std::shared_ptr<gpu::MeshBuffer>>* parts = nullptr;
        const TextureImage* image = nullptr;
        core::LifetimeWatch imageLife;
        const gpu::TextureSource* texture = nullptr;
    };
    void drawMesh(const Draw& draw, Resolved& slot);
    const std::vector<std::shared_ptr<gpu::MeshBuffer>>& buffersOf(
        const std::shared_ptr<const Geometry>& geometry);
    const gpu::TextureSource* textureOf(const std::shared_ptr<const TextureImage>& image);
    void dropExpired();

    std::shared_ptr<GpuContextProxy> proxy_;
    std::shared_ptr<Scene3D> scene_;
    std::shared_ptr<Camera3D> camera_;
    bool hasViewport_ = false;
    gpu::Rect viewport_;
    bool visible_ = true;
    bool mirrorX_ = false;
    gpu::Painter* painter_ = nullptr;
    glm::mat4 viewProjection_{1.0f};
    std::unordered_map<const Geometry*, GeometryEntry> geometries_;
    std::unordered_map<const TextureImage*, TextureEntry> textures_;
    // One per draw of the last frame, by its place in the list.
    std::vector<Resolved> resolved_;
    std::vector<gpu::MeshVertex> scratchVertices_;
    // Sibling lists sorted by render order, one per tree depth, kept between frames.
    std::vector<std::vector<const Object3D*>> sorted_;
    // The last frame drawn and the one looked at since; swapped, so neither allocates again.
    Frame drawn_;
    Frame next_;
    bool lookedAt_ = false;
    std::int64_t lookedAtMs_ = 0;
};

}  // namespace platform::scene3d
