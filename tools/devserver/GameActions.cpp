/*
 * Answers the requests that take a client from login through configuration to a running slot game.
 * The handlers share one Session: StartGame issues a token and records its game id, and
 * StartPlayGame wants that token with the same id before it opens a play session. Configurations
 * are found by scanning a folder for the id declared inside the files. The start-up handlers check
 * the parsed body first and end in succeed or fail, which put the clientMessage in front.
 */
#include "devserver/GameActions.hpp"

#include <strings.h>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

#include "devserver/LobbyActions.hpp"

namespace devserver {
namespace {

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The game id a configuration file declares on its root; "" when it is no configuration.
std::string declaredGameId(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str()))
        return "";
    return doc.document_element().attribute("gameId").value();
}

// Game name of the configuration file: the part of its name before the first dot.
std::string gameNameOf(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

// Goes by the gameId inside the file, whatever the name before the ending says. If several files
// match, the first one met wins, and directory iteration has no fixed order.
std::optional<std::filesystem::path> findConfigFile(const std::filesystem::path& folder,
                                                    const std::string& id,
                                                    const std::string& wantedEnding) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        // With the ending ".en-GB.xml", "foo.en-GB.xml" leaves "foo" and passes, while
        // "foo.a.en-GB.xml" leaves "foo.a" and is skipped. Without the dot test a search for the
        // plain file could return one that has a sufix. The cheap name tests come before the file
        // is read and parsed.
        std::string name = entry.path().filename().string();
        // "<name>" + ending, where the name holds no dot.
        if (name.size() <= wantedEnding.size() || !name.ends_with(wantedEnding) ||
            name.substr(0, name.size() - wantedEnding.size()).find('.') != std::string::npos)
            continue;
        if (declaredGameId(readWhole(entry.path())) == id)
            return entry.path();
    }
    return std::nullopt;
}

struct Session {
    GameActionOptions options;
    std::shared_ptr<SlotPlayState> play;
    int nextGameInstance = 1;
    std::map<std::string, std::string> ugiTokens;  // issued token -> game id
};

// The body element of the request: action > messages > message > (first element).
pugi::xml_node requestBody(const pugi::xml_document& doc) {
    // A missing step yields a null node, and child() on a null node is null again, so a wrong
    // shape needs no test per level. Callers can check the final node or its name.
    pugi::xml_node action = doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "action";
    });
    return action.child("messages").child("message").first_child();
}

pugi::xml_node requestAction(const pugi::xml_document& doc) {
    return doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "action";
    });
}

// Prepending puts clientMessage before content already added, so a handler can call this last,
// once nothing can fail any more.
void succeed(pugi::xml_node replyAction) {
    pugi::xml_node client = replyAction.prepend_child("clientMessage");
    client.append_attribute("hasError") = "false";
    client.append_child("message").append_attribute("infoType") = "Success";
}

void fail(pugi::xml_node replyAction, const std::string& why) {
    pugi::xml_node client = replyAction.prepend_child("clientMessage");
    client.append_attribute("hasError") = "true";
    pugi::xml_node message = client.append_child("message");
    message.append_attribute("infoType") = "Error";
    message.append_attribute("text") = why.c_str();
}

// Parses the posted envelope; on failure answers with an error and gives false.
bool parse(const Request& request, pugi::xml_document& doc, pugi::xml_node replyAction) {
    // Nodes are handles into doc, so the caller owns it and keeps it alive for as long as it reads
    // from the request.
    if (!doc.load_string(request.body.c_str())) {
        fail(replyAction, "request is not well-formed XML");
        return false;
    }
    return true;
}

// With neither the option nor ML_ASSETS set the path is empty, which is no directory, so lookups
// find nothing.
std::filesystem::path configFolderOf(const GameActionOptions& options) {
    if (!options.configFolder.empty())
        return options.configFolder;
    const char* assets = std::getenv("ML_ASSETS");
    return assets ? std::filesystem::path(assets) / "game" : std::filesystem::path();
}

void handleUserLogin(const Request& request, pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!parse(request, doc, reply))
        return;
    pugi::xml_node login = requestBody(doc);
    std::string uid = login.attribute("uid").value();
    if (std::string_view(login.name()) != "userLogin" || uid.empty() ||
        std::string_view(login.attribute("pwd").value()).empty()) {
        fail(reply, "userLogin needs uid and pwd");
        return;
    }
    // The token depends on uid alone, so uid "7" gets "ut-7" at every login. answerUserLogin reads
    // it back from this attribute.
    reply.append_attribute("uToken") = ("ut-" + uid).c_str();
    succeed(reply);
}

// "http://HOST" from the request's Host header, else the server's own address.
std::string ownAddress(const Request& request, const Server& server) {
    // Header names compare without regard to case, as HTTP requires. A value with a slash, space,
    // quote or angle bracket is passed over, since it could not stand as a plain host in the URL.
    for (const auto& [name, value] : request.headers) {
        if (strcasecmp(name.c_str(), "Host") == 0 && !value.empty() &&
            value.find_first_of("/\\ \"<>") == std::string::npos)
            return "http://" + value;
    }
    return server.rootUrl();
}

// The lobby asks with configuration id "0", which no game has: it gets its resource root.
void handleLobbyGetConfig(const Session& session, const Server& server, const Request& request,
                          pugi::xml_node reply) {
    // The configuration is a document of its own sent as character data: it is printed to a
    // string, declaration included, and set() stores that as text, which gets escaped when the
    // reply is printed. The client has to parse it a second time.
    pugi::xml_document text;
    text.append_child("config")
        .append_child("rootResourceUrl")
        .text()
        .set((ownAddress(request, server) + session.options.lobbyResourcePath).c_str());
    std::ostringstream out;
    text.save(out, "", pugi::format_raw);
    reply.append_child("text").text().set(out.str().c_str());
    succeed(reply);
}

void handleGetConfig(const Session& session, const Server& server, const Request& request,
                     pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!parse(request, doc, reply))
        return;
    pugi::xml_node config = requestBody(doc);
    if (std::string_view(config.name()) == "config" &&
        std::string_view(config.attribute("id").value()) == "0") {
        handleLobbyGetConfig(session, server, request, reply);
        return;
    }
    std::string id = config.attribute("id").value();
    if (const auto standIn = session.options.standIns.find(id);
        standIn != session.options.standIns.end()) {
        id = standIn->second;
    }
    std::optional<std::string> text =
        findGameConfig(configFolderOf(session.options), id, config.attribute("sufix").value(),
                       config.attribute("culture").value());
    if (std::string_view(config.name()) != "config" || !text) {
        fail(reply, "no configuration for game " + std::string(config.attribute("id").value()));
        return;
    }
    reply.append_child("text").text().set(text->c_str());
    succeed(reply);
}

void handleStartGame(Session& session, const Request& request, pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!parse(request, doc, reply))
        return;
    pugi::xml_node start = requestBody(doc);
    std::string id = start.attribute("GameInstanceId").value();
    if (std::string_view(start.name()) != "startGame" || id.empty() ||
        std::string_view(requestAction(doc).attribute("uToken").value()).empty()) {
        fail(reply, "startGame needs a user token and GameInstanceId");
        return;
    }
    // For id "12" the first start gives "ugi-12-1" and the next "ugi-12-2". The counter runs over
    // all games, so tokens stay distinct.
    std::string token = "ugi-" + id + "-" + std::to_string(session.nextGameInstance++);
    session.ugiTokens[token] = id;
    reply.append_attribute("ugiToken") = token.c_str();
    std::string title = "Game " + id;
    std::filesystem::path folder = configFolderOf(session.options);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".xml" &&
                declaredGameId(readWhole(entry.path())) == id) {
                title = gameNameOf(entry.path());
                break;
            }
        }
    }
    reply.append_child("startGame").append_attribute("GameTitle") = title.c_str();
    succeed(reply);
}

// The play state goes where the client looks for it: an element named after the game element,
// as the first child of the reply's message.
std::shared_ptr<const SlotMachine> machineOf(Session& session, const std::string& gameId) {
    // The callback captures by reference and so is valid only during this call. It looks up the
    // text without sufix and for en-GB, whatever culture GetConfig was asked for; with no file it
    // supplies an empty string.
    return session.play->machine(gameId, [&] {
        // A game served under another game's configuration plays by that configuration.
        const auto standIn = session.options.standIns.find(gameId);
        const std::string& served =
            standIn == session.options.standIns.end() ? gameId : standIn->second;
        return findGameConfig(configFolderOf(session.options), served, "", "en-GB").value_or("");
    });
}

// Checks the token, opens the play session, then asks whether that session has a play left open. A
// fresh start gets action START, an open play the position it had reached.
void handleStartPlayGame(Session& session, const Server& server, const Request& request,
                         pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!parse(request, doc, reply))
        return;
    pugi::xml_node action = requestAction(doc);
    pugi::xml_node game = requestBody(doc);
    pugi::xml_node play = game.child("request");
    auto known = session.ugiTokens.find(action.attribute("ugiToken").value());
    if (!game || !play || known == session.ugiTokens.end() ||
        known->second != game.attribute("gi").value()) {
        fail(reply, "start play needs the game instance token of its StartGame");
        return;
    }
    const std::string uToken = action.attribute("uToken").value();
    std::string gsid = session.play->openSession(uToken, known->second);
    std::string denom = play.attribute("denom").value();
    const auto open = session.play->resumedPlay(gsid);
    // Either the resume option or an open play makes the reply a GameResumed. The option alone
    // changes just the action type and adds gsid: the response still says START.
    if (session.options.resume || open) {
        // set_value on an attribute that does not exist does nothing, so this relies on the reply
        // action already carrying actionType.
        reply.attribute("actionType").set_value("GameResumed");
        reply.append_attribute("gsid") = gsid.c_str();
    }
    const std::string balance = std::to_string(session.play->balance(server, uToken));
    pugi::xml_node state =
        reply.append_child("messages").append_child("message").append_child(game.name());
    state.append_attribute("gsid") = gsid.c_str();
    state.append_attribute("gi") = known->second.c_str();
    state.append_attribute("credits") = balance.c_str();
    auto machine = machineOf(session, known->second);
    if (open) {
        // The play left open: its last request and where it stands, as a play reply has them.
        pugi::xml_node last = state.append_child("request");
        // These three are copied from the request being answered; the play left open decides
        // action and bonLevel below.
        for (const char* name : {"lin", "linBet", "denom"})
            last.append_attribute(name) = play.attribute(name).value();
        last.append_attribute("action") = open->inBonus ? "BONUS" : "SPIN";
        last.append_attribute("bonLevel") = open->inBonus ? "0" : "";
    }
    pugi::xml_node response = state.append_child("response");
    if (!open)
        response.append_attribute("action") = "START";
    // A bonus with a round kind is described by its PickRound. A bonus without one, or free spins,
    // takes the shorter branch below.
    if (open && machine && open->inBonus && !open->round.kind.empty()) {
        // A pick round where it stands; one not begun waits for its opening advance.
        const PickRound& round = open->round;
        // put appends, so using it twice for one name would leave two attributes; that is why
        // subGame is later changed through set_value.
        auto put = [&](const char* name, const std::string& value) {
            response.append_attribute(name) = value.c_str();
        };
        // An empty gameState marks a round that has not begun: its state and level are then fixed
        // values and its object is left blank.
        const bool begun = !round.gameState.empty();
        put("subGame", round.subGame.empty() ? machine->bonusSubGame() : round.subGame);
        put("gameState", begun ? round.gameState : "BonusGameAdvancePending");
        put("bonLevel", begun ? round.bonLevel : "0");
        put("bonSelItm", round.bonSelItm());
        put("bonObject", begun ? round.bonObject() : "");
        put("bonWin", std::to_string(round.bonWin));
        put("bonCurrWin", "0");
        put("baseWin", std::to_string(round.baseWin));
        // With baseWin 50 and bonWin 120 this sends "170".
        put("tWin", std::to_string(round.baseWin + round.bonWin));
        put("fsRemaining", "0");
        put("bonMult", "1");
        if (round.kind == "reel" || round.kind == "tiles") {
            // Overrides the subGame put above, and must follow it, because set_value needs the
            // attribute to exist.
            if (begun)
                response.attribute("subGame").set_value(round.collected ? "COLLECT"
                                                                        : "FreeSpinsSelection");
            // A round on the reels also shows its prize and where it lies.
            if (const std::string prize = roundValue(round); !prize.empty())
                put("bonValue", prize);
            // Pairs of b and p values; l and w are sent as "0" for each of them, and winLines is
            // left out when there are none.
            const auto lines = roundLines(round, session.play->pickScript());
            if (!lines.empty()) {
                pugi::xml_node winLines = state.append_child("winLines");
                for (const auto& [b, p] : lines) {
                    pugi::xml_node line = winLines.append_child("line");
                    line.append_attribute("l") = "0";
                    line.append_attribute("w") = "0";
                    line.append_attribute("b") = b.c_str();
                    line.append_attribute("p") = p.c_str();
                }
            }
        }
    } else if (open && machine) {
        response.append_attribute("subGame") =
            (open->inBonus ? machine->bonusSubGame() : machine->freeSpinSubGame()).c_str();
        response.append_attribute("gameState") = open->inBonus ? "Bonus" : "FreeSpin";
        response.append_attribute("fsRemaining") = std::to_string(open->freeSpinsLeft).c_str();
        response.append_attribute("bonMult") = std::to_string(open->multiplier).c_str();
        response.append_attribute("bonLevel") = "0";
        response.append_attribute("tWin") = "0";
    }
    if (machine) {
        // Fresh and resumed plays both show the start window. Ids are joined with ";" and no
        // trailing separator: A, B, C gives "A;B;C".
        SlotMachine::Window start = session.play->startWindow(*machine);
        std::string stops, extra;
        for (const auto& id : start.stops)
            stops += (stops.empty() ? "" : ";") + id;
        for (const auto& id : start.extraStops)
            extra += (extra.empty() ? "" : ";") + id;
        response.append_attribute("stops") = stops.c_str();
        response.append_attribute("extraStops") = extra.c_str();
    }
    response.append_attribute("denom") = denom.c_str();
    response.append_attribute("lin") = play.attribute("lin").value();
    response.append_attribute("linBet") = play.attribute("linBet").value();
    if (open)
        reply.append_child("creditBalance").text().set(balance.c_str());
    succeed(reply);
}

void handlePreviewGame(const Request& request, pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!parse(request, doc, reply))
        return;
    pugi::xml_node preview = requestBody(doc);
    std::string gsid = preview.attribute("gsid").value();
    if (std::string_view(preview.name()) != "previewGame" || gsid.empty()) {
        fail(reply, "previewGame needs gsid and gameLogId");
        return;
    }
    reply.append_attribute("ugiToken") = ("preview-" + gsid).c_str();
    succeed(reply);
}

}  // namespace

// Without lobby actions, or when the request is no lobby login, the login is a game's. Its token
// can be passed on only after handleUserLogin has written it to the reply.
void answerUserLogin(const Server& server, const Request& request, pugi::xml_node reply) {
    std::shared_ptr<LobbyState> lobby = findLobbyState(server);
    if (lobby && isLobbyLogin(request)) {
        lobby->answer(request, reply);
        return;
    }
    handleUserLogin(request, reply);
    if (lobby) {
        lobby->acceptToken(reply.attribute("uToken").value());
    }
}

std::optional<std::string> findGameConfig(const std::filesystem::path& folder,
                                          const std::string& id, const std::string& sufix,
                                          const std::string& culture) {
    // An empty id has to be refused: declaredGameId gives "" for files without a gameId, so it
    // would match the first of them.
    if (id.empty() || culture.empty())
        return std::nullopt;
    std::optional<std::filesystem::path> file;
    // With sufix "a" and culture "en-GB", ".a.en-GB.xml" is tried first and ".en-GB.xml" second;
    // culture itself has no fallback.
    if (!sufix.empty())
        file = findConfigFile(folder, id, "." + sufix + "." + culture + ".xml");
    if (!file)
        file = findConfigFile(folder, id, "." + culture + ".xml");
    if (!file)
        return std::nullopt;
    return readWhole(*file);
}

void registerGameActions(Server& server, GameActionOptions options) {
    // Handlers run one at a time, so the session needs no lock.
    auto session = std::make_shared<Session>();
    session->options = std::move(options);
    // Must come after the move and read session->options, as options itself has been moved from.
    session->play =
        std::make_shared<SlotPlayState>(session->options.play, session->options.credits);
    rememberSlotPlayState(server, session->play);
    // The server runs its handlers, so it outlives them.
    const Server* self = &server;
    server.on("UserLogin",
              [self](const Request& r, pugi::xml_node a) { answerUserLogin(*self, r, a); });
    server.on("GetConfig", [session, self](const Request& r, pugi::xml_node a) {
        handleGetConfig(*session, *self, r, a);
    });
    server.on("StartGame",
              [session](const Request& r, pugi::xml_node a) { handleStartGame(*session, r, a); });
    server.on("StartPlayGame", [session, self](const Request& r, pugi::xml_node a) {
        handleStartPlayGame(*session, *self, r, a);
    });
    // A body that does not parse, or has no gi, is not refused here: the machine is then null, and
    // the play state's answer gets the request as it came, together with the reply node.
    server.on("PlayGame", [session, self](const Request& r, pugi::xml_node a) {
        pugi::xml_document doc;
        std::string gameId;
        if (doc.load_string(r.body.c_str()))
            gameId = requestBody(doc).attribute("gi").value();
        session->play->answer(*self, gameId.empty() ? nullptr : machineOf(*session, gameId), r, a);
    });
    server.on("PreviewGame", [](const Request& r, pugi::xml_node a) { handlePreviewGame(r, a); });
}

}  // namespace devserver
