#pragma once
// The program `zymc` links Qt Core alone; a run that may plot is handed to
// the drawing program installed with it, which takes the same arguments,
// standard input and output.

namespace zym {

/// Replaces this process by the drawing program with the same arguments;
/// returns only when that program could not be started, with the failure
/// status after saying so on standard error.
int hand_over_to_drawing(char** argv);

}  // namespace zym
