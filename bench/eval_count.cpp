// Runs one evaluator on one benchmark equation a given number of times, so
// callgrind can count the instructions of one evaluation: the difference of
// two runs with different counts, divided by the difference of the counts.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <muParser.h>

#include "bench/exprtk_peer.h"
#include "bench/expressions.h"
#include "engine/parse/parser.h"
#include "engine/eval/prepared_evaluation.h"

using namespace zym;

namespace {
const double SWEEP[] = {0.1, 0.7, 1.3, -0.4, 2.2, -1.9, 0.05, 1.0};
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: eval_count zym|zym-evaluate|zym-points|muparser|exprtk|native INDEX COUNT\n");
        return 2;
    }
    const auto& e = bench::expressions()[static_cast<size_t>(std::atoi(argv[2]))];
    const long count = std::atol(argv[3]);
    double sum = 0;
    if (std::strcmp(argv[1], "zym") == 0) {
        // The prepared evaluator: what Simpson, root finding, the ODE and the
        // plots run for every point, as ExprTk's compiled expression is run.
        set_dump_stream(nullptr);
        EqnParser parser;
        std::unique_ptr<Equation> eq(parser.parse(e.zym.c_str()));
        double& x = eq->variables[0]->value;
        const PreparedEvaluation evaluate(*eq);
        for (long i = 0; i < count; ++i) {
            x = SWEEP[i & 7];
            sum += evaluate();
        }
    } else if (std::strcmp(argv[1], "zym-points") == 0) {
        // The prepared evaluator over blocks of 256 points, as Simpson runs
        // it: one run of the compiled form a block.
        set_dump_stream(nullptr);
        EqnParser parser;
        std::unique_ptr<Equation> eq(parser.parse(e.zym.c_str()));
        VarRecord& x = *eq->variables[0];
        const PreparedEvaluation evaluate(*eq);
        constexpr long BLOCK = 256;
        double points[BLOCK], values[BLOCK];
        for (long k = 0; k < BLOCK; ++k) points[k] = SWEEP[k & 7];
        for (long done = 0; done < count; done += BLOCK) {
            const long n = count - done < BLOCK ? count - done : BLOCK;
            evaluate.at_points(x, points, values, static_cast<size_t>(n));
            for (long k = 0; k < n; ++k) sum += values[k];
        }
    } else if (std::strcmp(argv[1], "zym-evaluate") == 0) {
        // Equation::evaluate(), which first checks that the compiled form
        // is still that of the tree.
        set_dump_stream(nullptr);
        EqnParser parser;
        std::unique_ptr<Equation> eq(parser.parse(e.zym.c_str()));
        double& x = eq->variables[0]->value;
        eq->evaluate();
        for (long i = 0; i < count; ++i) {
            x = SWEEP[i & 7];
            sum += eq->evaluate();
        }
    } else if (std::strcmp(argv[1], "muparser") == 0) {
        mu::Parser p;
        double x = 0;
        p.DefineVar("x", &x);
        p.SetExpr(e.muparser);
        p.Eval();
        for (long i = 0; i < count; ++i) {
            x = SWEEP[i & 7];
            sum += p.Eval();
        }
    } else if (std::strcmp(argv[1], "exprtk") == 0) {
        bench::ExprtkPeer peer(e.exprtk);
        double& x = peer.x();
        peer.value();
        for (long i = 0; i < count; ++i) {
            x = SWEEP[i & 7];
            sum += peer.value();
        }
    } else {
        double (*volatile f)(double) = e.native;
        for (long i = 0; i < count; ++i) sum += f(SWEEP[i & 7]);
    }
    std::printf("%.17g\n", sum);
    return 0;
}
