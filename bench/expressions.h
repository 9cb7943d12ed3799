/*
 * Each entry holds one function of x in four forms, three texts and a native function, so that
 * evaluators can be timed on the same work. The table is built on the first call of expressions()
 * and shared by later calls; the long entry E4 gets its texts from a loop that mirrors its native
 * form.
 */
#pragma once
// The five equations of the evaluation benchmark, as zym, muparser and
// ExprTk read them, and as compiled C++.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline std::string polynomial_text(const char* power) {
    std::string s;
    char buf[64];
    for (int k = 0; k < 50; ++k) {
        // Seventeen significant digits identify a double exactly, so the text carries the
        // coefficients that e4 computes. It begins 1 + 0.5*x + 0.33333333333333331*x^2.
        std::snprintf(buf, sizeof buf, "%.17g", 1.0 / (k + 1));
        if (k != 0) s += " + ";
        s += buf;
        if (k == 1) s += "*x";
        if (k > 1) s += std::string("*x") + power + std::to_string(k);
    }
    return s;
}

struct Expression {
    const char* name;
    std::string zym;
    std::string muparser;
    std::string exprtk;
    double (*native)(double);
};

inline double e1(double x) { return std::pow(x, 2) + 3 * x + 1; }
inline double e2(double x) { return std::sin(x) * std::cos(x) + std::exp(-1 * std::pow(x, 2)); }
inline double e3(double x) { return std::sqrt(std::fabs(x)) / (1 + std::pow(x, 2)) - std::log(1 + std::pow(x, 2)); }
inline double e4(double x) {
    // The k = 0 term, 1 / (0 + 1).
    double s = 1.0;
    for (int k = 1; k < 50; ++k) s += (1.0 / (k + 1)) * std::pow(x, k);
    return s;
}
inline double e5(double x) { return std::sinh(x) + std::cosh(x) + std::tanh(x) + std::atan(x); }

inline const std::vector<Expression>& expressions() {
    // The spellings differ by dialect: the natural logarithm is ln for zym and muparser but log
    // for ExprTk.
    static const std::vector<Expression> list = {
        {"E1", "x^2 + 3*x + 1", "x^2 + 3*x + 1", "x^2 + 3*x + 1", e1},
        {"E2", "sin(x)*cos(x) + exp(-x^2)", "sin(x)*cos(x) + exp(-(x^2))", "sin(x)*cos(x) + exp(-(x^2))", e2},
        {"E3", "sqrt(abs(x)) / (1 + x^2) - ln(1 + x^2)", "sqrt(abs(x)) / (1 + x^2) - ln(1 + x^2)",
         "sqrt(abs(x)) / (1 + x^2) - log(1 + x^2)", e3},
        {"E4", polynomial_text("^"), polynomial_text("^"), polynomial_text("^"), e4},
        {"E5", "sinh(x) + cosh(x) + tanh(x) + arctan(x)", "sinh(x) + cosh(x) + tanh(x) + atan(x)",
         "sinh(x) + cosh(x) + tanh(x) + atan(x)", e5},
    };
    return list;
}

}  // namespace bench
