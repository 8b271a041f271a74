#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The release log. Every layer writes through it; the sink is replaceable so that
// tests and the command-line host can collect the lines. The default sink writes
// warnings and errors to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Installs a sink and returns the previous one; an empty sink restores the default.
    static Sink setSink(Sink sink);
};

}  // namespace engine
