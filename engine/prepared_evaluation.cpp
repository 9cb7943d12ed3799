#include "engine/prepared_evaluation.h"

#include <cassert>

#include "engine/compiled_program.h"

PreparedEvaluation::PreparedEvaluation(Equation& eq) : eq_(eq) { eq_.prepare_evaluation(); }

double PreparedEvaluation::operator()() const {
    assert(eq_.program_is_current());
    return CompiledProgram::run_program(eq_);
}

void PreparedEvaluation::at_points(VarRecord& x, const double* points, double* values, std::size_t count) const {
    assert(eq_.program_is_current());
    for (std::size_t i = 0; i < count; ++i) {
        x.value = points[i];
        values[i] = CompiledProgram::run_program(eq_);
    }
}
