/*
 * Keeps a private copy of the server's last reply and answers questions about it, and builds the
 * game's textures, atlases and particle systems. The getters search the stored XML on each call,
 * so a new reply takes effect at once with nothing to refresh. Pictures are made on first request
 * from the game's embedded assets and the bonus layer held by Main, then served from caches keyed
 * by name. One model may be live at a time.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Errors.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/utils/GUID.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

namespace {

// The model under construction or shared: a second one while it lives is refused.
Model* live = nullptr;

// Searches all levels below the given node, depth first, but not that node itself; gives a null
// node when nothing matches.
pugi::xml_node firstElement(pugi::xml_node under, const char* name) {
    return under.find_node([name](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
    });
}

// Cuts toward zero and clamps to 32 bits, with 0 for NaN or infinity: 2.9 becomes 2 and 5e9
// becomes 2147483647.
std::int32_t whole(double v) {
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    if (v >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(v);
}

}  // namespace

std::shared_ptr<Model>& Model::slot() {
    static std::shared_ptr<Model> shared;
    return shared;
}

Model::Model() {
    // A refused model never sets live, and its destructor does not run after the throw, so the
    // first one stays registered.
    if (live)
        throw platform::core::ArgumentError("Invalid Singleton access.  Use [Model].instance.");
    live = this;
}

Model::~Model() {
    // An old model still held elsewhere may die after a release, when a newer one is registered;
    // the check keeps it from clearing that one.
    if (live == this)
        live = nullptr;
}

void Model::releaseInstance() {
    // Cleared here and not left to the destructor, because other owners may keep the old model
    // alive while a new one is created.
    live = nullptr;
    slot().reset();
}

const std::string& Model::uToken() {
    // Made on first use and then kept, so every later call returns the same token.
    if (uToken_.empty()) {
        uToken_ = utils::GUID::create();
        for (char& c : uToken_)
            c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return uToken_;
}

// Copies the reply, so the caller's document may go afterwards. Nodes read from the previous
// response must not be kept past this call, since their document may be freed. A null reply stores
// an empty document, which still counts as a response.
void Model::setServerResponse(pugi::xml_node reply) {
    auto doc = std::make_shared<pugi::xml_document>();
    if (reply.type() == pugi::node_document) {
        // A document node cannot itself be appended, so its children are copied one by one.
        for (pugi::xml_node child : reply.children())
            doc->append_copy(child);
    } else if (reply) {
        doc->append_copy(reply);
    }
    serverResponse_ = std::move(doc);
}

pugi::xml_node Model::responseNode() const {
    return serverResponse_ ? firstElement(*serverResponse_, "response") : pugi::xml_node();
}

std::string Model::readAttribute(const char* name) const {
    // A null node or absent attribute reads as an empty string in pugixml, so no check is needed
    // before the first reply.
    return responseNode().attribute(name).value();
}

std::string Model::gameState() const {
    return readAttribute("gameState");
}
std::string Model::subGame() const {
    return readAttribute("subGame");
}
std::string Model::pendingAction() const {
    return readAttribute("pendingAct");
}
std::string Model::bonusObject() const {
    return readAttribute("bonObject");
}

std::int32_t Model::bonusLevel() const {
    return whole(platform::core::numberOrNaN(readAttribute("bonLevel")));
}
std::int32_t Model::bonusValue() const {
    return whole(platform::core::numberOrNaN(readAttribute("bonValue")));
}
// The win amounts stay doubles and may be NaN, unlike the whole-number getters, so a display can
// tell a broken number from 0.
double Model::bonusCurrentWin() const {
    return platform::core::numberOrNaN(readAttribute("bonCurrWin"));
}
double Model::bonusWin() const {
    return platform::core::numberOrNaN(readAttribute("bonWin"));
}
double Model::baseWin() const {
    return platform::core::numberOrNaN(readAttribute("baseWin"));
}
std::int32_t Model::bonMultNum() const {
    if (!serverResponse_)
        return 1;
    return whole(platform::core::numberOrNaN(readAttribute("bonMultNum")));
}

double Model::credits() const {
    if (!serverResponse_)
        return 0;
    // Takes the first element in document order that has a credits attribute, whatever its name.
    pugi::xml_node holder = serverResponse_->find_node(
        [](pugi::xml_node n) { return n.type() == pugi::node_element && n.attribute("credits"); });
    return holder ? platform::core::numberOrNaN(holder.attribute("credits").value()) : 0;
}

std::string Model::actionType() const {
    if (!serverResponse_)
        return "noServerResponse";
    pugi::xml_node top = serverResponse_->document_element();
    // The action may be the root or sit deeper inside an envelope; with neither, the result is an
    // empty string.
    pugi::xml_node action =
        std::strcmp(top.name(), "action") == 0 ? top : firstElement(*serverResponse_, "action");
    return action.attribute("actionType").value();
}

std::shared_ptr<platform::display::Texture> Model::getTexture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second;
    const auto bytes = embeddedAsset(name);
    if (!bytes)
        throw platform::core::ArgumentError("the game supplies no asset named " + name);
    auto layer = Main::displayFrameworkLayer();
    if (!layer)
        throw platform::core::ArgumentError("no bonus layer to draw " + name + " on");
    // Pictures come as PNG; the device keeps no other texture format.
    auto texture = platform::display::Texture::fromPng(
        layer->painter(), {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    // Cached only once it is built, so a failed attempt can be tried again.
    textures_[name] = texture;
    return texture;
}

std::shared_ptr<platform::display::TextureAtlas> Model::getAtlas(const std::string& atlasName,
                                                                 const std::string& atlasXML) {
    // The key is the picture's name alone: asking again with a different XML name returns the
    // atlas already built.
    if (auto it = gameAtlases.find(atlasName); it != gameAtlases.end())
        return it->second;
    auto texture = getTexture(atlasName);
    const auto xml = embeddedAsset(atlasXML);
    if (!xml)
        throw platform::core::ArgumentError("the game supplies no asset named " + atlasXML);
    auto atlas = platform::display::TextureAtlas::fromXml(texture, *xml);
    gameAtlases[atlasName] = atlas;
    return atlas;
}

// Callers naming the same texture share one system, so a change made through one of them shows for
// all. As with atlases, the XML name counts only on the first request.
std::shared_ptr<platform::particles::ParticleSystem> Model::getParticle(
    const std::string& particleTexture, const std::string& particleXML) {
    if (auto it = particles_.find(particleTexture); it != particles_.end())
        return it->second;
    auto texture = getTexture(particleTexture);
    const auto xml = embeddedAsset(particleXML);
    if (!xml)
        throw platform::core::ArgumentError("the game supplies no asset named " + particleXML);
    auto system = platform::particles::ParticleSystem::fromXml(*xml, texture);
    particles_[particleTexture] = system;
    return system;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
