/*
 * Builds a glTF document in memory as two halves that grow together: a JSON tree, and one binary
 * buffer that the tree points into by byte offset. Vertex data, indices and images are copied into
 * the buffer as views, and the add calls return list indices which later calls take as references,
 * so materials normally come before meshes, meshes before nodes, and nodes before the scene.
 * Nothing checks those references. Writing works on copies, so a writer can be written, extended
 * and written again.
 */
#pragma once

// Writes small glTF binary files from code, for loader tests and seed corpora.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace support {

// positions must hold at least one entry, because addMesh takes the address of its first element.
// Empty uvs or normals are left out, and their counts are not compared with that of positions.
struct GlbPrimitive {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec3> normals;
    // Empty: written without an index accessor.
    std::vector<std::uint32_t> indices;
    // An index returned by addMaterial; a negative value leaves the key out.
    int material = -1;
};

struct GlbMeshSpec {
    std::string name;
    std::vector<GlbPrimitive> primitives;
};

struct GlbNodeSpec {
    std::string name = {};
    int mesh = -1;
    // Indices as addNode returns them, written without a check that those nodes exist.
    std::vector<int> children = {};
    // Left out of the file when empty.
    std::vector<double> translation = {};
    std::vector<double> rotation = {};
    std::vector<double> scale = {};
    std::vector<double> matrix = {};
};

class GlbWriter {
  public:
    GlbWriter() { doc_ = {{"asset", {{"version", "2.0"}, {"generator", "tests"}}}}; }

    int addMesh(const GlbMeshSpec& desc) {
        nlohmann::json mesh = {{"primitives", nlohmann::json::array()}};
        if (!desc.name.empty())
            mesh["name"] = desc.name;
        for (const auto& p : desc.primitives) {
            nlohmann::json prim = {{"attributes", nlohmann::json::object()}};
            // The vectors are read as one flat run of floats starting at the first x, which relies
            // on glm packing the components without gaps.
            prim["attributes"]["POSITION"] = addFloats(&p.positions[0].x, p.positions.size(), 3);
            if (!p.normals.empty())
                prim["attributes"]["NORMAL"] = addFloats(&p.normals[0].x, p.normals.size(), 3);
            if (!p.uvs.empty())
                prim["attributes"]["TEXCOORD_0"] = addFloats(&p.uvs[0].x, p.uvs.size(), 2);
            if (!p.indices.empty())
                prim["indices"] = addIndices(p.indices);
            if (p.material >= 0)
                prim["material"] = p.material;
            mesh["primitives"].push_back(prim);
        }
        return append("meshes", mesh);
    }

    int addNode(const GlbNodeSpec& desc) {
        nlohmann::json node = nlohmann::json::object();
        if (!desc.name.empty())
            node["name"] = desc.name;
        if (desc.mesh >= 0)
            node["mesh"] = desc.mesh;
        if (!desc.children.empty())
            node["children"] = desc.children;
        if (!desc.translation.empty())
            node["translation"] = desc.translation;
        if (!desc.rotation.empty())
            node["rotation"] = desc.rotation;
        if (!desc.scale.empty())
            node["scale"] = desc.scale;
        if (!desc.matrix.empty())
            node["matrix"] = desc.matrix;
        return append("nodes", node);
    }

    // A material of one colour, or textured with the image when imageBytes is not empty.
    int addMaterial(const std::string& name, const std::vector<double>& colour,
                    const std::vector<std::uint8_t>& imageBytes = {}) {
        nlohmann::json pbr = {{"baseColorFactor", colour}};
        if (!imageBytes.empty()) {
            // View, image and texture are added in this order because each entry stores the index
            // of the one before. Target 0 keeps the target key out of the view.
            int view = addView(imageBytes.data(), imageBytes.size(), 0);
            int image =
                append("images",
                       {{"name", name + "Image"}, {"mimeType", "image/png"}, {"bufferView", view}});
            pbr["baseColorTexture"] = {{"index", append("textures", {{"source", image}})}};
        }
        return append("materials", {{"name", name}, {"pbrMetallicRoughness", pbr}});
    }

    void setScene(const std::vector<int>& roots, const std::string& name = "") {
        nlohmann::json scene = {{"nodes", roots}};
        if (!name.empty())
            scene["name"] = name;
        // Assigned rather than appended, so a second call replaces the scene and index 0 stays
        // right.
        doc_["scenes"] = nlohmann::json::array({scene});
        doc_["scene"] = 0;
    }

    // The JSON as it will be written, with the buffer entry in place; edit it for broken files.
    nlohmann::json document() const {
        // A copy, so edits to the result never reach the writer; hand it to pack together with
        // binary().
        nlohmann::json d = doc_;
        if (!bin_.empty())
            d["buffers"] = nlohmann::json::array({{{"byteLength", bin_.size()}}});
        return d;
    }
    const std::vector<std::uint8_t>& binary() const { return bin_; }
    std::vector<std::uint8_t> write() const { return pack(document(), bin_); }

    // Frames a JSON document and a binary chunk (left out when empty) as a glTF binary file.
    static std::vector<std::uint8_t> pack(const nlohmann::json& doc,
                                          std::vector<std::uint8_t> bin) {
        // dump() throws on strings that are not valid UTF-8; packText takes such text as it is.
        return packText(doc.dump(), std::move(bin));
    }
    // The same for JSON text that need not be valid.
    static std::vector<std::uint8_t> packText(std::string json, std::vector<std::uint8_t> bin) {
        // Chunks must end on a 4-byte boundary. The JSON is filled with spaces, which a parser
        // skips, and the binary with zeros.
        while (json.size() % 4)
            json += ' ';
        while (bin.size() % 4)
            bin.push_back(0);
        std::vector<std::uint8_t> out;
        auto u32 = [&out](std::uint32_t v) {
            // Lowest byte first whatever the host's byte order: 2 becomes 02 00 00 00.
            for (int i = 0; i < 4; ++i)
                out.push_back(std::uint8_t(v >> (8 * i)));
        };
        // Counted after padding: 10 bytes of JSON and 5 of binary become 12 and 8, giving 12 + 8 +
        // 12 + 8 + 8 = 48.
        std::size_t total = 12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size());
        u32(0x46546C67);
        u32(2);
        u32(std::uint32_t(total));
        u32(std::uint32_t(json.size()));
        u32(0x4E4F534A);
        out.insert(out.end(), json.begin(), json.end());
        if (!bin.empty()) {
            u32(std::uint32_t(bin.size()));
            u32(0x004E4942);
            out.insert(out.end(), bin.begin(), bin.end());
        }
        return out;
    }

  private:
    int append(const char* list, const nlohmann::json& entry) {
        // Lists appear with their first entry, so unused ones stay out of the file.
        if (!doc_.contains(list))
            doc_[list] = nlohmann::json::array();
        doc_[list].push_back(entry);
        return int(doc_[list].size()) - 1;
    }

    int addView(const void* data, std::size_t size, int target) {
        // Each view starts on a multiple of 4: after a 5-byte image the next begins at 8, and the
        // 3 filler bytes belong to no view.
        while (bin_.size() % 4)
            bin_.push_back(0);
        std::size_t offset = bin_.size();
        bin_.resize(offset + size);
        std::memcpy(bin_.data() + offset, data, size);
        nlohmann::json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", size}};
        if (target)
            view["target"] = target;
        return append("bufferViews", view);
    }

    int addFloats(const float* data, std::size_t count, int components) {
        int view = addView(data, count * std::size_t(components) * 4, 34962);
        nlohmann::json acc = {{"bufferView", view},
                              {"componentType", 5126},
                              {"count", count},
                              {"type", components == 3 ? "VEC3" : "VEC2"}};
        // glTF requires bounds for positions; normals get them too, having three components.
        // Points (1,5,0) and (3,2,0) give min (1,2,0) and max (3,5,0).
        if (components == 3 && count > 0) {
            std::vector<float> lo(data, data + 3), hi(data, data + 3);
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < 3; ++c) {
                    lo[c] = std::min(lo[c], data[i * 3 + c]);
                    hi[c] = std::max(hi[c], data[i * 3 + c]);
                }
            acc["min"] = lo;
            acc["max"] = hi;
        }
        return append("accessors", acc);
    }

    int addIndices(const std::vector<std::uint32_t>& indices) {
        int view = addView(indices.data(), indices.size() * 4, 34963);
        return append("accessors", {{"bufferView", view},
                                    {"componentType", 5125},
                                    {"count", indices.size()},
                                    {"type", "SCALAR"}});
    }

    nlohmann::json doc_;
    std::vector<std::uint8_t> bin_;
};

}  // namespace support
