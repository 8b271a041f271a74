/*
 * Passes each log line to one replaceable sink, at first a function that prints warnings and
 * errors to standard error.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

void defaultSink(LogLevel level, std::string_view text) {
    if (level < LogLevel::Warning) return;
    // The view need not end in a null character, so its length is given as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

Log::Sink& currentSink() {
    static Log::Sink sink = defaultSink;
    return sink;
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    Sink& sink = currentSink();
    if (sink) sink(level, text);
}

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : Sink(defaultSink);
    return previous;
}

}  // namespace engine
