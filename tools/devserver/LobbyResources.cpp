/*
 * Serves files over HTTP from a loopback port, with faults that can be set per path. start()
 * binds, runs the listener on its own thread and returns once that listener is up; stop() ends the
 * listener, joins the thread and drops the server, after which start() may be called again. The
 * request handler runs on the server's threads while a test calls the other methods, so the fault
 * map and the request list are shared under one mutex.
 */
#include "devserver/LobbyResources.hpp"

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "devserver/ResourceFiles.hpp"

namespace devserver {

ResourceHost::ResourceHost() = default;

ResourceHost::~ResourceHost() {
    // A std::thread destroyed while still joinable ends the process, so the join in stop() has to
    // come first.
    stop();
}

int ResourceHost::start(const std::filesystem::path& root) {
    if (http_) {
        throw std::runtime_error("resource host is already listening");
    }
    root_ = root;
    http_ = std::make_unique<httplib::Server>();
    // One request per connection, so that stop() does not wait out an idle keep-alive.
    http_->set_keep_alive_max_count(1);
    http_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        ResourceFault fault = ResourceFault::None;
        {
            // The lock covers the lookup alone and the fault is copied out, so a slow answer does
            // not hold up setFault() or other requests. The path is noted before the file is
            // looked up, so requests that end in 404 are listed too.
            std::lock_guard lock(mutex_);
            requested_.push_back(req.path);
            if (auto it = faults_.find(req.path); it != faults_.end()) {
                fault = it->second;
            }
        }
        // These two are answered before the file lookup and so work for paths without a file; the
        // faults further down need one, and get a plain 404 otherwise.
        if (fault == ResourceFault::NotFound || fault == ResourceFault::ServerError) {
            res.status = fault == ResourceFault::NotFound ? 404 : 500;
            res.set_content("no resource at " + req.path, "text/plain");
            return;
        }
        const auto file = resolveResource(root_, req.path);
        std::ifstream in;
        if (file) {
            in.open(*file, std::ios::binary);
        }
        if (!file || !in.is_open()) {
            res.status = 404;
            res.set_content("no resource at " + req.path, "text/plain");
            return;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The content providers run after this handler has returned, so they share ownership of
        // the bytes.
        auto body = std::make_shared<std::string>(bytes.str());
        if (fault == ResourceFault::CloseMidBody) {
            // The announced length is the whole file; the connection ends after half of it.
            res.set_content_provider(
                body->size(), contentTypeFor(*file),
                [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // A 10-byte file sends 5 bytes at offset 0; the next call comes with offset 5,
                    // and false breaks off the response.
                    if (offset == 0) {
                        sink.write(body->data(), body->size() / 2);
                        return true;
                    }
                    return false;
                });
            return;
        }
        if (fault == ResourceFault::HalfUnsized) {
            // Chunked, so no length is announced, and properly ended after half the file.
            res.set_chunked_content_provider(contentTypeFor(*file),
                                             [body](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset == 0) {
                                                     sink.write(body->data(), body->size() / 2);
                                                 }
                                                 sink.done();
                                                 return true;
                                             });
            return;
        }
        if (fault == ResourceFault::Trickle) {
            res.set_content_provider(
                body->size(), contentTypeFor(*file),
                [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // Sleeping before each byte makes a 10-byte file take about 5 s. The checks
                    // after it let stop() get through within about one such wait.
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    if (!http_ || !http_->is_running() || !sink.is_writable()) {
                        return false;
                    }
                    return sink.write(body->data() + offset, 1);
                });
            return;
        }
        res.set_content(*body, contentTypeFor(*file));
    });
    port_ = http_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        http_.reset();
        throw std::runtime_error("resource host could not listen on 127.0.0.1");
    }
    // stop() only takes effect once the listener runs: a host stopped before that (a test that
    // asks for nothing, on a loaded machine) would wait for its listener for ever.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, finished] {
        http_->listen_after_bind();
        finished->store(true);
    });
    while (!http_->is_running() && !finished->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The listener has already returned here; stop() joins its thread before the throw.
    if (finished->load()) {
        stop();
        throw std::runtime_error("resource host stopped listening on 127.0.0.1");
    }
    return port_;
}

void ResourceHost::stop() {
    if (!http_) {
        return;
    }
    // Order matters: the stop makes listen_after_bind() return, the join waits for that, and only
    // then may the server the thread was using be destroyed.
    http_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    http_.reset();
}

std::string ResourceHost::rootUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ResourceHost::setFault(const std::string& path, ResourceFault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
}

void ResourceHost::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<std::string> ResourceHost::requestedPaths() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

void ResourceHost::clearRequests() {
    std::lock_guard lock(mutex_);
    requested_.clear();
}

}  // namespace devserver
