/*
 * Passes the arguments and standard streams on; the result becomes the exit code.
 */
#include <iostream>

#include "apps/korvel/Program.h"

int main(int argc, char** argv) { return korvel::Program::main(argc, argv, std::cout, std::cerr); }
