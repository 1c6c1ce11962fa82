// SIGTERM ends the game whatever it is doing: in order when the window loop gets to look, at once when a
// step never returns.

#include "Termination.h"

#include "Core/MainLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Child { PollsTheLoop, NeverReturns };

// Runs a child that installs the handling, starts the window library's events as the game does, says it is
// ready and then behaves as asked. Gives its wait status after one SIGTERM, or -1 when it is still running
// after `limit` (it is then killed).
int statusAfterTerm(Child behaviour, std::chrono::seconds limit)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -2;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        host::installTermination(1);
        SDL_Init(SDL_INIT_EVENTS);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1)
            _exit(3);
        if (behaviour == Child::PollsTheLoop) {
            while (!engine::MainLoop::quitRequested())
                usleep(1000);
            _exit(0);
        }
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started)
        kill(child, SIGTERM);
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(child, &status, WNOHANG) == child)
            return started ? status : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

TEST(TerminationTest, TermAsksTheLoopToEndAndEndsAStepThatNeverReturnsAfterTheGrace)
{
    struct Row {
        const char* what;
        Child behaviour;
        int exitCode;
    } rows[] = {
        {"the loop looks and ends in order", Child::PollsTheLoop, 0},
        {"a load that never returns", Child::NeverReturns, 128 + SIGTERM},
    };
    for (const Row& row : rows) {
        int status = statusAfterTerm(row.behaviour, std::chrono::seconds(5));
        ASSERT_GE(status, 0) << row.what << ": still running five seconds after SIGTERM";
        ASSERT_TRUE(WIFEXITED(status)) << row.what;
        EXPECT_EQ(WEXITSTATUS(status), row.exitCode) << row.what;
    }
}

} // namespace
