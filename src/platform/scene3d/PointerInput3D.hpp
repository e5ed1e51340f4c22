#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/EventDispatcher.hpp"

namespace platform::scene3d {

class Mesh;
class View3D;

// A pointer on a pickable mesh. It bubbles from the mesh up its ancestors, so a container
// hears the events of its meshes; target() is the mesh.
class PointerEvent3D : public core::Event {
  public:
    static constexpr const char* DOWN = "pointerDown3D";
    static constexpr const char* MOVE = "pointerMove3D";
    static constexpr const char* UP = "pointerUp3D";
    // The pointer left the mesh (moved off it, or onto a nearer one).
    static constexpr const char* OUT = "pointerOut3D";

    PointerEvent3D(std::string type, std::shared_ptr<Mesh> mesh, const glm::vec3& scenePosition,
                   const glm::vec3& localPosition, int pointerId, bool pressed)
        : core::Event(std::move(type), true),
          mesh(std::move(mesh)),
          scenePosition(scenePosition),
          localPosition(localPosition),
          pointerId(pointerId),
          pressed(pressed) {}

    std::shared_ptr<Mesh> mesh;
    glm::vec3 scenePosition;
    glm::vec3 localPosition;
    int pointerId;
    // A finger down or the mouse button held.
    bool pressed;

    std::unique_ptr<core::Event> clone() const override {
        return std::make_unique<PointerEvent3D>(*this);
    }
};

enum class PointerPhase { PRESS, MOVE, RELEASE, HOVER };

// Turns pointers on a view (in view pixels) into pointer events on the meshes under them.
// Each pointer id is followed on its own: what it was over hears OUT when it moves away.
class PointerInput3D {
  public:
    explicit PointerInput3D(std::shared_ptr<View3D> view) : view_(std::move(view)) {}

    void process(int pointerId, PointerPhase phase, const glm::vec2& viewPixel);
    // Forgets every pointer without events (input stopped).
    void cancelAll() { over_.clear(); }

  private:
    struct Over {
        int id;
        std::weak_ptr<Mesh> mesh;
    };
    Over* find(int id);
    void send(const char* type, const std::shared_ptr<Mesh>& mesh, const glm::vec3& scenePoint,
              const glm::vec3& localPoint, int id, bool pressed);

    std::shared_ptr<View3D> view_;
    std::vector<Over> over_;
};

}  // namespace platform::scene3d
