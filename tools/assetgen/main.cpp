// Writes the sample asset pack: assetgen [--fonts DIR] OUTDIR
#include <cstdio>
#include <exception>
#include <string>

#include "Assetgen.hpp"
#include "Lobby.hpp"
#include "MenuArt.hpp"

// Exits with 0 when everything is written, 1 when a writer throws and 2 for bad arguments.
int main(int argc, char** argv) {
    std::filesystem::path fontDir = "/usr/share/fonts/truetype/open-sans";
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing --fonts without a directory fails this test and, starting with a dash, ends
        // in the usage message, as does a second output directory.
        if (arg == "--fonts" && i + 1 < argc) {
            fontDir = argv[++i];
        } else if (out.empty() && !arg.starts_with("-")) {
            out = arg;
        } else {
            std::fprintf(stderr, "usage: assetgen [--fonts DIR] OUTDIR\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen [--fonts DIR] OUTDIR\n");
        return 2;
    }
    // The writers run one after another, and the first exception ends the run, so the later ones
    // write nothing.
    try {
        assetgen::writeAtlases(out);
        assetgen::writeBitmapFonts(out, fontDir);
        assetgen::writeSounds(out);
        assetgen::writeParticles(out);
        assetgen::writeSampleGame(out);
        assetgen::writeLobby(out, fontDir);
        assetgen::writeMenuArt(out / "embedded" / "mobileMenu");
        assetgen::writeLaunchGame(out);
        assetgen::writeBonusGames(out, fontDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
