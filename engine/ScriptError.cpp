/*
 * Renders the current call stack as text and stores it in errors.
 */
#include "engine/ScriptError.h"

#include <boost/stacktrace.hpp>
#include <sstream>

namespace engine {

std::string captureStack(int skipFrames) {
    std::ostringstream out;
    // The extra 1 skips captureStack itself; 64 caps the depth.
    out << boost::stacktrace::stacktrace(static_cast<std::size_t>(skipFrames + 1), 64);
    return out.str();
}

ScriptError::ScriptError(const std::string& message) : std::runtime_error(message), _stack(captureStack(1)) {}

}  // namespace engine
