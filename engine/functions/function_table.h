#pragma once
// The node types of an expression tree and the table that names them and
// holds the evaluation routine of every one-argument function.

#include <cstdint>

namespace zym {

/// A function of one double, the evaluation routine of a table entry.
using Routine = double (*)(double);

/// Node types: fixed indices into FunctionTable, grouped so that each kind of
/// node is a range of numbers. The ranges are written only in the named
/// predicates below.
enum NodeType : int32_t {
    NT_NONE = 0,
    NT_PLUS = 1, NT_MINUS = 2, NT_TIMES = 3, NT_DIVIDE = 4,
    NT_COMB = 5, NT_PERM = 6, NT_POWER = 7, NT_STARSTAR = 8,
    NT_SQRT = 9, NT_LN = 10, NT_LOG = 11, NT_EXP = 12,
    NT_SIN = 13, NT_COS = 14, NT_TAN = 15, NT_SEC = 16, NT_COSEC = 17, NT_COT = 18,
    NT_ARCSIN = 19, NT_ARCCOS = 20, NT_ARCTAN = 21,
    NT_SINH = 22, NT_COSH = 23, NT_TANH = 24,
    NT_ARSINH = 25, NT_ARCOSH = 26, NT_ARTANH = 27,
    NT_ERF = 28, NT_ERFC = 29, NT_BESSJ = 30, NT_HEAVISIDE = 31,
    NT_ABS = 32, NT_INT = 33, NT_FRAC = 34,
    NT_FACTORIAL = 35,
    NT_OPEN = 36, NT_NUMBER = 37, NT_VARIABLE = 38, NT_PI = 39,
    NT_CLOSE = 40, NT_COMMA = 41,
};

inline constexpr int FUNCTION_TABLE_SIZE = 42;

/// One table entry: the exact text that names the type and its routine.
struct FunctionEntry {
    const char* name;
    Routine routine;
};

/// Indexed by node type; no other lookup structure exists.
extern const FunctionEntry FunctionTable[FUNCTION_TABLE_SIZE];

/// The table name of a type, or "" for a type outside the table.
const char* type_name(int32_t type);

/// A type of the table, the parser's bracket and comma tokens included.
inline constexpr bool is_table_type(int32_t t) { return t >= NT_PLUS && t < FUNCTION_TABLE_SIZE; }
inline constexpr bool is_infix(int32_t t) { return t >= NT_PLUS && t <= NT_STARSTAR; }
/// The infix operators that neither open a text nor follow a bracket: all
/// but the signs + and -.
inline constexpr bool is_infix_other_than_sign(int32_t t) { return t >= NT_TIMES && t <= NT_STARSTAR; }
/// "C", "P", "^" and "**": infix operators read with the functions'
/// precedence rules.
inline constexpr bool is_combination_or_power(int32_t t) { return t >= NT_COMB && t <= NT_STARSTAR; }
inline constexpr bool is_arithmetic(int32_t t) { return t >= NT_PLUS && t <= NT_DIVIDE; }
inline constexpr bool is_prefix_function(int32_t t) { return t >= NT_SQRT && t <= NT_FRAC; }
inline constexpr bool is_power(int32_t t) { return t == NT_POWER || t == NT_STARSTAR; }
/// A function of one operand: the prefix functions and the factorial.
inline constexpr bool is_one_operand_function(int32_t t) { return is_prefix_function(t) || t == NT_FACTORIAL; }
/// The functions from sqrt to artanh, each of which has a derivative rule.
inline constexpr bool is_elementary_function(int32_t t) { return t >= NT_SQRT && t <= NT_ARTANH; }
inline constexpr bool is_leaf_type(int32_t t) { return t >= NT_NUMBER && t <= NT_PI; }
/// Trigonometric functions whose argument is converted in degree mode.
inline constexpr bool is_trig(int32_t t) { return t >= NT_SIN && t <= NT_COT; }
/// Inverse trigonometric functions whose result is converted in degree mode.
inline constexpr bool is_inverse_trig(int32_t t) { return t >= NT_ARCSIN && t <= NT_ARCTAN; }

}  // namespace zym
