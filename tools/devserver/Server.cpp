/*
 * Runs an HTTP server on the loopback address that logs POSTs, answers actions through registered
 * handlers, misbehaves on demand by a fault plan, and serves files to GETs. A POST is parsed,
 * logged, checked for path and XML, matched against held twins and given its fault before its
 * handler builds the reply. The shared data sits in one State under one mutex, and its condition
 * variable wakes held requests when a resend comes, resources are released or the server stops.
 * start() returns only once the listener runs, and stop() raises its flag before joining, so that
 * held requests let go.
 */
#include "devserver/Server.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "devserver/Envelope.hpp"
#include "devserver/FaultPlan.hpp"
#include "devserver/HttpHost.hpp"
#include "devserver/ResourceFiles.hpp"

namespace devserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kNotXmlBody = "this is not xml <<<";

// Monotonic, so two values can be compared or subtracted, but neither is a time of day.
std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The match is exact, case included. A POST to another path is still logged and then gets a 404.
bool isActionPath(const std::string& path) {
    return path == "/ExecuteXML" || path == "/ExecuteXml" || path == "/PreExecuteXml";
}

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/xml";
};

// A reply held by AnswerTwice or AnswerLate, which the resend of its msgId gets too.
struct HeldTwin {
    // May be empty, but such a twin is never found, because releaseTwin() turns empty ids away
    // first.
    std::string msgId;
    Reply reply;
    bool released = false;  // the resend came
};

}  // namespace

struct Server::State {
    mutable std::mutex mutex;  // everything below but the handler calls
    std::condition_variable wake;
    std::mutex handlerCall;  // one handler at a time, so handlers need no locks of their own
    std::map<std::string, Handler> handlers;
    FaultPlan faults;
    // Nothing here clears it, so it spans a stop() and a later start().
    std::vector<Request> log;
    // Shared, because a resend may still be sending the reply after the first request has erased
    // its entry.
    std::vector<std::shared_ptr<HeldTwin>> twins;
    std::filesystem::path resourceRoot;
    std::set<std::string> heldResources;
    bool stopping = false;
    int port = 0;
    std::size_t held = 0;

    std::unique_ptr<HttpHost> http;
    std::thread listener;

    void handlePost(const httplib::Request& req, httplib::Response& res);
    void handleGet(const httplib::Request& req, httplib::Response& res);
    Reply normalReply(const Request& request, const EnvelopeInfo& info);
    // Waits until stop() or until done() (under the lock) or the deadline; false on stop.
    template <typename Done>
    bool holdUntil(std::chrono::steady_clock::time_point deadline, Done done);
    std::shared_ptr<HeldTwin> releaseTwin(const std::string& msgId);
};

namespace {

// Counts a request as held back on purpose for as long as it lives.
class HeldRequest {
  public:
    // The mutex must be free both here and when the object dies, since constructor and destructor
    // lock it themselves.
    HeldRequest(std::mutex& mutex, std::size_t& count) : mutex_(mutex), count_(count) {
        std::lock_guard lock(mutex_);
        ++count_;
    }
    ~HeldRequest() {
        std::lock_guard lock(mutex_);
        --count_;
    }
    HeldRequest(const HeldRequest&) = delete;
    HeldRequest& operator=(const HeldRequest&) = delete;

  private:
    std::mutex& mutex_;
    std::size_t& count_;
};

void send(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

// Headers that declare more body than ever comes: the client sees a broken transfer.
void sendTruncated(httplib::Response& res, const std::string& rootName) {
    // Shared with the provider below, which runs after this function has returned.
    auto partial = std::make_shared<std::string>("<" + rootName + "><action");
    res.status = 200;
    // For a root named "xml" the text is 12 characters long, so the headers promise 76 bytes.
    // Returning false after the first write ends the transfer 64 bytes short.
    res.set_content_provider(partial->size() + 64, "text/xml",
                             [partial](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(partial->data(), partial->size());
                                 return false;
                             });
}

}  // namespace

// Also returns true when the deadline passes without done(), so a caller that must tell the two
// apart checks its condition again. The mutex must be free on entry.
template <typename Done>
bool Server::State::holdUntil(std::chrono::steady_clock::time_point deadline, Done done) {
    std::unique_lock lock(mutex);
    wake.wait_until(lock, deadline, [&] { return stopping || done(); });
    return !stopping;
}

// Marks the held request with this msgId as resent and returns it, or null when none is held. The
// flag is set under the mutex that the waiter tests it with, so the wake-up can't be lost.
std::shared_ptr<HeldTwin> Server::State::releaseTwin(const std::string& msgId) {
    std::lock_guard lock(mutex);
    if (msgId.empty()) {
        return nullptr;
    }
    for (auto& twin : twins) {
        if (twin->msgId == msgId) {
            twin->released = true;
            wake.notify_all();
            return twin;
        }
    }
    return nullptr;
}

// Works in two steps: the handler is copied out under the state mutex, then run without it. That
// way on() can replace a handler while the old one is still running.
Reply Server::State::normalReply(const Request& request, const EnvelopeInfo& info) {
    pugi::xml_document doc;
    pugi::xml_node action = makeReply(doc, info);
    Handler handler;
    {
        std::lock_guard lock(mutex);
        auto it = handlers.find(info.actionType);
        if (it != handlers.end()) {
            handler = it->second;
        }
    }
    // An unknown action is an error inside the XML, still sent with status 200.
    if (!handler) {
        pugi::xml_node error = action.append_child("error");
        error.append_attribute("HasError") = "true";
        error.append_attribute("ErrorCode") = "UNKNOWN_ACTION";
        return {200, compactXml(doc)};
    }
    try {
        // Only handlerCall is held here, so a handler can call Server methods that lock the state
        // mutex.
        std::lock_guard lock(handlerCall);
        handler(request, action);
    } catch (const std::exception& e) {
        // What the handler had already written into the document is dropped.
        return {500, "handler for action '" + info.actionType + "' failed: " + e.what(),
                "text/plain"};
    }
    return {200, compactXml(doc)};
}

void Server::State::handlePost(const httplib::Request& req, httplib::Response& res) {
    // The arrival time is taken before any wait. The three empty strings stay empty when the body
    // doesn't parse.
    Request request{req.path, req.body, HttpHost::currentHeaders(), "", "", "", steadyMs()};
    std::optional<EnvelopeInfo> info = readEnvelope(req.body);
    if (info) {
        request.rootName = info->rootName;
        request.actionType = info->actionType;
        request.msgId = info->msgId;
    }
    FaultMode fault;
    {
        std::lock_guard lock(mutex);
        // Logged ahead of the checks, so requests() also shows wrong paths, bodies that aren't XML
        // and POSTs that come during a stop.
        log.push_back(request);
        if (stopping) {
            HttpHost::abortCurrentConnection();
            return;
        }
    }
    if (!isActionPath(request.path)) {
        send(res, {404, "no action endpoint at " + request.path, "text/plain"});
        return;
    }
    if (!info) {
        send(res, {400, "request body is not well-formed XML", "text/plain"});
        return;
    }
    // The client's resend of a request held by AnswerTwice gets the very same reply.
    if (auto twin = releaseTwin(request.msgId)) {
        // A resend returns before faults.take() and normalReply(), so it uses up no fault and runs
        // no handler.
        send(res, twin->reply);
        return;
    }
    {
        std::lock_guard lock(mutex);
        fault = faults.take(request.actionType);
    }

    switch (fault.kind) {
        case Fault::NoAnswer: {
            // Until the client gives up on it: a closed request is no longer held.
            HeldRequest heldBack(mutex, held);
            // done() is constantly false, so only stop() ends a wait early. The 20 ms steps are
            // there to look at the connection, as a client that hangs up doesn't signal the
            // condition variable.
            while (holdUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(20),
                             [] { return false; }) &&
                   !HttpHost::currentPeerClosed()) {
            }
            HttpHost::abortCurrentConnection();
            return;
        }
        case Fault::NotXml:
            send(res, {200, kNotXmlBody});
            return;
        case Fault::NoAction: {
            pugi::xml_document doc;
            doc.append_child(info->rootName.c_str()).append_child("xmlElement");
            send(res, {200, compactXml(doc)});
            return;
        }
        case Fault::CloseConnection:
            sendTruncated(res, info->rootName);
            return;
        case Fault::ArriveLate: {
            // Waits before the handler runs and without handlerCall, so that later requests can
            // overtake this one. It makes no HeldRequest, so heldCount() leaves it out.
            auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.delayMs);
            if (!holdUntil(until, [] { return false; })) {
                HttpHost::abortCurrentConnection();
                return;
            }
            break;
        }
        default:
            break;
    }

    // The handler runs before the Delay and twin waits below, so its effects are in place while
    // the client is still waiting.
    Reply reply = normalReply(request, *info);
    if (fault.kind == Fault::HttpStatus) {
        reply.status = fault.status;
    } else if (fault.kind == Fault::Delay) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.delayMs);
        if (!holdUntil(until, [] { return false; })) {
            HttpHost::abortCurrentConnection();
            return;
        }
    } else if (fault.kind == Fault::AnswerTwice || fault.kind == Fault::AnswerLate) {
        auto twin = std::make_shared<HeldTwin>(HeldTwin{request.msgId, reply});
        {
            std::lock_guard lock(mutex);
            twins.push_back(twin);
        }
        const bool twice = fault.kind == Fault::AnswerTwice;
        // With delayMs 0 this gives 30000 for AnswerTwice and 9000 for AnswerLate; a delayMs of
        // 500 gives 500 for both.
        const int waitMs = fault.delayMs > 0 ? fault.delayMs : twice ? kTwinWaitMs : kAnswerLateMs;
        bool running = false;
        {
            HeldRequest heldBack(mutex, held);
            // AnswerLate ignores the resend and sits out the whole wait. AnswerTwice ends at the
            // resend, or at the deadline if none comes, and then answers anyway.
            running =
                holdUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs),
                          [&] { return twice && twin->released; });
        }
        {
            std::lock_guard lock(mutex);
            // Removed also when stopping; from here on a request with this msgId is handled as a
            // new one.
            std::erase(twins, twin);
        }
        if (!running) {
            HttpHost::abortCurrentConnection();
            return;
        }
    }
    send(res, reply);
}

void Server::State::handleGet(const httplib::Request& req, httplib::Response& res) {
    std::filesystem::path root;
    bool hold = false;
    {
        std::lock_guard lock(mutex);
        root = resourceRoot;
        hold = heldResources.count(req.path) > 0;
    }
    if (hold) {
        HeldRequest heldBack(mutex, held);
        // Reads heldResources, so it must be called with the mutex held, as holdUntil() does.
        const auto released = [&] { return heldResources.count(req.path) == 0; };
        for (;;) {
            if (!holdUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(20),
                           released)) {
                return;
            }
            // Scoped to one turn of the loop, so that on a return it unlocks before heldBack's
            // destructor locks the same mutex.
            std::lock_guard lock(mutex);
            if (released()) {
                // Read again, because setResourceRoot() may have been called during the wait.
                root = resourceRoot;
                break;
            }
            if (HttpHost::currentPeerClosed()) {
                return;
            }
        }
    }
    std::optional<std::filesystem::path> file = resolveResource(root, req.path);
    std::ifstream in;
    if (file) {
        in.open(*file, std::ios::binary);
    }
    // A path that resolves to nothing and a file that can't be opened get the same 404.
    if (!file || !in.is_open()) {
        send(res, {404, "no resource at " + req.path, "text/plain"});
        return;
    }
    std::ostringstream bytes;
    // An empty file puts the stream into a failed state, but str() still gives "", so the answer
    // is a 200 with an empty body.
    bytes << in.rdbuf();
    send(res, {200, bytes.str(), contentTypeFor(*file)});
}

// The path is compared exactly with that of the request, and only GETs that arrive afterwards are
// held.
void Server::holdResource(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    state_->heldResources.insert(path);
}

void Server::releaseResources() {
    std::lock_guard lock(state_->mutex);
    state_->heldResources.clear();
    state_->wake.notify_all();
}

Server::Server() : state_(std::make_shared<State>()) {}

Server::~Server() {
    stop();
}

int Server::start(int port) {
    if (state_->http) {
        throw std::runtime_error("devserver is already listening on port " +
                                 std::to_string(state_->port));
    }
    if (port < 0 || port > 65535) {
        throw std::runtime_error("devserver: port out of range: " + std::to_string(port));
    }
    auto http = std::make_unique<HttpHost>();
    // Stays valid for the routes because the destructor runs stop(), which ends the host before
    // state_ is let go.
    State* state = state_.get();
    http->Post(".*", [state](const httplib::Request& req, httplib::Response& res) {
        state->handlePost(req, res);
    });
    http->Get(".*", [state](const httplib::Request& req, httplib::Response& res) {
        state->handleGet(req, res);
    });
    // Port 0 takes whatever port is free; 8080 gives 8080, or -1 when it can't be bound.
    int bound =
        port == 0 ? http->bind_to_any_port(kHost) : (http->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error("devserver could not listen on " + std::string(kHost) + ":" +
                                 std::to_string(port));
    }
    http->widenListenBacklog();
    {
        std::lock_guard lock(state_->mutex);
        // An earlier stop() leaves the flag set, and with it each POST would be aborted.
        state_->stopping = false;
        state_->port = bound;
    }
    // stop() only takes effect once the listener runs, so wait for it here.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    HttpHost* host = http.get();
    state_->listener = std::thread([host, finished] {
        host->listen_after_bind();
        finished->store(true);
    });
    // The second condition covers a listener that returns at once: without it the loop might never
    // end.
    while (!host->is_running() && !finished->load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stored before the check, because stop() does nothing without it and the thread would be left
    // unjoined.
    state_->http = std::move(http);
    if (finished->load()) {
        stop();
        throw std::runtime_error("devserver stopped listening on port " + std::to_string(bound));
    }
    return bound;
}

void Server::stop() {
    if (!state_->http) {
        return;
    }
    {
        // This has to come before the join: a held request could otherwise keep its thread waiting
        // for up to its full delay.
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->wake.notify_all();
    }
    state_->http->stop();
    if (state_->listener.joinable()) {
        state_->listener.join();
    }
    // A null http lets start() run again; handlers, faults and the log are kept.
    state_->http.reset();
}

std::size_t Server::heldCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

// The port is 0 before the first start(), and stop() leaves the last one in place.
std::string Server::rootUrl() const {
    std::lock_guard lock(state_->mutex);
    return "http://" + std::string(kHost) + ":" + std::to_string(state_->port);
}

void Server::on(const std::string& actionType, Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handlers[actionType] = std::move(handler);
}

void Server::setFault(const std::string& actionType, FaultMode mode, int times, int after) {
    std::lock_guard lock(state_->mutex);
    state_->faults.set(actionType, mode, times, after);
}

void Server::setNextFault(FaultMode mode) {
    std::lock_guard lock(state_->mutex);
    state_->faults.setNext(mode);
}

void Server::clearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
}

// Returns a copy, so the caller can walk it while new requests come in.
std::vector<Request> Server::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->log;
}

std::size_t Server::requestCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->log.size();
}

void Server::setResourceRoot(const std::filesystem::path& dir) {
    std::lock_guard lock(state_->mutex);
    state_->resourceRoot = dir;
}

}  // namespace devserver
