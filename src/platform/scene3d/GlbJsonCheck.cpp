/*
 * Walks the JSON of a glTF binary and throws at the first rule it breaks, so a normal return means
 * that each check passed. The text is parsed under a depth bound, then the version, the required
 * extensions and the list sizes are checked, and last come the passes over buffers, images and
 * buffer views. The buffers pass collects the lengths that the bufferViews pass measures against,
 * so it has to run first. The parsed document lives only for the call.
 */
#include "platform/scene3d/GlbJsonCheck.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/Json.hpp"

namespace platform::scene3d {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& why) {
    throw core::ArgumentError("glTF model: " + why);
}

json parseBounded(std::string_view text, std::size_t maxDepth) {
    std::string error;
    json doc = core::Json::parse(text, &error, maxDepth);
    // A failed parse comes back as a discarded value, which has to become an exception here
    // because the caller goes straight on to search the document.
    if (doc.is_discarded())
        fail("the JSON chunk is not valid JSON: " + error);
    return doc;
}

// A list of the document, or null when it is absent.
const json* listOf(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        fail(where + key + " is not a list");
    // The pointer leads into the caller's document and is good only while that document lives
    // unchanged.
    return &*it;
}

// A null list passes, since an absent list has no items. A list of exactly maxItems passes too.
void checkSize(const json* list, const std::string& what, std::size_t maxItems) {
    if (list && list->size() > maxItems)
        fail("too many " + what + ": " + std::to_string(list->size()) + ", at most " +
             std::to_string(maxItems));
}

// A whole number >= 0 under key, or fallback when absent.
std::uint64_t unsignedOf(const json& object, const char* key, const std::string& where,
                         std::uint64_t fallback) {
    auto it = object.find(key);
    if (it == object.end())
        return fallback;
    // The JSON library keeps a literal such as 12 as unsigned, but -1 as signed and 12.0 as
    // floating point, so both of those are refused.
    if (!it->is_number_unsigned())
        fail(where + key + " is not a whole number >= 0");
    return it->get<std::uint64_t>();
}

// Keeps text taken from the file from flooding an error message: the result is at most 43 bytes,
// 40 of the text and three dots.
std::string shortened(const std::string& text) {
    return text.size() <= 40 ? text : text.substr(0, 40) + "...";
}

void refuseAddress(const json& entry, const std::string& what) {
    auto it = entry.find("uri");
    if (it == entry.end())
        return;
    // Having the key at all is enough to be refused. A value that is not a string is shown as its
    // JSON text, because reading it as a string would throw.
    std::string uri = it->is_string() ? it->get<std::string>() : it->dump();
    throw core::SecurityError("glTF model: " + what + " refers to data outside the file (uri \"" +
                              shortened(uri) + "\"); only the file's binary chunk is read");
}

}  // namespace

void checkGlbJson(std::string_view text, std::size_t binSize, const GlbLimits& limits) {
    json doc = parseBounded(text, limits.maxJsonDepth);
    if (!doc.is_object())
        fail("the JSON chunk is not an object");

    auto asset = doc.find("asset");
    // The order of these tests matters: contains is asked before the subscript, which on a missing
    // key would insert a null into the document.
    if (asset == doc.end() || !asset->is_object() || !asset->contains("version") ||
        !(*asset)["version"].is_string())
        fail("the file gives no glTF version");
    std::string version = (*asset)["version"].get<std::string>();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "2.0" passes, while "2" and "12.0" fail.
    if (version.rfind("2.", 0) != 0)
        fail("glTF version " + shortened(version) + " is not supported");

    // An empty list passes. Otherwise only the first entry is named, as JSON text, so an entry
    // that is no string can still be reported.
    if (const json* required = listOf(doc, "extensionsRequired", "");
        required && !required->empty())
        fail("the file needs the extension " + shortened(required->front().dump()) +
             ", which is not supported");

    for (const char* key :
         {"accessors", "animations", "bufferViews", "buffers", "cameras", "images", "materials",
          "meshes", "nodes", "samplers", "scenes", "skins", "textures"})
        checkSize(listOf(doc, key, ""), key, limits.maxItems);
    struct Nested {
        const char* list;
        const char* inner;
    };
    // A short top-level list can still hold a huge inner one, such as a single node with a million
    // children, so the inner lists are bounded one by one.
    for (Nested n :
         {Nested{"meshes", "primitives"}, Nested{"nodes", "children"}, Nested{"scenes", "nodes"}}) {
        const json* outer = listOf(doc, n.list, "");
        if (!outer)
            continue;
        for (std::size_t i = 0; i < outer->size(); ++i) {
            const json& entry = (*outer)[i];
            if (!entry.is_object())
                fail(std::string(n.list) + " " + std::to_string(i) + " is not an object");
            std::string where = std::string(n.list) + " " + std::to_string(i) + ": ";
            checkSize(listOf(entry, n.inner, where), where + n.inner, limits.maxItems);
        }
    }

    std::vector<std::uint64_t> bufferLengths;
    if (const json* buffers = listOf(doc, "buffers", "")) {
        for (std::size_t i = 0; i < buffers->size(); ++i) {
            const json& b = (*buffers)[i];
            std::string what = "buffer " + std::to_string(i);
            if (!b.is_object())
                fail(what + " is not an object");
            // Comes before the index test below, so a later buffer with an address gives the
            // SecurityError and not the ArgumentError.
            refuseAddress(b, what);
            if (i > 0)
                fail(what + " has no data: only the first buffer can use the binary chunk");
            // A missing byteLength becomes 0 and is refused below. The buffer may be shorter than
            // the chunk: 10 bytes in a chunk of 12 pass.
            std::uint64_t length = unsignedOf(b, "byteLength", what + ": ", 0);
            if (length == 0 || length > binSize)
                fail(what + "'s byteLength " + std::to_string(length) +
                     " does not fit the binary chunk of " + std::to_string(binSize) + " bytes");
            bufferLengths.push_back(length);
        }
    }
    if (const json* images = listOf(doc, "images", ""))
        for (std::size_t i = 0; i < images->size(); ++i) {
            if (!(*images)[i].is_object())
                fail("image " + std::to_string(i) + " is not an object");
            refuseAddress((*images)[i], "image " + std::to_string(i));
        }
    if (const json* views = listOf(doc, "bufferViews", ""))
        for (std::size_t i = 0; i < views->size(); ++i) {
            const json& v = (*views)[i];
            std::string what = "bufferView " + std::to_string(i);
            if (!v.is_object())
                fail(what + " is not an object");
            // The fallback is larger than any possible buffer count, so a view without a buffer
            // key fails the comparison below.
            std::uint64_t buffer = unsignedOf(v, "buffer", what + ": ", UINT64_MAX);
            if (buffer >= bufferLengths.size())
                fail(what + " names no buffer of the file");
            std::uint64_t offset = unsignedOf(v, "byteOffset", what + ": ", 0);
            std::uint64_t length = unsignedOf(v, "byteLength", what + ": ", 0);
            // The end of the view is checked by subtraction because offset + length could wrap
            // round. With 100 bytes available, offset 90 and length 20, the test is 20 > 10 and
            // fails. Testing offset > available first keeps the subtraction itself from wrapping.
            std::uint64_t available = bufferLengths[buffer];
            if (length == 0 || offset > available || length > available - offset)
                fail(what + " (" + std::to_string(length) + " bytes at " + std::to_string(offset) +
                     ") lies outside its buffer of " + std::to_string(available) + " bytes");
        }
}

}  // namespace platform::scene3d
