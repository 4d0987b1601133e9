#pragma once

#include <string>

namespace engine {

// The game's application object: one per process, reachable from anywhere. The host calls its
// lifecycle operations: once when the app has been launched, then each time it goes to the
// background and comes back.
class Application {
  public:
    // The one live application, or nullptr before it is constructed.
    static Application* getInstance() { return instance_; }

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Asked before the drawing surface exists; an override calls View::setSurfaceAttributes.
    virtual void initGLContextAttrs() {}
    // Builds the game and runs its first scene; false when the launch failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The device language as an ISO 639-1 code ("ja", "en"); set by the host before launch.
    const std::string& getCurrentLanguageCode() const { return languageCode_; }
    void setCurrentLanguageCode(const std::string& code) { languageCode_ = code; }

  private:
    static inline Application* instance_ = nullptr;
    std::string languageCode_ = "en";
};

}  // namespace engine
