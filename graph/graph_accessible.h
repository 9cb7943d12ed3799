#pragma once
// A graph window is a top-level window of its own: a screen reader should
// list it as a window (frame), named by its curves, not as a plain panel,
// which is all a top-level QWidget tells it by default.

namespace zym {

class GraphWin;

/// Makes the window's accessible interface a window's. The toolkit may have
/// made a plain one while the window was being built (as a QWidget, before
/// it was a GraphWin): that one goes.
void expose_as_window(GraphWin* window);

}  // namespace zym
