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

bool Equation::program_is_current() const { return program_ && Program::is_current(stack_); }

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

double Equation::first_evaluation(Equation* eq) {
    CompiledProgram::compile(*eq);
    return eq->runner_(eq);
}

}  // namespace zym
