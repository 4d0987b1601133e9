/*
 * Keeps instance_ on the newest Application; a destructor clears it only while it still points at
 * that object.
 */
#include "engine/Application.h"

namespace engine {

Application::Application() {
    instance_ = this;
}

Application::~Application() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace engine
