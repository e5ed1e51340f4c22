#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform::scene3d {

// The two chunks of a glTF binary file, checked against the file's own framing.
struct GlbChunks {
    std::string_view json;
    // Empty when the file has no binary chunk.
    std::span<const std::uint8_t> bin;

    // The same chunks framed afresh: header, JSON chunk, then the binary chunk if any, with
    // the header's length matching exactly. Chunks after the binary one are left out.
    std::vector<std::uint8_t> reframed() const;
};

// Throws ArgumentError saying how the bytes fail to be a glTF binary file (too short, wrong
// magic or version, a chunk that runs past the end, a missing JSON chunk, a file over
// maxBytes). Bytes after the length the header gives are ignored.
GlbChunks splitGlb(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

}  // namespace platform::scene3d
