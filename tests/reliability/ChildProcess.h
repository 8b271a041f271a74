#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace reliability {

// A program started for a test, its standard output read through a pipe and its
// standard error kept in a file; it can be killed at any moment and waited for, with
// the peak memory it used.
class ChildProcess {
public:
    struct Exit {
        bool signalled = false;
        int code = 0;          // the exit status, or the signal when signalled
        long peakRssKb = 0;    // ru_maxrss of the child
    };

    // Starts argv[0] (a path) with the arguments; standard error goes to errFile when
    // given, else nowhere.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& errFile = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return _pid > 0; }
    // Reads what the child has written so far, waiting at most timeoutMs for more;
    // false once its output has ended.
    bool read(int timeoutMs);
    // The whole lines read so far.
    std::size_t lineCount() const { return _lines; }
    const std::string& output() const { return _output; }

    void kill();
    // Reads the rest of the output and waits for the end.
    Exit wait();

private:
    pid_t _pid = -1;
    int _out = -1;
    bool _waited = false;
    std::string _output;
    std::size_t _lines = 0;
};

}  // namespace reliability
