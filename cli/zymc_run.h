#pragma once
// One whole run of zymc, from its arguments to its exit status. zymc is two
// programs sharing this run: `zymc` links Qt Core alone, so a command that
// draws nothing starts without loading Qt's painting, and hands a run that
// may plot over to the drawing program, which links Qt's painting and
// passes its drawer here.

namespace zym {

class PlotDrawer;

/// Reads the arguments and runs the command or the commands on standard
/// input; `drawer` is null in the program that cannot draw.
int run_zymc(int argc, char** argv, const PlotDrawer* drawer);

}  // namespace zym
