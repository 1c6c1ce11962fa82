#include "Termination.h"

#include "Core/MainLoop.h"

#include <SDL.h>

#include <csignal>
#include <unistd.h>

namespace host {

namespace {

volatile std::sig_atomic_t graceLeft = 0;

void endNow(int signal)
{
    _exit(128 + signal);
}

void onEndSignal(int signal)
{
    if (engine::MainLoop::quitRequested())
        endNow(signal);
    engine::MainLoop::requestQuit();
    alarm(static_cast<unsigned>(graceLeft));
}

void onGraceOver(int)
{
    endNow(SIGTERM);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void installTermination(unsigned graceSeconds)
{
    // The window library would turn these signals into a quit event, which only a loop that polls sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    graceLeft = static_cast<std::sig_atomic_t>(graceSeconds);
    handle(SIGALRM, onGraceOver);
    handle(SIGTERM, onEndSignal);
    handle(SIGINT, onEndSignal);
}

} // namespace host
