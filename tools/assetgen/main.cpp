// Makes the game's pictures, sounds, voices and copied files from the committed manifest.
//
//   assetgen MANIFEST SOURCE_DIR OUTPUT_DIR FONT
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "AssetGenerator.h"
#include "Manifest.h"

int main(int argc, char** argv) {
    // The program's own name plus four arguments. Exit status 2 means wrong usage, 1 a failure
    // while generating and 0 success.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s MANIFEST SOURCE_DIR OUTPUT_DIR FONT\n", argv[0]);
        return 2;
    }
    // A steady clock keeps the reported time right even if the system clock is set meanwhile.
    auto started = std::chrono::steady_clock::now();
    try {
        auto entries = Manifest::load(argv[1]);
        int written = AssetGenerator(argv[2], argv[3], argv[4]).run(entries);
        auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %d files from %zu manifest entries in %.1f s\n", written,
                    entries.size(), seconds);
    } catch (const std::exception& error) {
        // Exceptions from loading or generating end here, so a failed run prints no summary.
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    SDL_Quit();
    return 0;
}
