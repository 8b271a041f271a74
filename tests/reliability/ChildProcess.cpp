/*
 * Runs a program with its standard output on a pipe and gathers that output until the pipe ends.
 * The constructor leaves a pid and the pipe's read end, which reading, killing and waiting then
 * share. Once the child has been waited for, its pid is not signalled or waited on again, as the
 * system may give that number to another process.
 */
#include "reliability/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace reliability {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& errFile) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.empty() ? "/dev/null" : errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end too, the pipe would never report its end and wait()
    // would hang.
    close(ends[1]);
    _out = ends[0];
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_waited) {
        kill();
        wait();
    }
    if (_out >= 0) close(_out);
}

bool ChildProcess::read(int timeoutMs) {
    if (_out < 0) return false;
    pollfd p{_out, POLLIN, 0};
    // A timeout counts as true, like data read, so false is left to mean that no more will come.
    if (poll(&p, 1, timeoutMs) <= 0) return true;
    char buf[65536];
    ssize_t n = ::read(_out, buf, sizeof buf);
    if (n <= 0) return false;
    _output.append(buf, static_cast<std::size_t>(n));
    _lines += static_cast<std::size_t>(std::count(buf, buf + n, '\n'));
    return true;
}

void ChildProcess::kill() {
    if (_pid > 0 && !_waited) ::kill(_pid, SIGKILL);
}

ChildProcess::Exit ChildProcess::wait() {
    Exit e;
    if (_pid <= 0 || _waited) return e;
    // Drained before wait4: a child blocked on a full pipe would never exit.
    while (read(-1)) {
    }
    int status = 0;
    rusage usage{};
    while (wait4(_pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    _waited = true;
    e.signalled = WIFSIGNALED(status);
    e.code = e.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    e.peakRssKb = usage.ru_maxrss;
    return e;
}

}  // namespace reliability
