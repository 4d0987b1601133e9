// Kills a process that keeps rewriting the store, at random moments, and checks that what is
// left on disk is always one complete value: the one before the write or the one after it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/RandomSource.h"
#include "engine/platform/SettingsStore.h"
#include "host/ScratchDirectory.h"

namespace {

constexpr size_t kPayloadBytes = 128 * 1024;

// Generation n is "gen=n;" + a payload whose letter and length depend on n + ";end=n".
std::string valueForGeneration(long generation) {
    std::string number = std::to_string(generation);
    return "gen=" + number + ";" +
           std::string(kPayloadBytes + generation % 7, static_cast<char>('a' + generation % 26)) +
           ";end=" + number;
}

// The generation a stored value is complete for, or nothing when it is torn or foreign.
std::optional<long> generationOf(const std::string& value) {
    if (value.rfind("gen=", 0) != 0) return std::nullopt;
    char* end = nullptr;
    long generation = std::strtol(value.c_str() + 4, &end, 10);
    if (end == value.c_str() + 4 || generation < 1) return std::nullopt;
    if (value != valueForGeneration(generation)) return std::nullopt;
    return generation;
}

// The writer child: rewrites the store with one generation after another until killed. It
// tells the test through `readyFd` when writing starts, so that kills land in the writes.
[[noreturn]] void writeForever(const std::string& path, int readyFd) {
    engine::SettingsStore store(path);
    long generation = generationOf(store.getStringForKey("savedata")).value_or(0);
    char ready = 1;
    if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
    ::close(readyFd);
    for (;;) store.setStringForKey("savedata", valueForGeneration(++generation));
}

// Starts a writer child (a plain fork: the test has no other threads running) and waits until
// it begins writing; 0 when it did not start in time.
pid_t startWriter(const std::string& storePath) {
    int ready[2];
    if (::pipe(ready) != 0) return 0;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        writeForever(storePath, ready[1]);
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    bool started = pid > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!started && pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return 0;
    }
    return started ? pid : 0;
}

}  // namespace

TEST(HostSettingsStoreKill, KilledWriterNeverLeavesATornStore) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    ASSERT_TRUE(engine::SettingsStore(path).setStringForKey("savedata", valueForGeneration(1)));
    // Kills are spread over a few writes' time, measured on this disk.
    const auto writeStart = std::chrono::steady_clock::now();
    engine::SettingsStore timing(dir.file("timing.json"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(timing.setStringForKey("savedata", valueForGeneration(i + 1)));
    const auto writeMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - writeStart)
                                 .count() /
                             3;
    uint32_t killWindowMicros = static_cast<uint32_t>(2 * writeMicros + 1000);

    auto& random = engine::RandomSource::getInstance();
    random.seed(20261223);
    // The test only means something once enough kills landed after a finished write and enough
    // landed in the middle of one. Machine load changes how long a write takes, so the rounds go
    // on until both have happened often enough, and the kill window widens while kills keep
    // landing before the writer got anywhere.
    constexpr int kMinRounds = 100;
    constexpr int kWanted = 25;
    constexpr int kMaxRounds = 1000;
    long lastGeneration = 1;
    int rounds = 0;
    int roundsAdvanced = 0;
    int killedMidWrite = 0;
    int roundsSinceAdvance = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((rounds < kMinRounds || roundsAdvanced < kWanted || killedMidWrite < kWanted) &&
           rounds < kMaxRounds && std::chrono::steady_clock::now() < deadline) {
        pid_t writer = startWriter(path);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.next() % killWindowMicros));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited on its own in round " << rounds;

        if (std::filesystem::exists(path + ".tmp")) ++killedMidWrite;
        engine::SettingsStore store(path);
        ASSERT_EQ(store.getSetAsidePath(), "") << "store unreadable after round " << rounds;
        std::optional<long> generation = generationOf(store.getStringForKey("savedata"));
        ASSERT_TRUE(generation.has_value()) << "torn value after round " << rounds;
        ASSERT_GE(*generation, lastGeneration) << "store went back in round " << rounds;
        if (*generation > lastGeneration) {
            ++roundsAdvanced;
            roundsSinceAdvance = 0;
        } else if (++roundsSinceAdvance >= 5) {
            killWindowMicros += killWindowMicros / 2;
            roundsSinceAdvance = 0;
        }
        lastGeneration = *generation;
        ++rounds;
    }
    std::cout << "[kill test] rounds " << rounds << ", rounds with new writes " << roundsAdvanced
              << ", killed with a half-written temporary file " << killedMidWrite
              << ", last generation " << lastGeneration << ", one write " << writeMicros
              << " us, kill window " << killWindowMicros << " us\n";
    EXPECT_GE(roundsAdvanced, kWanted);
    EXPECT_GE(killedMidWrite, kWanted);
}
