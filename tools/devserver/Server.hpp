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
    NoAnswer,
    AnswerTwice,
    HttpStatus,
    NotXml,
    NoAction,
    CloseConnection
};

struct FaultMode {
    Fault kind = Fault::None;
    int delayMs = 0;   // Delay: answer after this many wall-clock ms
    int status = 500;  // HttpStatus: this status, with the normal reply body
};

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

    void on(const std::string& actionType, Handler handler);                       // replaces
    void setFault(const std::string& actionType, FaultMode mode, int times = -1);  // -1: always
    void setNextFault(FaultMode mode);  // the next request of any action, once
    void clearFaults();

    std::vector<Request> requests() const;  // every POST got, in order
    std::size_t requestCount() const;
    // Requests whose answer a fault holds back (no answer, a twin waiting for its resend) while
    // their client still waits: a test's clock may move on while only these are open.
    std::size_t heldCount() const;

    void setResourceRoot(const std::filesystem::path& dir);  // GET serves files below it

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace devserver
