#pragma once
// A document: the equation list, the document settings, the current equation
// and the second graph equation, as the reader and the writer see them.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/settings.h"
#include "engine/tree/equation_list.h"

namespace zym {

/// What the writer stores: views of the main window's own state.
struct DocumentContents {
    const Settings& settings;
    int32_t current;          ///< 1-based, 0 for none
    int32_t second_equation;  ///< 1-based, 0 for none
    const EquationList& equations;
};

/// What the reader gives back, owned, for the window to take over whole.
struct LoadedDocument {
    Settings settings;
    int32_t current = 0;  ///< as stored; the window checks it when selecting
    int32_t second_equation = 0;
    EquationList equations;
};

}  // namespace zym
