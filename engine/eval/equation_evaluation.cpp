// The entries of Equation that evaluate its tree: the compiled form when it
// can serve, else the tree walk over compute_node. The equation's
// construction and destruction are here too, where its program is a
// complete type, so that the tree layer needs nothing of evaluation.
#include "engine/eval/compiled_program.h"
#include "engine/eval/node_arithmetic.h"

namespace zym {

Equation::Equation() = default;

// Members release the text, the variable records and the program; the base
// class then releases every node.
Equation::~Equation() = default;

double Equation::evaluate_node(const EqnNode* start) {
    errno = 0;
    return reduce_postorder<double>(
        start, [this](const EqnNode* node, double a, double b) { return compute_node(*this, node, a, b); });
}

bool Equation::program_is_current() const {
    return program_ && program_->edit_count == EqnTree::edit_count() && program_->root == root &&
           program_->variable_count == variables.size() && program_->radians == radians;
}

void Equation::prepare_evaluation() {
    if (!program_is_current()) CompiledProgram::compile(*this);
}

std::size_t Equation::evaluation_size() {
    prepare_evaluation();
    if (program_->usable) return program_->code.size();
    std::size_t nodes = 0;
    for_each_postorder(root, [&nodes](EqnNode*) { ++nodes; });
    return nodes;
}

namespace {
/// The first evaluation after a change: builds the compiled form, then runs it.
[[gnu::noinline]] [[gnu::cold]] double compile_and_evaluate(Equation& eq) {
    eq.prepare_evaluation();
    return eq.evaluate();
}
}  // namespace

double Equation::evaluate() {
    // Every step is a tail call, so the usual evaluation, of a program that
    // is current, sets up no frame of its own.
    if (__builtin_expect(!program_is_current(), 0)) return compile_and_evaluate(*this);
    return CompiledProgram::run_program(*this);
}

}  // namespace zym
