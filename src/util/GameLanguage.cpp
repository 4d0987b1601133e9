/*
 * Chooses between a Japanese and an English form by the device language. Both pick overloads rest
 * on isEnglish and return a reference to one of their arguments, so the chosen argument must
 * outlive its use.
 */
#include "util/GameLanguage.h"

#include "engine/core/Application.h"

namespace GameLanguage {

bool isEnglish() {
    const engine::Application* app = engine::Application::getInstance();
    return app == nullptr || app->getCurrentLanguageCode() != "ja";
}

const std::string& pick(const std::string& japanese, const std::string& english) {
    return isEnglish() && !english.empty() ? english : japanese;
}

const std::vector<std::string>& pick(const std::vector<std::string>& japanese,
                                     const std::vector<std::string>& english) {
    return isEnglish() && !english.empty() ? english : japanese;
}

}  // namespace GameLanguage
