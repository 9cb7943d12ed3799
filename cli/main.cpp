// zymc: zym's engine, documents and graphs from a terminal or a script. This
// program links Qt Core alone, so a command that draws nothing starts
// quickly; a plot is drawn by the drawing program, which it hands over to.
#include "cli/zymc_run.h"

using namespace zym;

int main(int argc, char** argv) { return run_zymc(argc, argv, nullptr); }
