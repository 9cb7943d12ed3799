/*
 * Ties each node type to its text in an equation and, for functions of one operand, to the routine
 * that computes it. A row's position is its node type, so a row moved or inserted out of step with
 * NodeType would give other types the wrong name and routine.
 */
#include "engine/functions/function_table.h"

#include <cmath>

#include "engine/functions/math_functions.h"

namespace zym {

namespace {
// The cmath functions are overloaded for several floating types; these wrappers have the one
// signature that Routine takes, and leave any errno report of the library in place.
double c_sqrt(double x) { return std::sqrt(x); }
double c_log(double x) { return std::log(x); }
double c_log10(double x) { return std::log10(x); }
double c_exp(double x) { return std::exp(x); }
double c_sin(double x) { return std::sin(x); }
double c_cos(double x) { return std::cos(x); }
double c_tan(double x) { return std::tan(x); }
double c_asin(double x) { return std::asin(x); }
double c_acos(double x) { return std::acos(x); }
double c_atan(double x) { return std::atan(x); }
double c_sinh(double x) { return std::sinh(x); }
double c_cosh(double x) { return std::cosh(x); }
double c_tanh(double x) { return std::tanh(x); }
double c_fabs(double x) { return std::fabs(x); }
}  // namespace

// Row 13 is "sin ", matching NT_SIN = 13. "bessj " has a null routine because it needs an order as
// well as an argument.
const FunctionEntry FunctionTable[FUNCTION_TABLE_SIZE] = {
    {"", nullptr},
    {" + ", nullptr},
    {" - ", nullptr},
    {" * ", nullptr},
    {" / ", nullptr},
    {"C", nullptr},
    {"P", nullptr},
    {"^", nullptr},
    {"**", nullptr},
    {"sqrt ", c_sqrt},
    {"ln ", c_log},
    {"log ", c_log10},
    {"exp ", c_exp},
    {"sin ", c_sin},
    {"cos ", c_cos},
    {"tan ", c_tan},
    {"sec ", sf_sec},
    {"cosec ", sf_cosec},
    {"cot ", sf_cot},
    {"arcsin ", c_asin},
    {"arccos ", c_acos},
    {"arctan ", c_atan},
    {"sinh ", c_sinh},
    {"cosh ", c_cosh},
    {"tanh ", c_tanh},
    {"arsinh ", sf_arsinh},
    {"arcosh ", sf_arcosh},
    {"artanh ", sf_artanh},
    {"erf ", sf_erf},
    {"erfc ", sf_erfc},
    {"bessj ", nullptr},
    {"H ", sf_heaviside},
    {"abs ", c_fabs},
    {"int ", sf_int},
    {"frac ", sf_frac},
    {"!", sf_factorial},
    {"(", nullptr},
    {"", nullptr},
    {"", nullptr},
    {"pi ", nullptr},
    {")", nullptr},
    {",", nullptr},
};

// The range test comes before the indexing, so -1 or 42 gives an empty name.
const char* type_name(int32_t type) {
    if (type < 0 || type >= FUNCTION_TABLE_SIZE) return "";
    return FunctionTable[type].name;
}

}  // namespace zym
