#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/FontCache.h"
#include "render/RenderTestSupport.h"

namespace {

constexpr const char* kProportionalFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

int widthOf(TTF_Font* font, const char* text) {
    int width = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, text, &width, nullptr), 0);
    return width;
}

}  // namespace

// A page starts with fonts cut to the game's own characters and replaces their files with the
// whole ones later: labels keep the fonts they hold, new ones open the new files.
TEST(RenderFontCache, FontsOpenedBeforeTheirFilesWereReplacedStayOpenForWhoeverHoldsThem) {
    namespace fs = std::filesystem;
    const fs::path file = rendertest::scratchDir() + "game.ttf";
    fs::copy_file(rendertest::kFont, file);
    engine::FontCache& cache = engine::FontCache::getInstance();
    TTF_Font* before = cache.getFont(file.string(), 24);
    ASSERT_NE(before, nullptr);
    const int monospacedWidth = widthOf(before, "iiii");
    EXPECT_EQ(cache.getFont(file.string(), 24), before);

    fs::remove(file);
    fs::copy_file(kProportionalFont, file);
    cache.reopenFromNow();
    TTF_Font* after = cache.getFont(file.string(), 24);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_LT(widthOf(after, "iiii"), monospacedWidth) << "the new file is read";
    EXPECT_EQ(widthOf(before, "iiii"), monospacedWidth) << "the old font is still open";
    cache.clear();
}
