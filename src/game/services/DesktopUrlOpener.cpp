/*
 * Launches the browser helper as a child process and remembers its pid until its exit status is
 * collected. Each Open first sweeps up finished children without blocking, then starts the new
 * one; the destructor makes a last sweep of the same kind.
 */
#include "game/services/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "game/common/TolvaneLogger.h"

extern char** environ;

namespace velmora {

DesktopUrlOpener::~DesktopUrlOpener() { Reap(false); }

bool DesktopUrlOpener::Open(const std::string& url) {
    Reap(false);
    // argv needs writable characters, so both texts are copied into locals that outlive the spawn
    // call.
    std::string program = PROGRAM;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, PROGRAM, nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno isn't consulted.
    if (err != 0) {
        TolvaneLogger::Warning(std::string("Links - could not start ") + PROGRAM + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopUrlOpener::Reap(bool wait) {
    std::erase_if(children_, [wait](int pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        // A result of 0 means the child is still running, so its pid stays listed. ECHILD means
        // there is no such child left to wait for, so the pid is dropped.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace velmora
