// The local game server: answers the game's requests on this machine, so that the game can be
// played and tried out without the real server.
//
//   gameserver [--host ADDRESS] [--port N] [--replies FILE] [--pictures DIR]
//              [--newest-version VERSION] [--delay-ms N] [--web-root DIR]
//              [--allow-origin ORIGIN]... | --help
//
// Then start the game with --server http://ADDRESS:PORT/, or open the browser build's page at
// http://ADDRESS:PORT/ when it serves the site with --web-root. Its first line on standard
// output is "Game server at http://ADDRESS:PORT/"; then one line for each request of the game.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DecorationPictures.h"
#include "gameserver/GameServer.h"
#include "gameserver/GameServerReplyFile.h"

namespace {

// The usage text, naming the program as it was started (installed, it is mofuta-gameserver).
std::string usage(const std::string& program) {
    return "Usage: " + program + R"( [OPTIONS]

Answers the game's requests on this machine: the app id, the version check, the
status report and the decoration with its pictures (drawn by the server itself).
Start the game with --server http://ADDRESS:PORT/. The first line on standard
output is "Game server at http://ADDRESS:PORT/"; then one line for each request.

Options:
  --host ADDRESS        address to listen on (127.0.0.1)
  --port N              port to listen on, 0 for any free one (8765)
  --replies FILE        JSON file of replies by endpoint (see replies.example.json)
  --pictures DIR        folder of decoration pictures, served under
                        zabbo/<path in folder>
  --newest-version VERSION
                        the version the version check announces (1.0.0)
  --delay-ms N          wait N ms before every answer, pictures too (0)
  --web-root DIR        folder served read-only at / (the browser build's site)
  --allow-origin ORIGIN let pages of ORIGIN (http://host:port) read the answers
                        too; pages on this machine (http://127.0.0.1:*,
                        http://localhost:*) always may; may be given again
  --help                show this text
)";
}

struct Options {
    std::string host = "127.0.0.1";
    int port = 8765;
    std::string repliesFile;
    std::string picturesDir;
    std::string newestVersion;
    int delayMs = 0;
    std::string webRoot;
    std::vector<std::string> allowedOrigins;
};

// Reads the options; answers what is wrong, or empty.
std::string readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            return "missing value after " + name;
        }
        const std::string value = argv[++i];
        if (name == "--host") {
            options.host = value;
        } else if (name == "--port") {
            std::istringstream in(value);
            if (!(in >> options.port) || !in.eof() || options.port < 0 || options.port > 65535) {
                return "not a port: " + value;
            }
        } else if (name == "--replies") {
            options.repliesFile = value;
        } else if (name == "--pictures") {
            options.picturesDir = value;
        } else if (name == "--newest-version") {
            options.newestVersion = value;
        } else if (name == "--web-root") {
            options.webRoot = value;
        } else if (name == "--allow-origin") {
            options.allowedOrigins.push_back(value);
        } else if (name == "--delay-ms") {
            std::istringstream in(value);
            if (!(in >> options.delayMs) || !in.eof() || options.delayMs < 0 ||
                options.delayMs > 60000) {
                return "not a delay of 0 to 60000 ms: " + value;
            }
        } else {
            return "unknown option " + name;
        }
    }
    return "";
}

// Reads the whole file as bytes. A file that cannot be opened leaves `in` failed, so `ok` is
// false; an empty file only marks `contents` as failed, so it counts as read and gives an empty
// text.
std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    ok = static_cast<bool>(in);
    return contents.str();
}

// Serves every file below `dir` by its path relative to it; answers what went wrong, or empty.
std::string addPictureFolder(const std::filesystem::path& dir, GameServer& server) {
    std::error_code error;
    // With an error code given, a missing folder is reported below instead of thrown.
    std::filesystem::recursive_directory_iterator files(dir, error);
    if (error) {
        return "cannot read the folder " + dir.string() + ": " + error.message();
    }
    for (const auto& entry : files) {
        if (!entry.is_regular_file()) {
            continue;
        }
        bool ok = false;
        std::string bytes = readFile(entry.path(), ok);
        if (!ok) {
            return "cannot read " + entry.path().string();
        }
        // The name is the path below the folder with forward slashes: for the folder "pics",
        // "pics/room/a.png" is added as "room/a.png".
        server.addPicture(entry.path().lexically_relative(dir).generic_string(), std::move(bytes));
    }
    return "";
}

std::string configure(const Options& options, GameServer& server) {
    for (auto& [name, png] : DecorationPictures::draw()) {
        server.addPicture(name, std::move(png));
    }
    if (!options.picturesDir.empty()) {
        const std::string error = addPictureFolder(options.picturesDir, server);
        if (!error.empty()) {
            return error;
        }
    }
    if (!options.repliesFile.empty()) {
        bool ok = false;
        const std::string text = readFile(options.repliesFile, ok);
        if (!ok) {
            return "cannot read " + options.repliesFile;
        }
        const std::string error = GameServerReplyFile::apply(text, server);
        if (!error.empty()) {
            return options.repliesFile + ": " + error;
        }
    }
    if (!options.newestVersion.empty()) {
        server.setNewestVersion(options.newestVersion);
    }
    server.setAnswerDelay(std::chrono::milliseconds(options.delayMs));
    if (!options.webRoot.empty() && !server.setWebRoot(options.webRoot)) {
        return "not a folder: " + options.webRoot;
    }
    for (const std::string& origin : options.allowedOrigins) {
        server.allowOrigin(origin);
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "gameserver";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage(program);
        return 0;
    }
    Options options;
    std::string error = readOptions(argc, argv, options);
    if (!error.empty()) {
        std::cerr << program << ": " << error << "\n" << usage(program);
        return 2;
    }
    GameServer server;
    error = configure(options, server);
    if (!error.empty()) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    server.setRequestListener([](const ReceivedRequest& request) {
        std::cout << request.method << " " << request.target
                  << (request.body.empty() ? "" : "  " + request.body)
                  << (request.origin.empty() ? "" : "  (from " + request.origin + ")") << std::endl;
    });

    // The server's threads must not take the stop signals; the main thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (server.start(options.host, options.port) < 0) {
        std::cerr << program << ": cannot listen on " << options.host << ":" << options.port
                  << "\n";
        return 1;
    }
    std::cout << "Game server at " << server.getBaseUrl() << "\n"
              << "Start the game with --server " << server.getBaseUrl() << "\n"
              << "Ctrl+C stops it." << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
