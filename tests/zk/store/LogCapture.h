#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace zk::test {

// Collects the log lines written while it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            _lines.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { engine::Log::setSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines of one level, in order.
    std::vector<std::string> lines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [lineLevel, text] : _lines) {
            if (lineLevel == level) out.push_back(text);
        }
        return out;
    }
    std::size_t size() const { return _lines.size(); }
    void clear() { _lines.clear(); }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    engine::Log::Sink _previous;
};

}  // namespace zk::test
