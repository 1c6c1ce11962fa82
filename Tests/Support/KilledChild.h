#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

// A child process that works and tells the parent what it has done, then is killed with no chance to clean up:
// what a player's phone does to a game that is saving when its battery runs out.
namespace killedchild {

template <class Told> using Tell = std::function<void(const Told&)>;

struct Timing {
    // How long the child works before the kill, counted from its start or from the first thing it tells.
    useconds_t runFor = 0;
    bool fromFirstTold = false;
    // Runs in the parent while the child works, before the wait of `runFor`.
    std::function<void()> meanwhile = {};
};

// Runs `work` in a child process. `work` calls its `tell` each time it has done something that the parent
// must find afterwards (a save that has returned), and may go on for ever; a word it cannot send ends it.
// Gives what it told, in order.
template <class Told>
std::vector<Told> runAndKill(const std::function<void(const Tell<Told>&)>& work, const Timing& timing)
{
    static_assert(std::is_trivially_copyable_v<Told>, "what a child tells goes through a pipe byte for byte");
    std::vector<Told> told;
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return told;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        work([&](const Told& value) {
            if (write(ends[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value))
                _exit(1);
        });
        _exit(0);
    }
    close(ends[1]);
    auto hear = [&] {
        Told value{};
        if (read(ends[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value))
            return false;
        told.push_back(value);
        return true;
    };
    if (child < 0) {
        ADD_FAILURE() << "no child process";
    } else {
        if (timing.fromFirstTold)
            hear();
        if (timing.meanwhile)
            timing.meanwhile();
        usleep(timing.runFor);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    while (hear()) { }
    close(ends[0]);
    return told;
}

} // namespace killedchild
