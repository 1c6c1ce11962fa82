/*
 * Keeps the static pointer to the one application current from its construction to its
 * destruction.
 */
#include "Core/Application.h"

#include "Core/Log.h"

namespace engine {

Application::Application()
{
    logAssert(current == nullptr, "Application: a second application was made");
    current = this;
}

Application::~Application()
{
    if (current == this)
        current = nullptr;
}

} // namespace engine
