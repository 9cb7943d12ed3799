/*
 * Looks up an equation's variables by number or by name and carries values from one equation to
 * another. Numbers start at 1 and are turned into 0-based positions, whose range check serves the
 * name and value lookups alike.
 */
#include "engine/tree/equation.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace zym {

VarRecord::VarRecord(const char* n, double v) : value(v) {
    // A longer name is cut to VAR_NAME_SIZE - 1 characters; strncpy then leaves no terminator, so
    // the next line sets it.
    std::strncpy(name, n, VAR_NAME_SIZE - 1);
    name[VAR_NAME_SIZE - 1] = '\0';
}

VarRecord* Equation::variable_at(int index) const {
    if (index < 0 || index >= variable_count()) return nullptr;
    return variables[static_cast<size_t>(index)].get();
}

// Does not look for an existing record of the same name.
VarRecord* Equation::append_variable(const char* name, double value) {
    variables.push_back(std::make_unique<VarRecord>(name, value));
    return variables.back().get();
}

const char* Equation::variable_name(int n) const {
    const VarRecord* v = variable_at(n - 1);
    return v != nullptr ? v->name : "";
}

double Equation::variable_value(int n) const {
    const VarRecord* v = variable_at(n - 1);
    return v != nullptr ? v->value : std::numeric_limits<double>::quiet_NaN();
}

// Variables take precedence over defined names. The pointer leads into the record itself, so it is
// valid only while that record exists.
const double* Equation::value_named(const char* name) const {
    for (const auto& v : variables)
        if (std::strncmp(v->name, name, VAR_NAME_SIZE) == 0) return &v->value;
    for (const VarRecord& r : defined_names)
        if (std::strncmp(r.name, name, VAR_NAME_SIZE) == 0) return &r.value;
    return nullptr;
}

// A name that from lacks keeps its present value in to.
void copy_values_by_name(const Equation& from, Equation& to) {
    for (auto& v : to.variables)
        if (const double* value = from.value_named(v->name)) v->value = *value;
    for (VarRecord& r : to.defined_names)
        if (const double* value = from.value_named(r.name)) r.value = *value;
}

}  // namespace zym
