// zymc's drawing program: zymc with Qt's painting, so that plots are drawn
// without a display, on the offscreen platform. zymc hands every run that
// may plot to it.
#include "cli/picture_drawer.h"
#include "cli/zymc_run.h"

using namespace zym;

int main(int argc, char** argv) {
    const PictureDrawer drawer;
    return run_zymc(argc, argv, &drawer);
}
