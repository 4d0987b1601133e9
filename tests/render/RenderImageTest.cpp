/*
 * Checks the way a picture takes from encoded bytes to an Image, and from a file to a cached
 * Texture2D. Most tests write a real PNG or JPEG into a scratch directory, read it back as a
 * string, change or cut bytes at known offsets, and hand the result to the loader. An Image that
 * cannot load answers false and keeps a message in getLastError, while createWithImageData answers
 * null for the same bytes. The size claimed in the header has to be judged before pixels are
 * decoded, so several tests look for that particular message. The last test changes the shared
 * FileUtils and TextureCache and puts both back at its end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

// Binary mode and raw stream iterators keep zero bytes and line ends as they are stored, so size()
// is the length of the file. A file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pointer leads into the string's own storage, so the string has to outlive the decoding call
// and stay unchanged during it.
const unsigned char* bytesOf(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// A width × height picture of one colour as the encoder writes it to `path` as JPEG; empty
// when it could not be written.
std::string encodedJpeg(const std::string& path, int width, int height) {
    Image* source = Image::create();
    std::string error;
    // The surface from makeSurface is a temporary that is gone once this condition has been
    // evaluated, so the image is given a duplicate. The file is written only when the image took
    // that surface.
    if (!source->initWithSurface(SDL_DuplicateSurface(
            rendertest::makeSurface(width, height, Color4B(1, 2, 3, 255), Color4B(1, 2, 3, 255))
                .get())) ||
        !source->saveToFile(path, ImageFormat::Jpeg, error))
        return "";
    return readBytes(path);
}

}  // namespace

TEST(RenderImageTest, DecodesPngAndJpegFromMemory) {
    std::string dir = rendertest::scratchDir();
    // The first colour fills the lower half and the second the upper one, with y counted upwards:
    // of the 6 rows, row 0 reads back blue and row 5 half-transparent red.
    rendertest::SurfacePtr picture =
        rendertest::makeSurface(8, 6, Color4B(0, 0, 255, 255), Color4B(255, 0, 0, 128));
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithSurface(SDL_DuplicateSurface(picture.get())));
    std::string error;
    ASSERT_TRUE(source->saveToFile(dir + "p.png", ImageFormat::Png, error)) << error;
    ASSERT_TRUE(source->saveToFile(dir + "p.jpg", ImageFormat::Jpeg, error)) << error;

    std::string png = readBytes(dir + "p.png");
    Image* fromPng = Image::createWithImageData(bytesOf(png), png.size());
    ASSERT_NE(fromPng, nullptr);
    EXPECT_EQ(fromPng->getWidth(), 8);
    EXPECT_EQ(fromPng->getHeight(), 6);
    // The top half keeps its alpha through PNG.
    EXPECT_EQ(rendertest::pixelAt(fromPng->getSurface(), 0, 5), Color4B(255, 0, 0, 128));
    EXPECT_EQ(rendertest::pixelAt(fromPng->getSurface(), 0, 0), Color4B(0, 0, 255, 255));

    std::string jpg = readBytes(dir + "p.jpg");
    Image* fromJpeg = Image::createWithImageData(bytesOf(jpg), jpg.size());
    ASSERT_NE(fromJpeg, nullptr);
    EXPECT_EQ(fromJpeg->getWidth(), 8);
    // JPEG has no alpha channel and changes colours slightly, so only the opacity of a decoded
    // pixel is compared here, not its colour.
    EXPECT_EQ(rendertest::pixelAt(fromJpeg->getSurface(), 4, 0).a, 255);
    AutoreleasePool::getInstance().clear();
}

TEST(RenderImageTest, BytesThatAreNotAPictureFailCleanly) {
    std::string dir = rendertest::scratchDir();
    rendertest::writePng(dir + "ok.png", 16, 16, Color4B(1, 2, 3, 255), Color4B(1, 2, 3, 255));
    std::string png = readBytes(dir + "ok.png");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "<html>502 Bad Gateway</html>"},
        {"png signature only", png.substr(0, 8)},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"jpeg marker only", std::string("\xFF\xD8\xFF\xE0", 4)},
        {"gif", "GIF89a\x01\x00\x01\x00"},
    };
    // Both ways in are tried with the same bytes: the object has to stay invalid and hold a
    // message, and the factory must not hand out a half-made image.
    for (const auto& c : cases) {
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(bytesOf(c.bytes), c.bytes.size())) << c.what;
        EXPECT_FALSE(image->isValid()) << c.what;
        EXPECT_FALSE(image->getLastError().empty()) << c.what;
        EXPECT_EQ(Image::createWithImageData(bytesOf(c.bytes), c.bytes.size()), nullptr) << c.what;
    }
    EXPECT_EQ(Image::createWithImageData(nullptr, 0), nullptr);
}

TEST(RenderImageTest, PicturesClaimingAHugeSizeAreRefusedBeforeDecoding) {
    std::string dir = rendertest::scratchDir();
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithSurface(SDL_DuplicateSurface(
        rendertest::makeSurface(16, 16, Color4B(1, 2, 3, 255), Color4B(1, 2, 3, 255)).get())));
    std::string error;
    ASSERT_TRUE(source->saveToFile(dir + "s.png", ImageFormat::Png, error)) << error;
    ASSERT_TRUE(source->saveToFile(dir + "s.jpg", ImageFormat::Jpeg, error)) << error;

    std::string png = readBytes(dir + "s.png");
    // Eight signature bytes, four of chunk length and four of chunk tag come first, so the
    // big-endian width starts at offset 16. The chunk's checksum no longer fits after this change,
    // so the "too large" message below also shows that the size is looked at before a decoder
    // could object to the checksum.
    png.replace(16, 4, std::string("\x00\x01\x86\xA0", 4));  // 100000 wide
    std::string jpeg = readBytes(dir + "s.jpg");
    // Marker, two length bytes and one precision byte come before the height, which puts it 5
    // bytes after the start of the frame header.
    size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    jpeg.replace(frame + 5, 2, std::string("\x75\x30", 2));  // 30000 high
    for (const std::string& bytes : {png, jpeg}) {
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(bytesOf(bytes), bytes.size()));
        EXPECT_NE(image->getLastError().find("too large"), std::string::npos)
            << image->getLastError();
    }
}

namespace {

// The 8 × 8 JPEG written by the encoder, with `before` put between its start marker and
// the rest, and its frame header claiming `height` rows when that is not 0.
std::string jpegWith(const std::string& jpeg, const std::string& before, uint16_t height = 0) {
    std::string bytes = jpeg;
    // The frame header is looked up before `before` goes in, so the inserted bytes can't be
    // mistaken for it. A height of 20000 is 0x4E20 and is stored as 4E, then 20. The caller has to
    // make sure that the picture has an FF C0 marker.
    if (height != 0) {
        const size_t frame = bytes.find("\xFF\xC0");
        bytes[frame + 5] = static_cast<char>(height >> 8);
        bytes[frame + 6] = static_cast<char>(height & 0xFF);
    }
    // Offset 2 lies right behind the two-byte start marker.
    return bytes.insert(2, before);
}

}  // namespace

TEST(RenderImageTest, TheJpegSizeIsFoundWhateverMarkersComeFirst) {
    const std::string jpeg = encodedJpeg(rendertest::scratchDir() + "m.jpg", 8, 8);
    ASSERT_NE(jpeg.find("\xFF\xC0"), std::string::npos);

    // What the decoder steps over on its way to the frame header: markers without a length,
    // fill bytes, stray bytes and stuffed zeros.
    const struct {
        const char* what;
        // In the last case FF D0 has no length field. A reader that expected one would take FF FE
        // for a length of 65534 and jump past the frame header; read correctly, FF FE 00 02 is a
        // comment segment holding nothing but its own length.
        std::string before;
    } cases[] = {
        {"restart markers", std::string("\xFF\xD0\xFF\xD1\xFF\xD7", 6)},
        {"fill bytes", std::string("\xFF\xFF\xFF\xFF\xD3", 5)},
        {"restart marker that reads like a long segment",
         std::string("\xFF\xD0\xFF\xFE\x00\x02", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each prefix is tried with a false height and with the true one. The first shows that the
        // size was found behind the prefix, the second that the prefix itself is no reason to
        // refuse the picture.
        const std::string huge = jpegWith(jpeg, c.before, 20000);
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(bytesOf(huge), huge.size()));
        EXPECT_NE(image->getLastError().find("too large"), std::string::npos)
            << image->getLastError();
        // At its own size the same picture is read.
        const std::string small = jpegWith(jpeg, c.before);
        Image* decoded = Image::createWithImageData(bytesOf(small), small.size());
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->getWidth(), 8);
    }
    // Behind a TEM marker, stray bytes or a stuffed zero the size is found too, though the
    // format check refuses those pictures before it.
    for (const std::string& before :
         {std::string("\xFF\x01", 2), std::string("\x12\x34", 2), std::string("\xFF\x00\x99", 3)}) {
        const std::string huge = jpegWith(jpeg, before, 20000);
        EXPECT_EQ(Image::createWithImageData(bytesOf(huge), huge.size()), nullptr);
        // A null image does not tell which check refused it, so the header reader is asked
        // directly. Only the height was changed, so the width is still the encoder's 8.
        ImageHeader header;
        ASSERT_TRUE(ImageHeader::readJpeg(bytesOf(huge), huge.size(), header));
        EXPECT_EQ(header.height, 20000u);
        EXPECT_EQ(header.width, 8u);
    }
}

TEST(RenderImageTest, APictureWhoseSizeCannotBeReadIsRefused) {
    std::string dir = rendertest::scratchDir();
    rendertest::writePng(dir + "h.png", 4, 4, Color4B(1, 2, 3, 255), Color4B(1, 2, 3, 255));
    std::string png = readBytes(dir + "h.png");
    // The first chunk's tag stands at offset 12, after the signature and the chunk length. The
    // size bytes are still in place behind it, but must not be believed under another tag.
    png.replace(12, 4, "tEXt");  // the header chunk is no longer first
    // The lengths are given because the strings contain zero bytes, at which a plain literal would
    // end. The second one announces a 16-byte segment and stops after 7 of them; the third stops
    // after the first byte of the height.
    const std::string jpegs[] = {
        std::string("\xFF\xD8\xFF\xDA\x00\x02", 6),           // a scan before any frame header
        std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11),  // ends before a frame header
        std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x4E", 8),   // a frame header cut short
    };
    for (const std::string& bytes : {png, jpegs[0], jpegs[1], jpegs[2]}) {
        Image* image = Image::create();
        EXPECT_FALSE(image->initWithImageData(bytesOf(bytes), bytes.size()));
        EXPECT_FALSE(image->getLastError().empty());
    }
}

namespace {

// Whether the loader takes `bytes`, or nothing when it has not answered within a few seconds:
// a decoder that loops makes this test fail instead of hanging the suite.
std::optional<bool> decodesSoon(const std::string& bytes) {
    Image* image = Image::create();
    image->retain();  // the decoding thread may outlive this call
    // Shared between this call and the thread: after a timeout this function has returned, and the
    // late answer still needs a promise to be stored in.
    auto decoded = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = decoded->get_future();
    // The bytes are captured by value because the caller's string may be gone before a slow
    // decoder ends. The thread is detached, since joining it would wait for the very loop this
    // helper is meant to report.
    std::thread([image, bytes, decoded] {
        decoded->set_value(image->initWithImageData(bytesOf(bytes), bytes.size()));
        image->release();
    }).detach();
    if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
    return answer.get();
}

// `chunk` is the offset of the length field, not of the tag. The length is written big-endian:
// 4000 is 0x0FA0, so the shifts by 24, 16, 8 and 0 store 00 00 0F A0.
void setChunkLength(std::string& png, size_t chunk, uint32_t length) {
    for (int i = 0; i < 4; ++i) png[chunk + i] = static_cast<char>(length >> (24 - 8 * i));
}

}  // namespace

TEST(RenderImageTest, TruncatedOrInconsistentPicturesFailAtOnce) {
    std::string dir = rendertest::scratchDir();
    rendertest::writePng(dir + "t.png", 5, 5, Color4B(1, 2, 3, 255), Color4B(4, 5, 6, 255));
    const std::string png = readBytes(dir + "t.png");
    // The tag follows the four length bytes, so stepping back 4 gives the start of the chunk, as
    // setChunkLength expects.
    const size_t idat = png.find("IDAT") - 4;
    ASSERT_NE(png.find("IDAT"), std::string::npos);
    const std::string jpeg = encodedJpeg(dir + "t.jpg", 16, 16);
    ASSERT_FALSE(jpeg.empty());

    std::string idatTooLong = png;
    setChunkLength(idatTooLong, idat, 4000);
    std::string headerTooLong = png;
    // The header chunk begins right after the 8 signature bytes; its length is 13 by the PNG
    // standard, and 14 is claimed here.
    setChunkLength(headerTooLong, 8, 14);
    std::string topBitSet = png;
    setChunkLength(topBitSet, idat, 0x80000010);
    // The cuts follow the formats: a PNG end chunk is 12 bytes (length, tag and checksum of 4
    // each, no data), and a JPEG end marker is 2.
    const struct {
        const char* what;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"a chunk before the pixels claims more than is left",
         readBytes(std::string(MOFUTA_TEST_SOURCE_DIR) +
                   "/fuzz/regressions/picture/chunk-longer-than-the-bytes-left.png"),
         false},
        {"the pixel chunk claims more than is left", idatTooLong, false},
        {"no end chunk", png.substr(0, png.size() - 12), false},
        {"a header chunk of the wrong length", headerTooLong, false},
        {"a chunk length with its top bit set", topBitSet, false},
        {"jpeg cut in the middle of its scan", jpeg.substr(0, jpeg.size() * 3 / 4), false},
        // Every pixel is there: the decoder ends at once and takes it.
        {"jpeg without its end marker", jpeg.substr(0, jpeg.size() - 2), true},
        {"the valid png", png, true},
        {"bytes after the end chunk are never read", png + std::string(100, '\x7F'), true},
        {"the valid jpeg", jpeg, true},
    };
    for (const auto& c : cases) {
        // Comparing optionals keeps three outcomes apart: taken, refused and no answer in time. A
        // timeout equals neither expected value, so it fails the refusal cases too.
        EXPECT_EQ(decodesSoon(c.bytes), std::optional<bool>(c.decodes)) << c.what;
    }
    AutoreleasePool::getInstance().clear();
}

TEST(RenderImageTest, TextureCacheLoadsEachFileOnceUntilDropped) {
    std::string dir = rendertest::scratchDir();
    rendertest::writePng(dir + "a.png", 4, 4, Color4B(9, 9, 9, 255), Color4B(9, 9, 9, 255));
    FileUtils::getInstance().setSearchPaths({dir});
    TextureCache& cache = TextureCache::getInstance();

    Texture2D* first = cache.addImage("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.addImage("a.png"), first);
    EXPECT_EQ(cache.addImage(dir + "a.png"), first);  // the same file by its full path
    EXPECT_EQ(cache.getTextureForKey("a.png"), first);
    // The id is copied now because the texture may be gone after its removal, and a new one could
    // be placed at the same address.
    uint64_t firstId = first->getId();

    // A rewritten file shows only once its texture was dropped.
    rendertest::writePng(dir + "a.png", 6, 4, Color4B(9, 9, 9, 255), Color4B(9, 9, 9, 255));
    // The file is 6 pixels wide by now; 4 shows that the cached texture answered.
    EXPECT_EQ(cache.addImage("a.png")->getPixelsWide(), 4);
    cache.removeTextureForKey("a.png");
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    Texture2D* reloaded = cache.addImage("a.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->getId(), firstId);
    EXPECT_EQ(reloaded->getPixelsWide(), 6);

    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    // Cache and search paths are shared by the whole process, so they are emptied for the tests
    // that run after this one.
    cache.removeAllTextures();
    FileUtils::getInstance().setSearchPaths({});
}
