/*
 * Loads binary glTF models built in memory and checks the meshes, transforms and materials that
 * come out, then the refusal of broken files. The sample model covers the good path: nested nodes,
 * a mesh used twice, a primitive without indices and an embedded picture. The refusal cases start
 * from a single valid triangle and change it either in its JSON, which is then packed again, or in
 * the finished bytes. Each case expects a particular error kind and a piece of its message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "support/GlbWriter.hpp"

namespace platform::scene3d {
namespace {

using support::GlbMeshSpec;
using support::GlbNodeSpec;
using support::GlbPrimitive;
using support::GlbWriter;

// Two triangles that share the edge between vertices 1 and 2, both counter-clockwise when seen
// from +Z, which agrees with the normals. The v coordinate runs against y: the bottom edge has v =
// 1.
GlbPrimitive quad(float w, float h, int material) {
    GlbPrimitive p;
    p.positions = {{0, 0, 0}, {w, 0, 0}, {0, h, 0}, {w, h, 0}};
    p.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    p.normals.assign(4, {0, 0, 1});
    p.indices = {0, 1, 2, 2, 1, 3};
    p.material = material;
    return p;
}

// Not a complete picture: the loader is expected to hand the embedded bytes on as they are,
// without decoding them.
const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', 1, 2, 3};

// reelModel: roots "reels" { "first" (tile), unnamed (cylinder) } and "last" (tile again);
// "unused" is outside the scene.
std::vector<std::uint8_t> sampleModel() {
    GlbWriter w;
    int textured = w.addMaterial("sheet", {1, 1, 1, 1}, kPng);
    int red = w.addMaterial("red", {1, 0, 0, 0.5});
    int tile = w.addMesh({"tile", {quad(2, 1, textured)}});
    GlbPrimitive loose;
    loose.positions = {{0, 0, -3}, {1, 0, -3}, {0, 1, -3}};  // no index accessor
    int cylinder = w.addMesh({"cylinder", {loose, quad(1, 1, red)}});
    // Children are added before their parent, because the parent lists them by the index that
    // addNode returns.
    int first = w.addNode({.name = "first", .mesh = tile, .translation = {1, 0, 0}});
    // A quarter turn about Z.
    int second = w.addNode({.mesh = cylinder, .rotation = {0, 0, 0.7071068, 0.7071068}});
    int reels =
        w.addNode({.name = "reels", .children = {first, second}, .translation = {0, 10, 0}});
    int last = w.addNode({.name = "last", .mesh = tile, .scale = {1, 1, 2}});
    w.addNode({.name = "unused", .mesh = cylinder});
    // The order of the roots decides the order of the loaded meshes. The node "unused" is left
    // out, so its mesh must not appear a second time.
    w.setScene({reels, last}, "reelModel");
    return w.write();
}

// A child of another type is reported and comes back as null. EXPECT is used because a fatal
// assertion cannot stand in a function that returns a value.
std::shared_ptr<Mesh> meshAt(const ObjectContainer3D& c, int i) {
    auto m = std::dynamic_pointer_cast<Mesh>(c.getChildAt(i));
    EXPECT_TRUE(m) << "child " << i << " is not a mesh";
    return m;
}

// The tolerance absorbs the float rounding that comes from combining the nodes' transforms.
void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GlbLoaderTest, MeshesFollowTheSceneDepthFirstWithNamesAndShapes) {
    auto model = GlbLoader().load(sampleModel());
    EXPECT_EQ(model->name(), "reelModel");
    // The tree comes out flat: "reels" has no mesh and yields no child of its own, only its two
    // children and "last" do.
    ASSERT_EQ(model->numChildren(), 3);
    auto first = meshAt(*model, 0), cylinder = meshAt(*model, 1), last = meshAt(*model, 2);
    ASSERT_TRUE(first && cylinder && last);
    EXPECT_EQ(first->name(), "first");
    EXPECT_EQ(cylinder->name(), "cylinder");  // unnamed node: the mesh's name
    EXPECT_EQ(last->name(), "last");

    // Nodes of one file mesh share its geometry.
    EXPECT_EQ(first->geometry(), last->geometry());
    const auto& tile = first->geometry()->subGeometries();
    ASSERT_EQ(tile.size(), 1u);
    EXPECT_EQ(tile[0].positions.size(), 4u);
    EXPECT_EQ(tile[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(tile[0].uvs[1], glm::vec2(1, 1));
    EXPECT_EQ(tile[0].normals[3], glm::vec3(0, 0, 1));
    // The bounds are in the mesh's own space, so the node's shift to (1, 10, 0) does not show
    // here.
    expectNear(first->bounds().max, {2, 1, 0});

    const auto& parts = cylinder->geometry()->subGeometries();
    ASSERT_EQ(parts.size(), 2u);
    // Without an index accessor the vertices are taken in order, one index each.
    EXPECT_EQ(parts[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(parts[0].uvs.empty());
    expectNear(cylinder->bounds().min, {0, 0, -3});

    // Transforms are the nodes' within the scene, parents included.
    expectNear(first->position(), {1, 10, 0});
    expectNear(cylinder->position(), {0, 10, 0});
    // The file's quaternion is (0, 0, sin 45°, cos 45°), which is half the angle; the mesh reports
    // the full turn in degrees.
    expectNear(cylinder->rotation(), {0, 0, 90});
    expectNear(last->scale(), {1, 1, 2});
    // The cylinder's quad (0..1 on X and Y) turned a quarter about Z lies on -1..0 of X.
    Bounds3D all = model->bounds();
    // Here the transforms do count. The lowest x is the turned quad's -1, the lowest y is the 0 of
    // "last", and z reaches -3 through the primitive without indices. The highest corner is that
    // of "first": 1 + 2 = 3 and 10 + 1 = 11.
    expectNear(all.min, {-1, 0, -3});
    expectNear(all.max, {3, 11, 0});
}

TEST(GlbLoaderTest, MaterialsKeepColourAndTheEmbeddedPicture) {
    auto model = GlbLoader().load(sampleModel());
    auto sheet = meshAt(*model, 0)->material();
    ASSERT_TRUE(sheet && sheet->textured());
    EXPECT_EQ(sheet->name, "sheet");
    EXPECT_EQ(sheet->texture->mimeType, "image/png");
    EXPECT_EQ(sheet->texture->bytes, kPng);
    // Nodes that use the same mesh share one material object as well, not two equal ones.
    EXPECT_EQ(meshAt(*model, 2)->material(), sheet);
    // The cylinder's first primitive has none; its second names the red one.
    auto red = meshAt(*model, 1)->material();
    ASSERT_TRUE(red);
    EXPECT_FALSE(red->textured());
    EXPECT_EQ(red->colour, glm::vec4(1, 0, 0, 0.5f));
}

// One triangle with indices, material-less: the base that the broken cases spoil.
GlbWriter triangleWriter() {
    GlbWriter w;
    GlbPrimitive p;
    // Three vertices of three floats fill the 36 bytes of the first buffer view. The positions are
    // accessor 0 and the indices accessor 1; the cases below address them by these numbers.
    p.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    p.indices = {0, 1, 2};
    int mesh = w.addMesh({"tri", {p}});
    w.setScene({w.addNode({.name = "n", .mesh = mesh})});
    return w;
}

// Packs the changed document again, so the chunk lengths are right and only the content of the
// JSON is at fault.
std::vector<std::uint8_t> withJson(const std::function<void(nlohmann::json&)>& spoil) {
    GlbWriter w = triangleWriter();
    nlohmann::json doc = w.document();
    spoil(doc);
    return GlbWriter::pack(doc, w.binary());
}

// Changes the finished file, so the header and chunk lengths can disagree with what follows them.
std::vector<std::uint8_t> withBytes(const std::function<void(std::vector<std::uint8_t>&)>& spoil) {
    std::vector<std::uint8_t> bytes = triangleWriter().write();
    spoil(bytes);
    return bytes;
}

// Wraps an empty array depth times, which gives depth + 1 levels. The explicit array() keeps the
// braces from being taken as a plain copy of j.
nlohmann::json nested(int depth) {
    nlohmann::json j = nlohmann::json::array();
    for (int i = 0; i < depth; ++i)
        j = nlohmann::json::array({j});
    return j;
}

TEST(GlbLoaderTest, BrokenOrHostileFilesAreRefusedWithTheReason) {
    enum Kind { Format, Security };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Kind kind;
        const char* message;
        // Most cases keep the ordinary limits; the last four lower a single one below what the
        // valid triangle needs.
        GlbLimits limits = {};
    };
    using J = nlohmann::json;
    using B = std::vector<std::uint8_t>;
    const B base = triangleWriter().write();
    // A GLB file has a 12-byte header, then the JSON chunk's length at 12, its type at 16 and its
    // data at 20. The length is little-endian, and its two low bytes are enough for a document
    // this small. The binary chunk's header therefore starts at 20 + jsonLength, with its type
    // four bytes further on.
    const std::size_t jsonLength = base[12] | base[13] << 8;
    // The figures in the messages follow from the triangle. Counting accessor 0 as 4 elements
    // needs 48 bytes where the view has 36. Counting it as 2 leaves vertices 0 and 1, while the
    // indices still name 2. Setting byte 14 to 0x10 adds 16 * 65536 bytes to the JSON chunk's
    // length, far past the end of the file.
    const Case cases[] = {
        {"empty", {}, Format, "cut off"},
        {"truncated", withBytes([](B& b) { b.resize(b.size() / 2); }), Format, "cut off"},
        {"wrong magic", withBytes([](B& b) { b[0] = 'x'; }), Format, "wrong magic"},
        {"version 1", withBytes([](B& b) { b[4] = 1; }), Format, "version 1 is not"},
        {"JSON chunk past the end", withBytes([](B& b) { b[14] = 0x10; }), Format,
         "runs past the end"},
        {"first chunk not JSON", withBytes([](B& b) { b[16] = 'X'; }), Format, "first chunk"},
        {"second chunk not binary", withBytes([&](B& b) { b[20 + jsonLength + 4] = 'X'; }), Format,
         "second chunk"},
        {"not JSON", GlbWriter::packText("{\"asset\": nope}", {}), Format, "not valid JSON"},
        {"JSON too deep", withJson([](J& d) { d["extras"] = nested(200); }), Format,
         "nests deeper than 64"},
        {"glTF 1", withJson([](J& d) { d["asset"]["version"] = "1.0"; }), Format,
         "version 1.0 is not supported"},
        {"required extension",
         withJson([](J& d) { d["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }), Format,
         "needs the extension \"KHR_draco_mesh_compression\""},
        {"no scene", withJson([](J& d) {
             // Both go, so that this is about a file with no scene at all; a default scene that
             // points nowhere is the next case.
             d.erase("scenes");
             d.erase("scene");
         }),
         Format, "no scene"},
        {"default scene missing", withJson([](J& d) { d["scene"] = 3; }), Format,
         "default scene 3"},
        {"external buffer", withJson([](J& d) { d["buffers"][0]["uri"] = "model.bin"; }), Security,
         "buffer 0 refers to data outside the file (uri \"model.bin\")"},
        {"data buffer", withJson([](J& d) {
             // A data URI carries its bytes along, but it is still refused: buffer data may come
             // only from the binary chunk.
             d["buffers"][0]["uri"] = "data:application/octet-stream;base64,AAAA";
         }),
         Security, "outside the file"},
        {"external image", withJson([](J& d) {
             // The triangle has no images, so this puts in a list of one, an object with just the
             // uri.
             d["images"] = {{{"uri", "../../secret.png"}}};
         }),
         Security, "image 0 refers to data outside"},
        {"second buffer", withJson([](J& d) {
             d["buffers"].push_back({{"byteLength", 4}});
         }),
         Format, "only the first buffer"},
        {"buffer larger than the chunk",
         withJson([](J& d) { d["buffers"][0]["byteLength"] = 100000; }), Format,
         "does not fit the binary chunk"},
        {"view outside its buffer", withJson([](J& d) { d["bufferViews"][0]["byteOffset"] = 40; }),
         Format, "bufferView 0 (36 bytes at 40) lies outside"},
        {"accessor past its view", withJson([](J& d) { d["accessors"][0]["count"] = 4; }), Format,
         "4 elements run past its buffer view"},
        {"wrong element type", withJson([](J& d) { d["accessors"][0]["type"] = "VEC2"; }), Format,
         "wrong element type"},
        {"index past the vertices", withJson([](J& d) { d["accessors"][0]["count"] = 2; }), Format,
         "index 2 is past its 2 vertices"},
        {"no positions",
         withJson([](J& d) { d["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); }),
         Format, "no POSITION"},
        {"points", withJson([](J& d) { d["meshes"][0]["primitives"][0]["mode"] = 0; }), Format,
         "drawing mode 0 is not supported"},
        {"node cycle", withJson([](J& d) { d["nodes"][0]["children"] = {0}; }), Format,
         "node 0 appears more than once"},
        {"missing node", withJson([](J& d) { d["scenes"][0]["nodes"] = {7}; }), Format,
         "node 7 does not exist"},
        {"missing mesh", withJson([](J& d) { d["nodes"][0]["mesh"] = 5; }), Format,
         "mesh 5 does not exist"},
        {"file over the limit", triangleWriter().write(), Format, "too large",
         GlbLimits{.maxBytes = 64}},
        {"too many items", triangleWriter().write(), Format, "too many accessors: 2, at most 0",
         GlbLimits{.maxItems = 0}},
        {"too many vertices", triangleWriter().write(), Format, "more than 2 vertices",
         GlbLimits{.maxVertices = 2}},
        {"too many indices", triangleWriter().write(), Format, "more than 2 indices",
         GlbLimits{.maxIndices = 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            GlbLoader(c.limits).load(c.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const core::Error& e) {
            std::string text = e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the prefix.
            EXPECT_EQ(text.rfind("glTF model: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
            // Both kinds are caught through the base class and told apart by name: references to
            // data outside the file are security errors, malformed or oversized files argument
            // errors.
            EXPECT_EQ(e.name(), c.kind == Security ? "SecurityError" : "ArgumentError");
        }
    }
    // The untouched base loads, so every refusal above is the spoiling's doing.
    EXPECT_EQ(GlbLoader().load(triangleWriter().write())->numChildren(), 1);
}

}  // namespace
}  // namespace platform::scene3d
