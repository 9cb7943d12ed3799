// The tree walk that evaluates a node from its operands, and the entries
// of Equation that choose between it and the compiled form.
#include "engine/evaluator.h"

#include <cerrno>
#include <cmath>

#include "engine/compiled_program.h"
#include "engine/integer_power.h"

namespace {
double evaluate_variable(const Equation& eq, const EqnNode* node) {
    const VarRecord* v = eq.variable_at(node->var_number() - 1);
    if (v == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    return v->value;
}

// Call this right after the routine, before anything else can set errno. A range report with a
// finite value is dropped as an underflow, except for NT_COMB and NT_PERM, where it is raised.
double checked(int32_t type, double value) {
    return checked_result(type, value);
}
}  // namespace

double compute_node(const Equation& eq, const EqnNode* node, double a, double b) {
    const int32_t type = node->type;
    if (node->routine != nullptr) return checked(type, apply_routine(type, node->routine, a, eq.radians));
    switch (type) {
        case NT_PLUS: return a + b;
        case NT_MINUS: return a - b;
        case NT_TIMES: return a * b;
        case NT_DIVIDE: return checked_divide(a, b);
        case NT_COMB: return checked(type, sf_combinations(a, b));
        case NT_PERM: return checked(type, sf_factorial_ratio(a, b));
        case NT_POWER:
        case NT_STARSTAR:
            // The tests run from narrow to general: exponent 2 is one multiplication, 3 to 63 a
            // compensated product, and the rest, such as 2.5 or a computed exponent, go to pow.
            // The cast to int is exact because the exponent was found to be whole.
            if (is_square(node)) return checked_square(type, a);
            if (has_product_exponent(node)) return checked(type, integer_power(a, static_cast<int>(b)));
            return checked(type, std::pow(a, b));
        case NT_BESSJ: return checked(type, sf_bessj(bessel_order(a), b));
        case NT_NUMBER: return node->value;
        case NT_VARIABLE: return evaluate_variable(eq, node);
        case NT_PI: return PI_VALUE;
        default: throw error_struct(ERR_FUNCTION, "Unknown function");
    }
}

double Equation::evaluate_node(const EqnNode* start) {
    // Cleared once for the whole walk: each checked node either leaves errno clear or throws.
    errno = 0;
    return reduce_postorder<double>(
        start, [this](const EqnNode* node, double a, double b) { return compute_node(*this, node, a, b); });
}

// The null test must come first, as the other comparisons read the program. Variable values are
// not compared, only their number.
bool Equation::program_is_current() const {
    return program_ && program_->edit_count == EqnTree::edit_count() && program_->root == root &&
           program_->variable_count == variables.size();
}

void Equation::prepare_evaluation() {
    if (!program_is_current()) Evaluator::compile(*this);
}

std::size_t Equation::evaluation_size() {
    // This must precede the reads of program_, which may be null or outdated until then. An
    // unusable program is measured by the tree's nodes instead of instructions.
    prepare_evaluation();
    if (program_->usable) return program_->code.size();
    std::size_t nodes = 0;
    for_each_postorder(root, [&nodes](EqnNode*) { ++nodes; });
    return nodes;
}

double Equation::evaluate() {
    // Every step is a tail call, so the usual evaluation, of a program that
    // is current, sets up no frame of its own.
    if (__builtin_expect(!program_is_current(), 0)) return Evaluator::compile_and_run(*this);
    return Evaluator::run_program(*this);
}
