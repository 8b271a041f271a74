#pragma once

#include <ostream>

namespace korvel {

// The korvel program: reads the command line and runs the command it names.
class Program {
public:
    static int main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

}  // namespace korvel
