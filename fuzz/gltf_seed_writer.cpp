// Writes the seed corpus of the glTF loader fuzz target: a few small valid models and some broken
// ones. Run by hand when the seeds need to change: gltf_seed_writer fuzz/corpus/gltf_loader
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GlbWriter.hpp"

using support::GlbPrimitive;
using support::GlbWriter;

namespace {

// Two triangles share the edge between vertices 1 and 2, both counter-clockwise seen from +z,
// matching the normals.
GlbPrimitive quad(int material) {
    GlbPrimitive p;
    p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    p.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    p.normals.assign(4, {0, 0, 1});
    p.indices = {0, 1, 2, 2, 1, 3};
    p.material = material;
    return p;
}

// Positions only, with no indices, normals or uvs; most of the broken seeds start from this model.
GlbWriter triangle() {
    GlbWriter w;
    GlbPrimitive p;
    p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    w.setScene({w.addNode({.name = "tri", .mesh = w.addMesh({"tri", {p}})})});
    return w;
}

GlbWriter hierarchy() {
    GlbWriter w;
    // The image holds just the first four bytes of a PNG signature, so it has no picture to
    // decode.
    int sheet = w.addMaterial("sheet", {1, 1, 1, 1}, {0x89, 'P', 'N', 'G'});
    int red = w.addMaterial("red", {1, 0, 0, 1});
    int tile = w.addMesh({"tile", {quad(sheet)}});
    int two = w.addMesh({"two", {quad(red), quad(-1)}});
    int a = w.addNode({.name = "a", .mesh = tile, .translation = {1, 2, 3}});
    // As x, y, z, w this is a quarter turn about the y axis. Children are added before their
    // parent because the parent lists their indices.
    int b = w.addNode({.mesh = two, .rotation = {0, 0.7071068, 0, 0.7071068}});
    int top = w.addNode({.name = "top", .children = {a, b}, .scale = {2, 2, 2}});
    // The matrix is column by column, so the 5 in the last column moves the node along x.
    int m = w.addNode(
        {.name = "m", .mesh = tile, .matrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}});
    w.setScene({top, m}, "scene");
    return w;
}

void save(const std::filesystem::path& dir, const std::string& name,
          const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    save(dir, "triangle.glb", triangle().write());
    save(dir, "hierarchy.glb", hierarchy().write());

    std::vector<std::uint8_t> cut = hierarchy().write();
    // The header survives the cut and still states the full length.
    cut.resize(cut.size() / 2);
    save(dir, "truncated.glb", cut);
    std::vector<std::uint8_t> magic = triangle().write();
    magic[0] = 'x';
    save(dir, "wrong_magic.glb", magic);

    // Each broken seed below takes a new copy of the document, so it carries a single fault.
    GlbWriter t = triangle();
    nlohmann::json doc = t.document();
    doc["buffers"][0]["uri"] = "model.bin";
    save(dir, "external_buffer.glb", GlbWriter::pack(doc, t.binary()));
    doc = t.document();
    // Node 0 becomes its own child, so a walk that does not check for cycles would never end.
    doc["nodes"][0]["children"] = {0};
    save(dir, "node_cycle.glb", GlbWriter::pack(doc, t.binary()));
    doc = t.document();
    // Claims 1000 elements where the triangle has three vertices.
    doc["accessors"][0]["count"] = 1000;
    save(dir, "accessor_past_view.glb", GlbWriter::pack(doc, t.binary()));
    save(dir, "not_json.glb", GlbWriter::packText("{\"asset\":", {}));
    return 0;
}
