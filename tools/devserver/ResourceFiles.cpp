/*
 * Turns a request path into a regular file below a root folder, and a file's extension into a
 * content type. The lookup gives nullopt for a malformed path, one that leads outside the root or
 * one that names no regular file, so callers must check it before asking for the type.
 */
#include "devserver/ResourceFiles.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace devserver {

namespace fs = std::filesystem;

std::optional<fs::path> resolveResource(const fs::path& root, const std::string& urlPath) {
    // A NUL would cut the name short in the system call and name another file.
    if (root.empty() || urlPath.empty() || urlPath.front() != '/' ||
        urlPath.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    fs::path relative(urlPath.substr(1));
    // For "//a/b" the rest is "/a/b", and joining an absolute path would discard the base.
    if (relative.has_root_path()) {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec) {
        return std::nullopt;
    }
    fs::path file = fs::weakly_canonical(base / relative, ec);
    if (ec) {
        return std::nullopt;
    }
    // Compares whole components after links and ".." are resolved, so "/srv/res2" does not pass
    // for "/srv/res". The root itself is refused as well.
    auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (rootEnd != base.end() || fileIt == file.end()) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

std::string contentTypeFor(const fs::path& file) {
    static const std::map<std::string, std::string> kTypes = {
        {".xml", "text/xml"},   {".json", "application/json"}, {".txt", "text/plain"},
        {".html", "text/html"}, {".css", "text/css"},          {".js", "text/javascript"},
        {".png", "image/png"},  {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},  {".wav", "audio/wav"},         {".ogg", "audio/ogg"},
        {".ttf", "font/ttf"},   {".gltf", "model/gltf+json"},  {".glb", "model/gltf-binary"},
    };
    std::string ext = file.extension().string();
    // Makes "A.PNG" match ".png".
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = kTypes.find(ext);
    return it == kTypes.end() ? "application/octet-stream" : it->second;
}

}  // namespace devserver
