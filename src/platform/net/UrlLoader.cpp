#include "platform/net/UrlLoader.hpp"
#include "platform/core/Hex.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform::net {

namespace {

enum class Scheme { Http, File };

struct Target {
    Scheme scheme;
    std::string path;  // file loads: the local path
};

std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "scheme:" as RFC 3986 spells it; anything else (no colon, or a slash before it) is a local path.
std::optional<std::string> schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !isAlpha(url[0]))
        return std::nullopt;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return lower(url.substr(0, colon));
}

std::string percentDecode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = core::hexDigitValue(s[i + 1]);
            const int lo = core::hexDigitValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// file:///p, file://localhost/p and file:/p name the local path /p.
std::string filePath(const std::string& url) {
    std::string rest = url.substr(url.find(':') + 1);
    if (rest.rfind("//", 0) == 0) {
        const auto slash = rest.find('/', 2);
        const std::string host = rest.substr(2, slash == std::string::npos ? slash : slash - 2);
        if (!host.empty() && lower(host) != "localhost") {
            throw std::runtime_error("UrlLoader: file URL on a remote host is not supported: " +
                                     url);
        }
        rest = slash == std::string::npos ? std::string() : rest.substr(slash);
    }
    const auto query = rest.find_first_of("?#");
    if (query != std::string::npos)
        rest.erase(query);
    if (rest.empty())
        throw std::runtime_error("UrlLoader: file URL without a path: " + url);
    return percentDecode(rest);
}

Target classify(const std::string& url) {
    if (url.empty())
        throw std::runtime_error("UrlLoader: empty URL");
    const auto scheme = schemeOf(url);
    if (!scheme)
        return {Scheme::File, url};
    if (*scheme == "http" || *scheme == "https")
        return {Scheme::Http, {}};
    if (*scheme == "file")
        return {Scheme::File, filePath(url)};
    throw std::runtime_error("UrlLoader: unsupported URL scheme \"" + *scheme +
                             ":\" (only http, https, file and local paths)");
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return true;
        default:
            return false;
    }
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("NetEngine: libcurl could not be initialised");
        }
    });
}

}  // namespace

struct NetEngine::Impl {
    struct Transfer {
        UrlLoader* owner = nullptr;  // valid while the entry exists: the loader erases it first
        Scheme scheme = Scheme::Http;
        std::string path;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string requestBody;  // curl reads the POST body from here
        std::string body;
        std::size_t maxBody = 0;
        bool tooLarge = false;  // the body passed maxBody and the load was stopped
        char errorText[CURL_ERROR_SIZE] = {};
        std::int64_t reported = -1;  // bytes last given to onProgress
        bool done = false;
        CURLcode result = CURLE_OK;

        ~Transfer() {
            if (headers)
                curl_slist_free_all(headers);
            if (easy)
                curl_easy_cleanup(easy);
        }
    };

    CURLM* multi = nullptr;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;

    Impl() {
        initCurlOnce();
        multi = curl_multi_init();
        if (!multi)
            throw std::runtime_error("NetEngine: curl_multi_init failed");
    }

    ~Impl() {
        for (auto& [id, t] : transfers) {
            if (t->easy && !t->done)
                curl_multi_remove_handle(multi, t->easy);
            t->owner->handle_ = 0;
        }
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        if (n > t->maxBody - t->body.size()) {
            // Fewer bytes taken than given makes curl stop the transfer.
            t->tooLarge = true;
            return 0;
        }
        t->body.append(data, n);
        return n;
    }

    static std::string tooLargeText(std::size_t maxBody) {
        return "the reply is larger than the " + std::to_string(maxBody) + " bytes allowed for it";
    }

    std::uint64_t startHttp(UrlLoader& owner, const UrlRequest& request, bool post) {
        auto t = std::make_unique<Transfer>();
        t->owner = &owner;
        t->maxBody = request.maxBody;
        t->easy = curl_easy_init();
        if (!t->easy)
            throw std::runtime_error("UrlLoader: curl_easy_init failed");
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // A declared length over the limit is refused before any of the body is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.connectLimit.count()));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, request.minBytesPerSecond));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallLimit.count()));

        bool hasContentType = false;
        for (const auto& [name, value] : request.headers) {
            if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos) {
                throw std::runtime_error("UrlLoader: malformed request header \"" + name + "\"");
            }
            if (lower(name) == "content-type")
                hasContentType = true;
            // "Name;" is curl's spelling of a header sent with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t->headers = curl_slist_append(t->headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip, and no Content-Type the caller did not give.
        t->headers = curl_slist_append(t->headers, "Expect:");
        if (post && !hasContentType)
            t->headers = curl_slist_append(t->headers, "Content-Type:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

        if (post) {
            t->requestBody = request.body;
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t->requestBody.size()));
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }

        const std::uint64_t id = nextId++;
        curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<uintptr_t>(id)));
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            throw std::runtime_error("UrlLoader: could not start the transfer");
        }
        transfers.emplace(id, std::move(t));
        return id;
    }

    std::uint64_t startFile(UrlLoader& owner, std::string path, std::size_t maxBody) {
        auto t = std::make_unique<Transfer>();
        t->owner = &owner;
        t->maxBody = maxBody;
        t->scheme = Scheme::File;
        t->path = std::move(path);
        const std::uint64_t id = nextId++;
        transfers.emplace(id, std::move(t));
        return id;
    }

    void remove(std::uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end())
            return;
        if (it->second->easy && !it->second->done) {
            curl_multi_remove_handle(multi, it->second->easy);
        }
        transfers.erase(it);
    }

    bool alive(std::uint64_t id) const { return transfers.count(id) != 0; }

    Transfer* find(std::uint64_t id) {
        auto it = transfers.find(id);
        return it == transfers.end() ? nullptr : it->second.get();
    }

    static void readFile(Transfer& t) {
        t.done = true;
        std::error_code ec;
        if (std::filesystem::is_directory(t.path, ec)) {
            t.result = CURLE_FILE_COULDNT_READ_FILE;
            std::snprintf(t.errorText, sizeof t.errorText, "cannot read %s: is a directory",
                          t.path.c_str());
            return;
        }
        std::ifstream in(t.path, std::ios::binary);
        if (!in) {
            t.result = CURLE_FILE_COULDNT_READ_FILE;
            std::snprintf(t.errorText, sizeof t.errorText, "cannot open %s: %s", t.path.c_str(),
                          std::strerror(errno));
            return;
        }
        // Read in steps up to one byte past the limit: a device or a growing file has no size
        // to check first.
        char chunk[64 * 1024];
        while (in) {
            const std::size_t room = t.maxBody - t.body.size();
            in.read(chunk,
                    static_cast<std::streamsize>(room < sizeof chunk ? room + 1 : sizeof chunk));
            const auto got = static_cast<std::size_t>(in.gcount());
            if (got > room) {
                t.result = CURLE_FILESIZE_EXCEEDED;
                t.body.clear();
                std::snprintf(t.errorText, sizeof t.errorText,
                              "cannot read %s: larger than the %zu bytes allowed for it",
                              t.path.c_str(), t.maxBody);
                return;
            }
            t.body.append(chunk, got);
        }
        if (in.bad()) {
            t.result = CURLE_READ_ERROR;
            t.body.clear();
            std::snprintf(t.errorText, sizeof t.errorText, "error reading %s", t.path.c_str());
        }
    }

    std::int64_t expectedTotal(const Transfer& t) const {
        if (t.scheme == Scheme::File)
            return static_cast<std::int64_t>(t.body.size());
        curl_off_t length = -1;
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length < 0 ? 0 : static_cast<std::int64_t>(length);
    }

    // Calls onProgress if bytes arrived since the last report; false if the load went away.
    bool reportProgress(std::uint64_t id) {
        Transfer* t = find(id);
        if (!t)
            return false;
        const auto loaded = static_cast<std::int64_t>(t->body.size());
        if (loaded == t->reported || (loaded == 0 && !t->done))
            return true;
        t->reported = loaded;
        auto callback = t->owner->onProgress;
        if (callback)
            callback(loaded, expectedTotal(*t));
        return alive(id);
    }

    // Ends the load before its last callback, so that the callback may start the next one.
    UrlLoader* finish(std::uint64_t id) {
        auto it = transfers.find(id);
        UrlLoader* owner = it->second->owner;
        owner->handle_ = 0;
        transfers.erase(it);
        return owner;
    }

    void deliver(std::uint64_t id) {
        Transfer* t = find(id);
        if (!t)
            return;
        if (t->result != CURLE_OK) {
            const LoadFailure kind =
                isSecurityFailure(t->result) ? LoadFailure::Security : LoadFailure::IO;
            std::string text = curl_easy_strerror(t->result);
            if (t->scheme == Scheme::File) {
                text = t->errorText;
            } else if (t->tooLarge || t->result == CURLE_FILESIZE_EXCEEDED) {
                text = tooLargeText(t->maxBody);
            } else if (t->errorText[0] != '\0') {
                text += ": ";
                text += t->errorText;
            }
            auto callback = finish(id)->onError;
            if (callback)
                callback(kind, text);
            return;
        }
        if (!reportProgress(id))
            return;
        t = find(id);
        if (t->scheme == Scheme::Http) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            auto callback = t->owner->onStatus;
            if (callback)
                callback(static_cast<int>(status));
            t = find(id);
            if (!t)
                return;
        }
        std::string body = std::move(t->body);
        auto callback = finish(id)->onComplete;
        if (callback)
            callback(body);
    }

    int poll() {
        std::vector<std::uint64_t> finished;
        for (auto& [id, t] : transfers) {
            if (t->scheme == Scheme::File && !t->done) {
                readFile(*t);
                finished.push_back(id);
            }
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            running = 0;
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            char* privateData = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &privateData);
            const auto id = static_cast<std::uint64_t>(reinterpret_cast<uintptr_t>(privateData));
            Transfer* t = find(id);
            if (!t)
                continue;
            t->done = true;
            t->result = msg->data.result;
            curl_multi_remove_handle(multi, t->easy);
            finished.push_back(id);
        }

        // Callbacks may close or destroy any loader, so each step looks its transfer up again.
        std::vector<std::uint64_t> inFlight;
        for (auto& [id, t] : transfers) {
            if (!t->done)
                inFlight.push_back(id);
        }
        for (std::uint64_t id : inFlight)
            reportProgress(id);
        int delivered = 0;
        for (std::uint64_t id : finished) {
            if (!alive(id))
                continue;
            deliver(id);
            ++delivered;
        }
        return delivered;
    }
};

NetEngine::NetEngine() : impl_(std::make_unique<Impl>()) {}
NetEngine::~NetEngine() = default;

NetEngine& NetEngine::instance() {
    static NetEngine engine;
    return engine;
}

int NetEngine::poll() {
    return impl_->poll();
}

std::size_t NetEngine::active() const {
    return impl_->transfers.size();
}

UrlLoader::UrlLoader(NetEngine& engine) : engine_(engine) {}
UrlLoader::UrlLoader() : engine_(NetEngine::instance()) {}
UrlLoader::~UrlLoader() {
    close();
}

void UrlLoader::load(const UrlRequest& request) {
    if (handle_ != 0)
        throw std::runtime_error("UrlLoader: a load is already running");
    const Target target = classify(request.url);
    const std::string method = lower(request.method);
    if (method != "get" && method != "post") {
        throw std::runtime_error("UrlLoader: unsupported method \"" + request.method +
                                 "\" (only GET and POST)");
    }
    if (target.scheme == Scheme::File) {
        handle_ = engine_.impl_->startFile(*this, target.path, request.maxBody);
    } else {
        handle_ = engine_.impl_->startHttp(*this, request, method == "post");
    }
}

void UrlLoader::close() {
    if (handle_ == 0)
        return;
    engine_.impl_->remove(handle_);
    handle_ = 0;
}

bool UrlLoader::loading() const {
    return handle_ != 0;
}

}  // namespace platform::net
