/*
 * Handles one pointer sample at a time: it picks the mesh under the pixel, compares it with the
 * one remembered for that pointer id, and sends events for the difference. The old mesh hears OUT
 * before the new one hears anything. Remembered meshes are held weakly, so one that has been
 * destroyed simply gets no OUT.
 */
#include "platform/scene3d/PointerInput3D.hpp"

#include <algorithm>

#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"

namespace platform::scene3d {

PointerInput3D::Over* PointerInput3D::find(int id) {
    auto it = std::find_if(over_.begin(), over_.end(), [id](const Over& o) { return o.id == id; });
    return it == over_.end() ? nullptr : &*it;
}

void PointerInput3D::send(const char* type, const std::shared_ptr<Mesh>& mesh,
                          const glm::vec3& scenePoint, const glm::vec3& localPoint, int id,
                          bool pressed) {
    PointerEvent3D e(type, mesh, scenePoint, localPoint, id, pressed);
    mesh->dispatchEvent(e);
}

void PointerInput3D::process(int pointerId, PointerPhase phase, const glm::vec2& viewPixel) {
    // Listeners may change the scene; the hit holds its mesh.
    std::optional<PickHit> hit = view_->pick(viewPixel);
    std::shared_ptr<Mesh> now = hit ? hit->mesh : nullptr;
    Over* entry = find(pointerId);
    std::shared_ptr<Mesh> before = entry ? entry->mesh.lock() : nullptr;
    const bool pressed = phase == PointerPhase::PRESS || phase == PointerPhase::MOVE;

    // OUT carries the scene point now under the pointer, or zero when nothing is hit, and its
    // local point is zero in either case. Dragging from A to B sends OUT to A, then MOVE to B,
    // both with pressed true.
    if (before && before != now)
        send(PointerEvent3D::OUT, before, hit ? hit->scenePosition : glm::vec3(0), glm::vec3(0),
             pointerId, pressed);
    if (now) {
        // HOVER is also sent as MOVE, and only the pressed flag tells the two apart.
        const char* type = phase == PointerPhase::PRESS     ? PointerEvent3D::DOWN
                           : phase == PointerPhase::RELEASE ? PointerEvent3D::UP
                                                            : PointerEvent3D::MOVE;
        send(type, now, hit->scenePosition, hit->localPosition, pointerId, pressed);
    }

    // Listeners may have called process or cancelAll, which can move or remove entries, so the
    // earlier pointer cannot be reused.
    entry = find(pointerId);
    if (phase == PointerPhase::RELEASE && pointerId != 0) {
        // A finger that lifts is gone; the mouse (id 0) goes on hovering.
        std::erase_if(over_, [pointerId](const Over& o) { return o.id == pointerId; });
    } else if (entry) {
        entry->mesh = now;
    } else {
        over_.push_back({pointerId, now});
    }
}

}  // namespace platform::scene3d
