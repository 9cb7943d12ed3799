// zymc's program with Qt Core: every command, the documents and the prompt.
// zymc hands it every run it does not answer alone; it hands a run that
// may plot to the drawing program, which links Qt's painting.
#include "cli/zymc_run.h"

using namespace zym;

int main(int argc, char** argv) { return run_zymc(argc, argv, nullptr); }
