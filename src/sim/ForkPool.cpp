/*
 * Starts a forked copy for each task while fewer than parallel are running, then waits in poll on
 * their pipes. A copy sends its answer through its pipe and exits; the parent gathers the text
 * piece by piece, and at end of file it reaps the copy, calls done and frees the place for the
 * next task. Since task runs in the copy and done in the parent, changes task makes to memory are
 * lost and only its returned text comes back.
 */
#include "sim/ForkPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>
#include <vector>

namespace velmora::sim {

int CoreCount() {
#ifdef __linux__
    // The cores this process may run on (as nproc counts them), so a run pinned to a few
    // cores by taskset or a CI runner forks no more copies than it can run at once.
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
        const int n = CPU_COUNT(&mask);
        if (n > 0) return n;
    }
#endif
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

namespace {

struct Running {
    int index;
    pid_t pid;
    int fd;
    std::string text;
};

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void RunForked(int count, int parallel, const std::function<std::string(int)>& task,
               const std::function<void(int, std::optional<std::string>)>& done) {
    if (parallel < 1) parallel = 1;
    std::vector<Running> running;
    int next = 0;
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < parallel) {
            int fds[2];
            // Text still in a buffer would be copied by fork and could be printed twice.
            std::fflush(stdout);
            std::fflush(stderr);
            if (pipe(fds) != 0) {
                done(next++, std::nullopt);
                continue;
            }
            const int index = next++;
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                // The copy's game logs would repeat the parent's; only its answer counts.
                int devnull = open("/dev/null", O_WRONLY);
                if (devnull >= 0) dup2(devnull, STDERR_FILENO);
                std::string text = task(index);
                WriteAll(fds[1], text);
                close(fds[1]);
                _exit(0);
            }
            // The parent must drop its write end, or read would never see end of file after the
            // copy exits.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                done(index, std::nullopt);
                continue;
            }
            running.push_back(Running{index, pid, fds[0], {}});
        }
        std::vector<pollfd> polls;
        for (const Running& r : running) polls.push_back(pollfd{r.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
        // Goes backwards because erasing entry i shifts the later ones; the earlier indexes still
        // match between polls and running.
        for (size_t i = polls.size(); i-- > 0;) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Running& r = running[i];
            char buf[4096];
            ssize_t n = read(r.fd, buf, sizeof buf);
            if (n > 0) {
                r.text.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            close(r.fd);
            int status = 0;
            waitpid(r.pid, &status, 0);
            // Text from a copy that crashed or exited with an error is dropped, even if some
            // arrived.
            const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            Running finished = std::move(r);
            running.erase(running.begin() + static_cast<long>(i));
            done(finished.index, ok ? std::optional<std::string>(std::move(finished.text)) : std::nullopt);
        }
    }
}

}  // namespace velmora::sim
