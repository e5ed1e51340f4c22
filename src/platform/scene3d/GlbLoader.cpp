/*
 * Turns the bytes of a .glb file into a flat container of meshes: split into chunks, check the
 * JSON, parse with tinygltf, then build. The parser sees only a file whose JSON has passed the
 * check. SceneBuilder walks the nodes with its own stack and makes geometries, materials and
 * images on first use, keeping them in slots by file index so that later users share them. Vertex
 * and index data is read only after locate has checked its range, and running totals bound the
 * whole file. A failure throws, so no half-built container is returned.
 */
#include "platform/scene3d/GlbLoader.hpp"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <tiny_gltf.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/GlbChunks.hpp"
#include "platform/scene3d/GlbJsonCheck.hpp"
#include "platform/scene3d/Mesh.hpp"

namespace platform::scene3d {

namespace {

[[noreturn]] void fail(const std::string& why) {
    throw core::ArgumentError("glTF model: " + why);
}

// Images stay as the file stores them; decoding belongs to whoever makes a texture of them.
bool keepImageBytes(tinygltf::Image* image, const int, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    // A null pointer is accepted only together with size 0, where the copy below yields an empty
    // image.
    if (size < 0 || (size > 0 && !bytes)) {
        if (err)
            *err += "an image has no readable bytes\n";
        return false;
    }
    image->image.assign(bytes, bytes + size);
    // Marks the data for tinygltf as stored rather than decoded pixels.
    image->as_is = true;
    return true;
}

// The loader reads no files: outside references are refused before parsing, and these make
// sure that nothing the parser might still try reaches the file system.
bool noFileExists(const std::string&, void*) {
    return false;
}
std::string noExpand(const std::string& path, void*) {
    return path;
}
// Fails with a reason, so that the text can reach the exception parseModel throws.
bool noRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err)
        *err += "outside files are never read\n";
    return false;
}
bool noWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err)
        *err += "files are never written\n";
    return false;
}

// Parser messages tend to end in a line break, as those of the callbacks above do. Only the end is
// stripped; breaks between several messages stay.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Both ways the parser can fail, an exception and a false result, end as ArgumentError. Warnings
// are collected because the call wants a place for them, and are then dropped.
tinygltf::Model parseModel(const std::vector<std::uint8_t>& glb) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&keepImageBytes, nullptr);
    parser.SetFsCallbacks({&noFileExists, &noExpand, &noRead, &noWrite, nullptr});
    tinygltf::Model model;
    std::string err, warn;
    bool ok = false;
    try {
        ok = parser.LoadBinaryFromMemory(&model, &err, &warn, glb.data(),
                                         static_cast<unsigned int>(glb.size()));
    } catch (const std::exception& e) {
        fail(std::string("the file could not be parsed: ") + e.what());
    }
    // The parser may fail without giving a reason, hence the fallback text.
    if (!ok)
        fail(trimmed(err.empty() ? std::string("the file could not be parsed") : err));
    return model;
}

// Turns a parsed model into scene objects, checking every index and byte range on the way.
class SceneBuilder {
  public:
    // Each slot list has the length of the model's matching list, so one index serves both. An
    // empty slot means that the object has not been made yet.
    SceneBuilder(const tinygltf::Model& model, const GlbLimits& limits)
        : model_(model),
          limits_(limits),
          geometries_(model.meshes.size()),
          materials_(model.materials.size()),
          images_(model.images.size()) {}

    std::shared_ptr<ObjectContainer3D> build() {
        if (model_.scenes.empty())
            fail("the file has no scene");
        // A negative index is how the parsed model says that the file names no default scene.
        int sceneIndex = model_.defaultScene < 0 ? 0 : model_.defaultScene;
        if (std::size_t(sceneIndex) >= model_.scenes.size())
            fail("the default scene " + std::to_string(sceneIndex) + " does not exist");
        const tinygltf::Scene& scene = model_.scenes[std::size_t(sceneIndex)];

        auto container = std::make_shared<ObjectContainer3D>();
        container->setName(scene.name);
        // Depth first, a node before its children. A node may be pushed once only: a second
        // visit means a cycle or a node shared between parents, both invalid.
        std::vector<char> seen(model_.nodes.size(), 0);
        // Each entry pairs a node with its parent's world matrix. An explicit stack lets a long
        // chain of nodes grow the heap and not the call stack.
        std::vector<std::pair<int, glm::mat4>> stack;
        auto push = [&](const std::vector<int>& nodes, const glm::mat4& parent) {
            // Pushed in reverse because the last one pushed is popped first: for children [4, 7],
            // 7 goes in before 4, so 4 and all its descendants are handled before 7.
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
                int n = *it;
                if (n < 0 || std::size_t(n) >= model_.nodes.size())
                    fail("node " + std::to_string(n) + " does not exist");
                if (seen[std::size_t(n)])
                    fail("node " + std::to_string(n) + " appears more than once in the scene");
                // Marked when pushed, not when popped, so a node listed twice in one list is
                // caught as well, and the stack can never hold more entries than there are nodes.
                seen[std::size_t(n)] = 1;
                stack.emplace_back(n, parent);
            }
        };
        push(scene.nodes, glm::mat4(1.0f));
        while (!stack.empty()) {
            // The pair is copied out, because a reference to it would dangle after the pop.
            auto [index, parent] = stack.back();
            stack.pop_back();
            const tinygltf::Node& node = model_.nodes[std::size_t(index)];
            // The parent stands on the left, so a point goes through the node's own transform
            // first and then through those of its ancestors.
            glm::mat4 world = parent * localMatrix(node, index);
            if (node.mesh >= 0)
                container->addChild(makeMesh(node, world));
            // Also done for nodes without a mesh, whose transform still applies to their children.
            push(node.children, world);
        }
        return container;
    }

  private:
    // A given matrix wins, and translation, rotation and scale are then not looked at. Otherwise
    // the result is translation * rotation * scale, with a missing part counting as identity. The
    // scale acts first: with scale 2 and translation 5 along X, x = 1 becomes 7.
    static glm::mat4 localMatrix(const tinygltf::Node& node, int index) {
        std::string what = "node " + std::to_string(index) + ": ";
        if (!node.matrix.empty()) {
            if (node.matrix.size() != 16)
                fail(what + "the matrix needs 16 numbers");
            // glTF and glm both store matrices column by column, so the 16 numbers are copied in
            // order without transposing.
            glm::mat4 m;
            for (int i = 0; i < 16; ++i)
                glm::value_ptr(m)[i] = float(node.matrix[std::size_t(i)]);
            return m;
        }
        glm::mat4 m(1.0f);
        if (!node.translation.empty()) {
            if (node.translation.size() != 3)
                fail(what + "the translation needs 3 numbers");
            // The fourth column holds the translation. It can be assigned directly because m is
            // still the identity here.
            m[3] = glm::vec4(float(node.translation[0]), float(node.translation[1]),
                             float(node.translation[2]), 1.0f);
        }
        if (!node.rotation.empty()) {
            if (node.rotation.size() != 4)
                fail(what + "the rotation needs 4 numbers");
            // The file gives x, y, z, w, while this constructor takes w first.
            glm::quat q(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]),
                        float(node.rotation[2]));
            // A quaternion of length zero describes no rotation and is skipped. Others are scaled
            // to unit length, which the conversion to a matrix expects.
            if (glm::length(q) > 0)
                m = m * glm::mat4_cast(glm::normalize(q));
        }
        if (!node.scale.empty()) {
            if (node.scale.size() != 3)
                fail(what + "the scale needs 3 numbers");
            // Widening the 3x3 matrix fills the new row and column from the identity, so the
            // translation in m is kept.
            m = m * glm::mat4(glm::mat3(glm::vec3(float(node.scale[0]), 0, 0),
                                        glm::vec3(0, float(node.scale[1]), 0),
                                        glm::vec3(0, 0, float(node.scale[2]))));
        }
        return m;
    }

    // The caller has made sure that node.mesh is not negative, so only the upper end is checked
    // here.
    std::shared_ptr<Mesh> makeMesh(const tinygltf::Node& node, const glm::mat4& world) {
        if (std::size_t(node.mesh) >= model_.meshes.size())
            fail("mesh " + std::to_string(node.mesh) + " does not exist");
        const tinygltf::Mesh& source = model_.meshes[std::size_t(node.mesh)];
        auto mesh = std::make_shared<Mesh>(geometry(node.mesh), materialOf(source));
        mesh->setName(node.name.empty() ? source.name : node.name);
        mesh->setTransform(world);
        return mesh;
    }

    // Gives null when no primitive names a material.
    std::shared_ptr<Material> materialOf(const tinygltf::Mesh& mesh) {
        for (const auto& p : mesh.primitives)
            if (p.material >= 0)
                return material(p.material);
        return nullptr;
    }

    std::shared_ptr<Material> material(int index) {
        if (std::size_t(index) >= materials_.size())
            fail("material " + std::to_string(index) + " does not exist");
        // A reference to the slot, so that filling it below is what later calls for this index
        // find. Meshes that name the same material therefore share one object.
        auto& slot = materials_[std::size_t(index)];
        if (slot)
            return slot;
        const tinygltf::Material& source = model_.materials[std::size_t(index)];
        slot = std::make_shared<Material>();
        slot->name = source.name;
        const auto& pbr = source.pbrMetallicRoughness;
        // Any other number of values leaves the colour that a new Material starts with.
        if (pbr.baseColorFactor.size() == 4)
            slot->colour = glm::vec4(float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                                     float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3]));
        // A texture only points on to an image: if the material names texture 2 and that has
        // source 0, image 0 is used. A negative index means no texture.
        if (int t = pbr.baseColorTexture.index; t >= 0) {
            if (std::size_t(t) >= model_.textures.size())
                fail("texture " + std::to_string(t) + " does not exist");
            slot->texture = image(model_.textures[std::size_t(t)].source);
        }
        return slot;
    }

    std::shared_ptr<const TextureImage> image(int index) {
        // A texture without a source is no error; the material simply gets no image.
        if (index < 0)
            return nullptr;
        if (std::size_t(index) >= images_.size())
            fail("image " + std::to_string(index) + " does not exist");
        auto& slot = images_[std::size_t(index)];
        if (!slot) {
            const tinygltf::Image& source = model_.images[std::size_t(index)];
            auto img = std::make_shared<TextureImage>();
            img->name = source.name;
            img->mimeType = source.mimeType;
            // The bytes are still encoded as in the file, as keepImageBytes left them. They are
            // copied because the parsed model ends with load, while the image lives on in its
            // material.
            img->bytes.assign(source.image.begin(), source.image.end());
            slot = std::move(img);
        }
        return slot;
    }

    // Relies on makeMesh for the range check of the index. Since a mesh is built once, its
    // vertices and indices count once towards the limits, however many nodes use it.
    std::shared_ptr<const Geometry> geometry(int meshIndex) {
        auto& slot = geometries_[std::size_t(meshIndex)];
        if (slot)
            return slot;
        const tinygltf::Mesh& mesh = model_.meshes[std::size_t(meshIndex)];
        auto g = std::make_shared<Geometry>();
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            std::string what =
                "mesh " + std::to_string(meshIndex) + " primitive " + std::to_string(p) + ": ";
            // Kept outside the try block, because its errors already carry the prefix that the
            // handler would add a second time.
            SubGeometry sub = subGeometry(mesh.primitives[p], what);
            try {
                g->addSubGeometry(std::move(sub));
            } catch (const core::ArgumentError& e) {
                fail(what + e.what());
            }
        }
        slot = std::move(g);
        return slot;
    }

    SubGeometry subGeometry(const tinygltf::Primitive& p, const std::string& what) {
        // The value -1 stands for a primitive that gives no mode, which glTF defines as triangles.
        if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES)
            fail(what + "drawing mode " + std::to_string(p.mode) +
                 " is not supported, only triangles");
        auto attribute = [&p](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        int position = attribute("POSITION");
        if (position < 0)
            fail(what + "it has no POSITION attribute");
        SubGeometry sub;
        const tinygltf::Accessor& pa = accessor(position, what);
        // The total is checked before anything is allocated. The count is also tested alone
        // because the sum could wrap: a total of 10 plus a count five below the wrap point gives
        // 5, which would pass by itself.
        vertices_ += pa.count;
        if (pa.count > limits_.maxVertices || vertices_ > limits_.maxVertices)
            fail("the file has more than " + std::to_string(limits_.maxVertices) + " vertices");
        sub.positions = readVectors<3>(position, what + "POSITION: ");
        std::size_t n = sub.positions.size();
        if (int a = attribute("NORMAL"); a >= 0) {
            // Must come before the read: matching n also brings this accessor's count under the
            // vertex limit, on which the arithmetic in locate depends.
            requireCount(a, n, what + "NORMAL: ");
            sub.normals = readVectors<3>(a, what + "NORMAL: ");
        }
        if (int a = attribute("TEXCOORD_0"); a >= 0) {
            requireCount(a, n, what + "TEXCOORD_0: ");
            sub.uvs = readVectors<2>(a, what + "TEXCOORD_0: ");
        }
        if (p.indices >= 0) {
            const tinygltf::Accessor& ia = accessor(p.indices, what);
            // Bounds the count before readIndices allocates for it and before locate multiplies
            // it.
            countIndices(ia.count);
            sub.indices = readIndices(p.indices, what + "indices: ");
        } else {
            // Without an index list the vertices are used in file order: 6 vertices give 0 to 5,
            // which makes two triangles. These made-up indices count towards the limit too.
            countIndices(n);
            sub.indices.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                sub.indices[i] = std::uint32_t(i);
        }
        return sub;
    }

    // Adds to the total for the file. The separate test of count catches a value so large that the
    // sum wraps.
    void countIndices(std::size_t count) {
        indices_ += count;
        if (count > limits_.maxIndices || indices_ > limits_.maxIndices)
            fail("the file has more than " + std::to_string(limits_.maxIndices) + " indices");
    }

    void requireCount(int index, std::size_t n, const std::string& what) {
        const tinygltf::Accessor& a = accessor(index, what);
        if (a.count != n)
            fail(what + std::to_string(a.count) + " values for " + std::to_string(n) + " vertices");
    }

    const tinygltf::Accessor& accessor(int index, const std::string& what) const {
        if (index < 0 || std::size_t(index) >= model_.accessors.size())
            fail(what + "accessor " + std::to_string(index) + " does not exist");
        return model_.accessors[std::size_t(index)];
    }

    // Where an accessor's elements lie, after checking that all of them are inside its view.
    struct Elements {
        // Stays null when there are no elements, so it may be used only for an index below count.
        const unsigned char* first = nullptr;
        // Bytes from the start of one element to the start of the next, which is more than the
        // element's size when attributes are interleaved.
        std::size_t stride = 0;
        std::size_t count = 0;
        int componentType = 0;
    };

    // Callers must have held the accessor's count to a limit before calling, because the size
    // computed below is not guarded against overflow by itself.
    Elements locate(int index, int type, std::initializer_list<int> componentTypes,
                    const std::string& what) const {
        const tinygltf::Accessor& a = accessor(index, what);
        if (a.sparse.isSparse)
            fail(what + "sparse accessors are not supported");
        if (a.type != type)
            fail(what + "the accessor has the wrong element type");
        bool known = false;
        for (int c : componentTypes)
            known = known || c == a.componentType;
        if (!known)
            fail(what + "component type " + std::to_string(a.componentType) +
                 " is not supported here");
        if (a.bufferView < 0 || std::size_t(a.bufferView) >= model_.bufferViews.size())
            fail(what + "the accessor has no buffer view");
        const tinygltf::BufferView& view = model_.bufferViews[std::size_t(a.bufferView)];
        if (view.buffer < 0 || std::size_t(view.buffer) >= model_.buffers.size())
            fail(what + "the buffer view has no buffer");
        const std::vector<unsigned char>& data = model_.buffers[std::size_t(view.buffer)].data;
        // Measured against the bytes the parser really holds, whereas checkGlbJson compares the
        // lengths declared in the JSON. Subtracting keeps the sum from wrapping.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
            fail(what + "the buffer view lies outside its buffer");
        // Three floats, for example, make 4 * 3 = 12 bytes.
        std::size_t elementSize =
            std::size_t(tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType))) *
            std::size_t(tinygltf::GetNumComponentsInType(std::uint32_t(type)));
        // A stride of 0 means that the elements are packed with no gap.
        std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        if (stride < elementSize)
            fail(what + "the buffer view's stride is shorter than an element");
        Elements e{nullptr, stride, a.count, a.componentType};
        // Has to return before the range check, where count - 1 would wrap round for a count of 0.
        if (a.count == 0)
            return e;
        // count is within the vertex or index limit here, so the product cannot overflow.
        if (a.byteOffset > view.byteLength ||
            (a.count - 1) * stride + elementSize > view.byteLength - a.byteOffset)
            fail(what + "the accessor's " + std::to_string(a.count) +
                 " elements run past its buffer view");
        // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at
        // stride 32 take 2 * 32 + 12 = 76 bytes. The pointer leads into the model's buffer and is
        // good only while the model lives.
        e.first = data.data() + view.byteOffset + a.byteOffset;
        return e;
    }

    // Meant for N of 2 or 3: any N other than 2 is read as a three-part float vector.
    template <int N>
    std::vector<glm::vec<N, float>> readVectors(int index, const std::string& what) const {
        const int type = N == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
        // Texture coordinates may also be normalised bytes or shorts.
        Elements e =
            N == 2 ? locate(index, type,
                            {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT},
                            what)
                   : locate(index, type, {TINYGLTF_COMPONENT_TYPE_FLOAT}, what);
        std::vector<glm::vec<N, float>> out(e.count);
        for (std::size_t i = 0; i < e.count; ++i) {
            const unsigned char* at = e.first + i * e.stride;
            for (int c = 0; c < N; ++c)
                out[i][c] = component(at, c, e.componentType);
        }
        return out;
    }

    // Bytes and shorts are mapped to 0 to 1, so 255 and 65535 both give 1. The default case is
    // float, the only other type that readVectors lets through. Values are copied with memcpy
    // because their address need not be aligned.
    static float component(const unsigned char* at, int c, int componentType) {
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return float(at[c]) / 255.0f;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, at + 2 * c, 2);
                return float(v) / 65535.0f;
            }
            default: {
                float v;
                std::memcpy(&v, at + 4 * c, 4);
                return v;
            }
        }
    }

    // Widens each index to 32 bits. After locate has checked the type, the last branch can only be
    // the unsigned 32-bit one.
    std::vector<std::uint32_t> readIndices(int index, const std::string& what) const {
        Elements e =
            locate(index, TINYGLTF_TYPE_SCALAR,
                   {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
                   what);
        std::vector<std::uint32_t> out(e.count);
        for (std::size_t i = 0; i < e.count; ++i) {
            const unsigned char* at = e.first + i * e.stride;
            if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
                out[i] = at[0];
            } else if (e.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                out[i] = v;
            } else {
                std::memcpy(&out[i], at, 4);
            }
        }
        return out;
    }

    // Held by reference, so the model and the limits must outlive the builder.
    const tinygltf::Model& model_;
    const GlbLimits& limits_;
    // Running totals over all meshes built so far, compared with the limits for the whole file.
    std::size_t vertices_ = 0;
    std::size_t indices_ = 0;
    std::vector<std::shared_ptr<const Geometry>> geometries_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::shared_ptr<const TextureImage>> images_;
};

}  // namespace

std::shared_ptr<ObjectContainer3D> GlbLoader::load(std::span<const std::uint8_t> bytes) const {
    GlbChunks chunks = splitGlb(bytes, limits_.maxBytes);
    // Has to come before the parse, which would otherwise run on unbounded JSON and meet outside
    // addresses.
    checkGlbJson(chunks.json, chunks.bin.size(), limits_);
    tinygltf::Model model = parseModel(chunks.reframed());
    // The model is local, so what the container keeps must be copied out of it; the builder does
    // so for vertices, indices and image bytes.
    return SceneBuilder(model, limits_).build();
}

}  // namespace platform::scene3d
