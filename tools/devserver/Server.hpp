#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace devserver {

// One POST as received.
struct Request {
    std::string path;  // "/ExecuteXML", "/ExecuteXml", "/PreExecuteXml", ...
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string rootName;           // root element name, "" when the body is not XML
    std::string actionType;         // actionType of the first action element, "" if none
    std::string msgId;              // msgId of the first action element, "" if none
    std::int64_t receivedAtMs = 0;  // steady clock, for ordering
};

enum class Fault {
    None,
    Delay,
    // The request waits delayMs before it is handled, as if slow on its way: a request sent
    // after it can be handled first.
    ArriveLate,
    NoAnswer,
    // The request is held until the client resends it (same msgId); then the request and its
    // resend both get the one reply: the client is answered twice.
    AnswerTwice,
    // The reply waits delayMs while a resend of it is answered at once with the same reply, so
    // that the late first answer crosses the resend.
    AnswerLate,
    HttpStatus,
    NotXml,
    NoAction,
    CloseConnection
};

struct FaultMode {
    Fault kind = Fault::None;
    // Delay, ArriveLate and AnswerLate: answer after this many wall-clock ms (AnswerLate: 0 takes
    // kAnswerLateMs). AnswerTwice: the longest wait for the resend (0 takes kTwinWaitMs).
    int delayMs = 0;
    int status = 500;  // HttpStatus: this status, with the normal reply body
};

// Longer than the client's resend interval (7.5 s), so that a resend always comes in time.
inline constexpr int kTwinWaitMs = 30000;
inline constexpr int kAnswerLateMs = 9000;

// The server makes the reply's root (named like the request's) and its
// <action actionType=".." msgId="(echoed)">; a handler fills in that action.
// Handlers run on server threads, one at a time.
using Handler = std::function<void(const Request&, pugi::xml_node replyAction)>;

// Loopback game server for tests and demos: listens on 127.0.0.1 only, on its own threads.
class Server {
  public:
    Server();
    ~Server();  // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int start(int port = 0);      // returns the bound port; throws std::runtime_error
    void stop();                  // prompt, also while requests are held
    std::string rootUrl() const;  // "http://127.0.0.1:PORT"

    void on(const std::string& actionType, Handler handler);  // replaces
    // times -1: always; after: so many requests of the action answered first.
    void setFault(const std::string& actionType, FaultMode mode, int times = -1, int after = 0);
    void setNextFault(FaultMode mode);  // the next request of any action, once
    void clearFaults();

    std::vector<Request> requests() const;  // every POST got, in order
    std::size_t requestCount() const;
    // Requests whose answer a fault holds back (no answer, a twin waiting for its resend) while
    // their client still waits: a test's clock may move on while only these are open.
    std::size_t heldCount() const;

    void setResourceRoot(const std::filesystem::path& dir);  // GET serves files below it
    // GETs of path ("/assets/a.png") wait, counted as held, until releaseResources(): a slow
    // download on a test's clock.
    void holdResource(const std::string& path);
    void releaseResources();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace devserver
