#pragma once

#include <string>
#include <vector>

namespace zk {

// The crash-report service. This stand-in records each report, for tests and the
// program's trace.
class CrashReport {
public:
    // The name of the report function, which the error hook writes in its third log line.
    static constexpr const char* kFunctionName = "reportCrash";

    struct Report {
        std::string tagText;  // the tag followed by the error text
        std::string trace;    // the full trace
    };

    static CrashReport& instance();
    // Forgets the reports; the service is present again.
    static void reset();

    // Whether the service is present (a test may take it away to check that callers
    // then skip it).
    bool isAvailable() const { return _available; }
    void setAvailable(bool available) { _available = available; }

    void reportCrash(const std::string& tagText, const std::string& trace);
    const std::vector<Report>& reports() const { return _reports; }

private:
    bool _available = true;
    std::vector<Report> _reports;
};

}  // namespace zk
