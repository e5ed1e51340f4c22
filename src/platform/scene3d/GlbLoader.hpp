#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/scene3d/ObjectContainer3D.hpp"

namespace platform::scene3d {

// Bounds on what one model file may ask for, so that outside input cannot make the loader
// spend unbounded memory or stack.
struct GlbLimits {
    std::size_t maxBytes = 64u << 20;
    std::size_t maxJsonDepth = 64;
    // Per top-level array of the JSON (nodes, meshes, accessors, ...) and per list inside one
    // entry (primitives of a mesh, children of a node, nodes of a scene).
    std::size_t maxItems = 10000;
    // Over the whole file.
    std::size_t maxVertices = 4u << 20;
    std::size_t maxIndices = 12u << 20;
};

// Reads a glTF binary (.glb) file into a container of meshes.
//
// The container (named after the scene) holds one Mesh per node that carries a mesh, flat, in
// the order of a depth-first walk of the file's default scene (scene 0 when it names none):
// each root node of the scene in turn, a node before its children, children in file order.
// Each mesh is named after its node, or after the file's mesh when the node has no name, and
// takes the node's transform within the scene. Nodes that share a file mesh share one
// Geometry, with one sub-geometry per primitive (triangles only); a mesh's material comes
// from its first primitive that names one.
//
// The loader never reads anything but the given bytes: a buffer or an image that refers to an
// outside file or a data: address is refused with a SecurityError. Anything else that is wrong
// with the bytes, and anything over the limits, throws ArgumentError naming the problem.
class GlbLoader {
  public:
    explicit GlbLoader(GlbLimits limits = {}) : limits_(limits) {}
    std::shared_ptr<ObjectContainer3D> load(std::span<const std::uint8_t> bytes) const;

  private:
    GlbLimits limits_;
};

}  // namespace platform::scene3d
