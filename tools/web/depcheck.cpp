// Checks that the web build's C libraries (tools/web/build-deps.sh) do what the game needs of
// them: SDL2_image decodes PNG and JPEG, SDL2_ttf renders Japanese text, SDL2_mixer decodes MP3.
// Built and run under node by tools/web/depcheck.sh:
//   depcheck.js PATTERN.png FONT.ttf TONE.mp3 WORKDIR
// PATTERN.png is 2x2: red, green / blue, white. TONE.mp3 is one second of a loud sine wave.
// Failures are thrown and caught, so a pass also shows the link keeps C++ exceptions working.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

struct Rgba {
    int r, g, b, a;
};

void require(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

// For a call into the libraries, which say why they failed through SDL_GetError.
void require_call(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what + ": " + SDL_GetError());
}

// A surface freed when it goes out of scope, converted to RGBA32 for reading pixels.
struct Surface {
    SDL_Surface* s;
    explicit Surface(SDL_Surface* loaded, const std::string& what) : s(loaded) {
        require_call(s != nullptr, what);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        s = rgba;
        require_call(s != nullptr, what + " (converting to RGBA32)");
    }
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Rgba at(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

bool near(Rgba got, Rgba want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

std::string describe(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

void expect_pixel(const Surface& img, int x, int y, Rgba want, int tolerance,
                  const std::string& what) {
    const Rgba got = img.at(x, y);
    if (!near(got, want, tolerance))
        throw std::runtime_error(what + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                                 " is " + describe(got) + ", want " + describe(want));
}

void check_png(const char* path) {
    const Surface img(IMG_Load(path), std::string("IMG_Load ") + path);
    require(img.s->w == 2 && img.s->h == 2, "PNG size is not 2x2");
    expect_pixel(img, 0, 0, {255, 0, 0, 255}, 0, "PNG");
    expect_pixel(img, 1, 0, {0, 255, 0, 255}, 0, "PNG");
    expect_pixel(img, 0, 1, {0, 0, 255, 255}, 0, "PNG");
    expect_pixel(img, 1, 1, {255, 255, 255, 255}, 0, "PNG");
    std::printf("ok: PNG decoded, 2x2, exact pixels\n");
}

// No JPEG encoder outside the one just built is at hand, so this writes one with libjpeg (through
// IMG_SaveJPG) and decodes it back: left half red, right half blue, within JPEG's loss.
void check_jpeg(const std::string& workdir) {
    const std::string path = workdir + "/halves.jpg";
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    require_call(src != nullptr, "creating the JPEG's source surface");
    SDL_Rect left{0, 0, 16, 16}, right{16, 0, 16, 16};
    SDL_FillRect(src, &left, SDL_MapRGBA(src->format, 255, 0, 0, 255));
    SDL_FillRect(src, &right, SDL_MapRGBA(src->format, 0, 0, 255, 255));
    const int saved = IMG_SaveJPG(src, path.c_str(), 90);
    SDL_FreeSurface(src);
    require_call(saved == 0, "IMG_SaveJPG " + path);

    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    require_call(rw != nullptr, "opening " + path);
    const bool is_jpeg = IMG_isJPG(rw) != 0;
    SDL_RWclose(rw);
    require(is_jpeg, path + " is not a JPEG");

    const Surface img(IMG_Load(path.c_str()), "IMG_Load " + path);
    require(img.s->w == 32 && img.s->h == 16, "JPEG size is not 32x16");
    expect_pixel(img, 4, 8, {255, 0, 0, 255}, 40, "JPEG");
    expect_pixel(img, 27, 8, {0, 0, 255, 255}, 40, "JPEG");
    std::printf("ok: JPEG written and decoded, 32x16, red and blue halves\n");
}

void check_font(const char* path) {
    TTF_Font* font = TTF_OpenFont(path, 32);
    require_call(font != nullptr, std::string("TTF_OpenFont ") + path);
    // A font without these glyphs would still render boxes of a non-zero size.
    for (const Uint32 ch : {U'ざ', U'っ', U'ぼ'})
        require(TTF_GlyphIsProvided32(font, ch) != 0,
                "the font has no glyph for one of \"ざっぼ\"");
    const Surface text(TTF_RenderUTF8_Blended(font, "ざっぼ", SDL_Color{255, 255, 255, 255}),
                       "TTF_RenderUTF8_Blended");
    TTF_CloseFont(font);
    int inked = 0;
    for (int y = 0; y < text.s->h; ++y)
        for (int x = 0; x < text.s->w; ++x) inked += text.at(x, y).a > 128;
    require(text.s->w > 0 && text.s->h > 0 && inked > 100,
            "rendered text is " + std::to_string(text.s->w) + "x" + std::to_string(text.s->h) +
                " with " + std::to_string(inked) + " inked pixels");
    std::printf("ok: font opened, \"ざっぼ\" rendered %dx%d, %d inked pixels\n", text.s->w,
                text.s->h, inked);
}

void check_mp3(const char* path) {
    // Mix_LoadWAV decodes the whole file into the opened device's format.
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    require_call(chunk != nullptr, std::string("Mix_LoadWAV ") + path);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    require(format == AUDIO_S16SYS, "mixer format is not 16-bit");
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    const double seconds = double(count) / channels / freq;
    Mix_FreeChunk(chunk);
    require(seconds > 0.9 && seconds < 1.2,
            "decoded MP3 lasts " + std::to_string(seconds) + " s, want about 1");
    require(peak > 8000, "decoded MP3 is near silent (peak " + std::to_string(peak) + ")");

    // Music streams through the same decoder; the game plays its BGM this way.
    Mix_Music* music = Mix_LoadMUS(path);
    require_call(music != nullptr, std::string("Mix_LoadMUS ") + path);
    const Mix_MusicType type = Mix_GetMusicType(music);
    const double duration = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    require(type == MUS_MP3, "Mix_LoadMUS did not take the file as MP3");
    require(std::fabs(duration - 1.0) < 0.15,
            "MP3 music lasts " + std::to_string(duration) + " s, want about 1");
    std::printf("ok: MP3 decoded, %.2f s at %d Hz, peak %d; as music %.2f s\n", seconds, freq, peak,
                duration);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PATTERN.png FONT.ttf TONE.mp3 WORKDIR\n", argv[0]);
        return 2;
    }
    try {
        // Under node the device is depcheck-audio.js's silent stand-in for Web Audio (SDL's
        // dummy driver needs threads, which this build leaves out).
        require_call(SDL_Init(SDL_INIT_AUDIO) == 0, "SDL_Init");
        const int want = IMG_INIT_PNG | IMG_INIT_JPG;
        require_call((IMG_Init(want) & want) == want, "IMG_Init PNG and JPEG");
        require_call(TTF_Init() == 0, "TTF_Init");
        require_call(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0, "Mix_OpenAudio");

        check_png(argv[1]);
        check_jpeg(argv[4]);
        check_font(argv[2]);
        check_mp3(argv[3]);

        Mix_CloseAudio();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "depcheck FAILED: %s\n", e.what());
        return 1;
    }
    std::printf("depcheck: the web libraries work\n");
    return 0;
}
