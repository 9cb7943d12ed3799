/*
 * Looks up the equation's runner once at construction, so each point costs only a store and a
 * call.
 */
#include "engine/prepared_evaluation.h"

#include "engine/compiled_program.h"

PreparedEvaluation::PreparedEvaluation(Equation& eq) : eq_(eq) {
    eq_.prepare_evaluation();
    run_ = CompiledProgram::runner_of(eq_);
}

void PreparedEvaluation::at_points(VarRecord& x, const double* points, double* values, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        // The runner receives only the equation, so x must be a record that equation reads.
        x.value = points[i];
        values[i] = run_(&eq_);
    }
}
