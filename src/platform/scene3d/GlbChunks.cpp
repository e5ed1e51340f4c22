/*
 * Splits a glTF binary file into its JSON and binary chunks, and writes such a pair back out.
 * splitGlb() checks the file header, cuts the input to the length given there, then has chunkAt()
 * check each chunk before its bytes are used. The result holds views into the caller's bytes, so
 * those must outlive it; reframed() makes an owning copy.
 */
#include "platform/scene3d/GlbChunks.hpp"

#include <string>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

namespace {

constexpr std::uint32_t kMagic = 0x46546C67;      // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

// Reads little-endian whatever the machine's byte order: bytes 02 00 00 00 give 2. The caller
// makes sure that four bytes are there.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

void writeU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

[[noreturn]] void fail(const std::string& why) {
    throw core::ArgumentError("glTF model: " + why);
}

struct Chunk {
    std::uint32_t type;
    std::span<const std::uint8_t> data;
};

// The chunk at offset, which must lie wholly within the file.
Chunk chunkAt(std::span<const std::uint8_t> file, std::size_t offset, const char* which) {
    // Callers pass an offset no larger than the file, so the subtraction cannot wrap.
    if (file.size() - offset < kChunkHeaderSize)
        fail(std::string("the ") + which + " chunk's header is cut off");
    std::uint32_t length = readU32(file, offset);
    std::uint32_t type = readU32(file, offset + 4);
    // Compared against what is left rather than as offset + 8 + length, so that a huge length
    // cannot overflow the sum.
    if (length > file.size() - offset - kChunkHeaderSize)
        fail(std::string("the ") + which + " chunk runs past the end of the file (" +
             std::to_string(length) + " bytes at offset " + std::to_string(offset) + ")");
    if (length % 4 != 0)
        fail(std::string("the ") + which + " chunk's length " + std::to_string(length) +
             " is not a multiple of 4");
    return {type, file.subspan(offset + kChunkHeaderSize, length)};
}

}  // namespace

GlbChunks splitGlb(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    if (bytes.size() < kHeaderSize)
        fail("the data is cut off: " + std::to_string(bytes.size()) +
             " bytes, a glTF binary header needs 12");
    if (readU32(bytes, 0) != kMagic)
        fail("not a glTF binary file (wrong magic)");
    if (std::uint32_t version = readU32(bytes, 4); version != 2)
        fail("glTF binary version " + std::to_string(version) + " is not supported");
    std::uint32_t length = readU32(bytes, 8);
    if (length > bytes.size())
        fail("the data is cut off: the header gives " + std::to_string(length) +
             " bytes, there are " + std::to_string(bytes.size()));
    if (length > maxBytes)
        fail("the file is too large: " + std::to_string(length) + " bytes, at most " +
             std::to_string(maxBytes));
    // Without this check the file could be cut to under 12 bytes, and the subtraction in chunkAt()
    // would wrap.
    if (length < kHeaderSize)
        fail("the header's length " + std::to_string(length) + " is shorter than the header");
    std::span<const std::uint8_t> file = bytes.first(length);

    Chunk json = chunkAt(file, kHeaderSize, "JSON");
    if (json.type != kJsonChunk)
        fail("the first chunk is not the JSON chunk");
    if (json.data.empty())
        fail("the JSON chunk is empty");
    GlbChunks out;
    out.json = std::string_view(reinterpret_cast<const char*>(json.data.data()), json.data.size());

    // With 20 bytes of JSON, next is 12 + 8 + 20 = 40; a file of exactly 40 bytes has no binary
    // chunk. chunkAt() has made sure that next is at most the file size.
    std::size_t next = kHeaderSize + kChunkHeaderSize + json.data.size();
    if (next < file.size()) {
        Chunk bin = chunkAt(file, next, "second");
        if (bin.type != kBinChunk)
            fail("the second chunk is not the binary chunk");
        out.bin = bin.data;
    }
    return out;
}

std::vector<std::uint8_t> GlbChunks::reframed() const {
    std::vector<std::uint8_t> out;
    // 20 bytes of JSON and 8 of binary give 12 + 8 + 20 + 8 + 8 = 56. An empty binary chunk takes
    // no space, not even a header.
    std::size_t total = kHeaderSize + kChunkHeaderSize + json.size() +
                        (bin.empty() ? 0 : kChunkHeaderSize + bin.size());
    out.reserve(total);
    writeU32(out, kMagic);
    writeU32(out, 2);
    writeU32(out, std::uint32_t(total));
    // No padding is added: chunk lengths from splitGlb() are already multiples of 4.
    writeU32(out, std::uint32_t(json.size()));
    writeU32(out, kJsonChunk);
    out.insert(out.end(), json.begin(), json.end());
    if (!bin.empty()) {
        writeU32(out, std::uint32_t(bin.size()));
        writeU32(out, kBinChunk);
        out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
}

}  // namespace platform::scene3d
