#include "engine/eval/prepared_evaluation.h"

#include "engine/eval/compiled_program.h"
#include "engine/eval/equation_program.h"

namespace zym {

PreparedEvaluation::PreparedEvaluation(Equation& eq) : eq_(eq) { eq_.prepare_evaluation(); }

void PreparedEvaluation::at_points(VarRecord& x, const double* points, double* values, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        done += points_until_checked(x, points + done, values + done, count - done);
        if (done == count) break;
        // x is at the point the loop could not finish: the checked
        // evaluation gives its value or raises its error.
        values[done] = eq_.evaluate();
        ++done;
    }
}

std::size_t PreparedEvaluation::points_until_checked(VarRecord& x, const double* points, double* values,
                                                     std::size_t count) const {
    return CompiledProgram::run_points(eq_, x, points, values, count);
}

std::size_t PreparedEvaluation::points_run_in_columns() const { return eq_.program_->column_points; }

}  // namespace zym
