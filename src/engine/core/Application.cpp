/*
 * Registers the application in its constructor and unregisters it in its destructor.
 */
#include "engine/core/Application.h"

namespace engine {

Application::Application() {
    instance_ = this;
}

Application::~Application() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace engine
