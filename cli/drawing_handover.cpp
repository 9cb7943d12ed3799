#include "cli/drawing_handover.h"

#include "cli/cli_texts.h"
#include "cli/program_handover.h"

namespace zym {

int hand_over_to_drawing(char** argv) {
    // The drawing program lies beside this one in the build folder as where
    // both are installed.
    return hand_over(beside_this_program(ZYMC_DRAWING_PROGRAM), argv, cli_msg::NO_DRAWING_PROGRAM);
}

}  // namespace zym
