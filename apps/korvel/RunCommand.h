#pragma once

#include <ostream>

#include "apps/korvel/Options.h"

namespace korvel {

// `korvel run SCRIPT`: runs a touch script headless and writes its trace to `out`.
// Exit status 0; 2 for a script that cannot be read or has a bad line (reported on
// err with its line number; the trace up to it stays); 1 when start-up fails.
class RunCommand {
public:
    static int run(const Options& options, std::ostream& out, std::ostream& err);
};

}  // namespace korvel
