/*
 * Feeds the base model's loaders with the castle game's pictures and frame tables, read from
 * files, and lets the model go when the game is removed.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"

#include "platform/display/TextureAtlas.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

std::shared_ptr<ArcanelModel> ArcanelModel::instance() {
    return std::dynamic_pointer_cast<ArcanelModel>(Model::instance());
}

std::optional<std::string> ArcanelModel::embeddedAsset(const std::string& name) {
    // The pictures are PNG files, their frame tables XML files named as the game asks for them.
    const bool table = name == "AtlasXML" || name == "BackgroundXML";
    if (!table && name != "Atlas" && name != "Background")
        return std::nullopt;
    // "Atlas" reads Atlas.png and "AtlasXML" reads AtlasXML.xml; an empty result counts as no
    // asset.
    std::string bytes = Assets::readFile(name + (table ? ".xml" : ".png"));
    if (bytes.empty())
        return std::nullopt;
    return bytes;
}

void ArcanelModel::dispose() {
    for (auto& [name, atlas] : gameAtlases)
        atlas.reset();
    gameAtlases.clear();
    // Another model may be the shared one by now and must stay. The caller needs its own
    // reference, as this release may drop the last other one.
    if (Model::instance().get() == this)
        Model::releaseInstance();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
