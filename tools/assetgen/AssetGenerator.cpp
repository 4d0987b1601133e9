/*
 * Turns the entries of a manifest into pictures, sounds and copied files below the output folder.
 * run gives the sounds to worker threads while its own thread paints and copies. The path of each
 * output goes through prepare, which creates the folder and notes the file in made, under a lock
 * because threads share it. Only when everything has succeeded does removeStaleFiles delete what
 * made does not list, so a failed run removes nothing.
 */
#include "AssetGenerator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Canvas.h"
#include "EffectRecipes.h"
#include "Mp3Encoder.h"
#include "PainterRegistry.h"
#include "PictureJob.h"
#include "SpokenVoice.h"
#include "TextRenderer.h"
#include "TuneComposer.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a hash. The same path gives the same seed in every run; unsigned char keeps bytes above 127
// from being sign-extended, and the product wraps at 32 bits.
uint32_t seedOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// A missing key gives the fallback, but a value that does not start with a number makes std::stof
// throw.
float settingNumber(const ManifestEntry& entry, const std::string& key, float otherwise) {
    auto found = entry.settings.find(key);
    return found == entry.settings.end() ? otherwise : std::stof(found->second);
}

std::string settingText(const ManifestEntry& entry, const std::string& key) {
    auto found = entry.settings.find(key);
    if (found == entry.settings.end())
        throw std::runtime_error("manifest line " + std::to_string(entry.line) + " needs " + key +
                                 "=");
    return found->second;
}

}  // namespace

AssetGenerator::AssetGenerator(std::string sourceDir, std::string outputDir, std::string fontPath)
    : sourceDir(std::move(sourceDir)),
      outputDir(std::move(outputDir)),
      fontPath(std::move(fontPath)) {}

std::string AssetGenerator::prepare(const std::string& relativePath) {
    // Normalised here and again in removeStaleFiles, because made compares plain strings:
    // "sd/./a.png" and "sd/a.png" must count as one file.
    fs::path target = (fs::path(outputDir) / relativePath).lexically_normal();
    fs::create_directories(target.parent_path());
    std::lock_guard lock(madeLock);
    made.insert(target.string());
    return target.string();
}

void AssetGenerator::removeStaleFiles() {
    // Only these folders are swept; anything else in the output folder stays, even if no entry
    // made it.
    for (const char* top : {"sd", "sda", "ja.lproj", "en.lproj"}) {
        fs::path folder = fs::path(outputDir) / top;
        if (!fs::is_directory(folder)) continue;
        // Collected first and deleted afterwards, so the folders do not change while the iterator
        // walks them. Emptied folders stay.
        std::vector<fs::path> stale;
        for (auto& item : fs::recursive_directory_iterator(folder))
            if (item.is_regular_file() && !made.count(item.path().lexically_normal().string()))
                stale.push_back(item.path());
        for (auto& path : stale) fs::remove(path);
    }
}

int AssetGenerator::drawPicture(const ManifestEntry& entry) {
    static const PainterRegistry painters;
    // Built on the first call, with the font path of that generator, and kept for the rest of the
    // program.
    static TextRenderer fonts(fontPath);
    const auto& painter = painters.find(entry.recipe);
    std::vector<std::pair<std::string, std::string>> copies;  // language, folder
    // A localised entry is painted twice, each time on a new canvas with its language in the job,
    // and counts as 2 in the result. Other entries are painted once with an empty language.
    if (entry.localised())
        copies = {{"ja", "sd/jpn"}, {"en", "sd/eng"}};
    else
        copies = {{"", entry.folder()}};
    for (auto& [language, folder] : copies) {
        Canvas canvas(entry.width, entry.height);
        PictureJob job{canvas, fonts, entry, language};
        painter(job);
        std::string path = prepare(folder + "/" + entry.path);
        if (!canvas.savePng(path)) throw std::runtime_error("cannot save " + path);
    }
    return static_cast<int>(copies.size());
}

void AssetGenerator::makeSound(const ManifestEntry& entry) {
    // Seeding by path lets two entries with the same recipe get different seeds, while each keeps
    // its own from run to run. Voices do not use it.
    uint32_t seed = seedOf(entry.path);
    if (entry.recipe == "effect") {
        Mp3Encoder::encode(EffectRecipes::make(settingText(entry, "recipe"),
                                               settingNumber(entry, "pitch", 1), seed),
                           prepare(entry.folder() + "/" + entry.path), 64);
    } else if (entry.recipe == "voice") {
        // Prepared before speaking, because the speech file goes beside the sound and needs its
        // folder. That second name is not noted in made, so a copy left in a swept folder would be
        // deleted as stale.
        std::string path = prepare(entry.folder() + "/" + entry.path);
        auto melody = entry.settings.count("melody") ? entry.settings.at("melody") : "statement";
        Mp3Encoder::encode(
            SpokenVoice::speak(settingText(entry, "say"), melody, path + ".speech.wav"), path, 64);
    } else if (entry.recipe == "tune") {
        Mp3Encoder::encode(TuneComposer::compose(settingText(entry, "style"), seed),
                           prepare(entry.folder() + "/" + entry.path), 96);
    } else {
        throw std::runtime_error("manifest line " + std::to_string(entry.line) +
                                 ": no sound kind " + entry.recipe);
    }
}

void AssetGenerator::copyFile(const ManifestEntry& entry) {
    // For a copy entry the recipe is the source path: a relative one starts at sourceDir, an
    // absolute one is used as it is.
    fs::path source = entry.recipe;
    if (source.is_relative()) source = fs::path(sourceDir) / source;
    if (!fs::exists(source))
        throw std::runtime_error("manifest line " + std::to_string(entry.line) + ": missing " +
                                 source.string());
    // Overwriting is needed because a repeated run finds its earlier copy. The target is
    // entry.path directly, without the folder that pictures and sounds put in front.
    fs::copy_file(source, prepare(entry.path), fs::copy_options::overwrite_existing);
}

int AssetGenerator::run(const std::vector<ManifestEntry>& entries) {
    // Holds pointers into entries, so that vector must stay unchanged until the workers are
    // joined.
    std::vector<const ManifestEntry*> sounds;
    for (auto& entry : entries)
        if (entry.kind == ManifestEntry::Kind::sound) sounds.push_back(&entry);

    // Sounds are pure computation plus an encoder process each: they run on worker threads
    // while this thread draws the pictures (the font library is not shared across threads).
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    // hardware_concurrency may answer 0 when it cannot tell; the clamp still gives one worker, and
    // four at most.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            // The atomic increment hands each index to one worker only.
            for (size_t at; (at = next++) < sounds.size();) {
                try {
                    makeSound(*sounds[at]);
                } catch (...) {
                    std::lock_guard lock(failureLock);
                    if (!failure) failure = std::current_exception();
                }
            }
        });

    // Counted in advance, as the total is returned only if no sound failed. Three sounds, one
    // localised picture and one copy give 3 + 2 + 1 = 6.
    int written = static_cast<int>(sounds.size());
    try {
        for (auto& entry : entries) {
            if (entry.kind == ManifestEntry::Kind::picture) written += drawPicture(entry);
            if (entry.kind == ManifestEntry::Kind::copy) copyFile(entry), ++written;
        }
    } catch (...) {
        // Leaves the workers nothing more to fetch, so each stops after its current sound. They
        // must be joined before the rethrow: they use local variables of run, and destroying a
        // joinable thread ends the program.
        next = sounds.size();
        for (auto& thread : threads) thread.join();
        throw;
    }
    for (auto& thread : threads) thread.join();
    // Read without the lock, since all workers have been joined by now.
    if (failure) std::rethrow_exception(failure);
    removeStaleFiles();
    return written;
}
