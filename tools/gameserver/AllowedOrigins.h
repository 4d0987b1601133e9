#pragma once

#include <string>
#include <vector>

// The web origins whose pages may read the local game server's answers (CORS): the server's
// own, any http page on this machine (http://127.0.0.1:PORT, http://localhost:PORT), and
// those added. Any other origin gets no Access-Control-Allow-Origin, so its pages cannot read.
class AllowedOrigins {
  public:
    // An origin as a browser sends it: "scheme://host[:port]", no path.
    void add(const std::string& origin);
    void setOwn(const std::string& origin);

    bool allows(const std::string& origin) const;
    // Whether `origin` is "http://127.0.0.1" or "http://localhost", with or without a port.
    static bool isLoopbackHttp(const std::string& origin);

  private:
    std::string own_;
    std::vector<std::string> added_;
};
