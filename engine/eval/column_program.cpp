// The program over columns of values. The value stack of the point-by-point
// run becomes a stack of columns, one value a point; its slots and power
// chains become columns too. A check that sends a point to the tree walk
// (an overflowing square, a zero divisor, a library report, a power chain
// outside its range) is gathered over the block instead of acted on, and a
// block where any point met one is evaluated point by point instead.
//
// This file is compiled without contraction of multiply and add, so each
// product and sum is rounded as in the point-by-point run.
#include "engine/eval/column_program.h"

#include <cerrno>
#include <cmath>
#include <vector>

#include "engine/eval/integer_power.h"
#include "engine/eval/node_arithmetic.h"

namespace zym {

namespace {

using Program = Equation::Program;
using Instr = Program::Instr;

/// A square the point-by-point run hands to the walk, as square_needs_walk.
inline bool square_needs_walk(double r) { return !__builtin_islessgreater(r, HUGE_VAL); }
/// A divisor the point-by-point run hands to the walk, as divisor_needs_walk.
inline bool divisor_needs_walk(double d) { return !__builtin_islessgreater(d, 0.0); }

/// An operand over the block: a column (the points, a slot) or one value
/// for every point (another variable).
struct Operand {
    const double* column;
    double value;
    double at(std::size_t i) const { return column != nullptr ? column[i] : value; }
};

class ColumnRun {
public:
    ColumnRun(const Program& p, const double* x, const double* points, std::size_t count)
        : p_(p), x_(x), points_(points), n_(count) {
        const std::size_t columns = p.stack_size() + p.slots.size();
        thread_local std::vector<double> workspace;
        if (workspace.size() < columns * COLUMN_BLOCK) workspace.resize(columns * COLUMN_BLOCK);
        stack_ = workspace.data();
        slots_ = stack_ + p.stack_size() * COLUMN_BLOCK;
    }

    bool run(double* values);

private:
    const Program& p_;
    const double* const x_;
    const double* const points_;
    const std::size_t n_;
    double* stack_;
    double* slots_;
    int top_ = -1;             ///< the stack column of the top value
    unsigned needs_walk_ = 0;  ///< set when a point met a check

    double* column(int k) const { return stack_ + static_cast<std::size_t>(k) * COLUMN_BLOCK; }
    double* slot_column(std::ptrdiff_t k) const { return slots_ + static_cast<std::size_t>(k) * COLUMN_BLOCK; }
    double* top() const { return column(top_); }
    double* push() { return column(++top_); }
    /// The column below the top, after the top is popped.
    double* pop() { return column(--top_); }

    /// The values at an address an instruction reads: the point for x, a
    /// slot's column, or another variable's one value.
    Operand operand(const double* address) const {
        if (address == x_) return {points_, 0.0};
        const double* const slots = p_.slots.data();
        if (address >= slots && address < slots + p_.slots.size()) return {slot_column(address - slots), 0.0};
        return {nullptr, *address};
    }

    template <class F>
    void each(F f) const {
        for (std::size_t i = 0; i < n_; ++i) f(i);
    }
    /// t[i] = f(t[i], a[i]) over the block, the operand a column or one value.
    template <class F>
    void with_operand(double* __restrict t, const Operand& a, F f) const {
        if (a.column != nullptr) {
            const double* __restrict c = a.column;
            each([&](std::size_t i) { t[i] = f(t[i], c[i]); });
        } else {
            const double v = a.value;
            each([&](std::size_t i) { t[i] = f(t[i], v); });
        }
    }
    /// Pushes f(a[i]) for every point.
    template <class F>
    void push_of(const Operand& a, F f) {
        double* __restrict t = push();
        if (a.column != nullptr) {
            const double* __restrict c = a.column;
            each([&](std::size_t i) { t[i] = f(c[i]); });
        } else {
            const double v = f(a.value);
            each([&](std::size_t i) { t[i] = v; });
        }
    }
    /// Pops the top t and replaces the value u below it by f(u, t).
    template <class F>
    void binary(F f) {
        const double* __restrict t = top();
        double* __restrict u = pop();
        each([&](std::size_t i) { u[i] = f(u[i], t[i]); });
    }
    template <class F>
    void unary(F f) {
        double* __restrict t = top();
        each([&](std::size_t i) { t[i] = f(t[i]); });
    }
    void check_squares(const double* __restrict t) {
        unsigned bad = 0;
        each([&](std::size_t i) { bad |= square_needs_walk(t[i]); });
        needs_walk_ |= bad;
    }
    void check_divisors(const double* __restrict t) {
        unsigned bad = 0;
        each([&](std::size_t i) { bad |= divisor_needs_walk(t[i]); });
        needs_walk_ |= bad;
    }
    bool compute_chains();
    void run_function(const Instr& in, bool of_variable);
};

/// The power chains into their slot columns, point by point.
bool ColumnRun::compute_chains() {
    double powers[64];
    for (const Program::PowerChain& c : p_.chains) {
        const int count = __builtin_popcountll(c.exponents);
        const Operand base = operand(c.base);
        for (std::size_t i = 0; i < n_; ++i) {
            if (!power_chain(base.at(i), c.exponents, powers)) return false;
            for (int k = 0; k < count; ++k) slot_column(c.first_slot + k)[i] = powers[k];
        }
    }
    return true;
}

/// One of the directly called functions, of the top or of a variable.
void ColumnRun::run_function(const Instr& in, bool of_variable) {
    double (*f)(double) = nullptr;
    switch (of_variable ? static_cast<Program::Op>(in.op - 1) : in.op) {
        case Program::SQRT: f = [](double a) { return std::sqrt(a); }; break;
        case Program::LN: f = [](double a) { return std::log(a); }; break;
        case Program::LOG10: f = [](double a) { return std::log10(a); }; break;
        case Program::EXP: f = [](double a) { return std::exp(a); }; break;
        case Program::SIN: f = [](double a) { return std::sin(a); }; break;
        case Program::COS: f = [](double a) { return std::cos(a); }; break;
        case Program::TAN: f = [](double a) { return std::tan(a); }; break;
        case Program::ARCSIN: f = [](double a) { return std::asin(a); }; break;
        case Program::ARCCOS: f = [](double a) { return std::acos(a); }; break;
        case Program::ARCTAN: f = [](double a) { return std::atan(a); }; break;
        case Program::SINH: f = [](double a) { return std::sinh(a); }; break;
        case Program::COSH: f = [](double a) { return std::cosh(a); }; break;
        case Program::TANH: f = [](double a) { return std::tanh(a); }; break;
        default: f = [](double a) { return std::fabs(a); }; break;
    }
    if (of_variable) push_of(operand(in.var), f);
    else unary(f);
}

bool ColumnRun::run(double* values) {
    if (p_.calls_library) errno = 0;
    if (!compute_chains()) return false;
    for (const Instr* in = p_.code.data();; ++in) {
        switch (in->op) {
            case Program::PUSH_CONST: {
                const double v = in->value;
                double* __restrict t = push();
                each([&](std::size_t i) { t[i] = v; });
                break;
            }
            case Program::PUSH_SLOT:
            case Program::PUSH_VAR: push_of(operand(in->var), [](double a) { return a; }); break;
            case Program::PUSH_VAR_SQUARE:
                push_of(operand(in->var), [](double a) { return a * a; });
                check_squares(top());
                break;
            case Program::ADD: binary([](double u, double t) { return u + t; }); break;
            case Program::SUB: binary([](double u, double t) { return u - t; }); break;
            case Program::MUL: binary([](double u, double t) { return u * t; }); break;
            case Program::DIV:
                check_divisors(top());
                binary([](double u, double t) { return u / t; });
                break;
            case Program::POW: binary([](double u, double t) { return std::pow(u, t); }); break;
            case Program::ADD_CONST: with_operand(top(), {nullptr, in->value}, [](double t, double c) { return t + c; }); break;
            case Program::SUB_CONST: with_operand(top(), {nullptr, in->value}, [](double t, double c) { return t - c; }); break;
            case Program::MUL_CONST: with_operand(top(), {nullptr, in->value}, [](double t, double c) { return t * c; }); break;
            case Program::DIV_CONST:
                needs_walk_ |= divisor_needs_walk(in->value);
                with_operand(top(), {nullptr, in->value}, [](double t, double c) { return t / c; });
                break;
            case Program::POW_CONST:
                with_operand(top(), {nullptr, in->value}, [](double t, double c) { return std::pow(t, c); });
                break;
            case Program::ADD_VAR: with_operand(top(), operand(in->var), [](double t, double v) { return t + v; }); break;
            case Program::SUB_VAR: with_operand(top(), operand(in->var), [](double t, double v) { return t - v; }); break;
            case Program::MUL_VAR: with_operand(top(), operand(in->var), [](double t, double v) { return t * v; }); break;
            case Program::DIV_VAR: {
                const Operand v = operand(in->var);
                if (v.column != nullptr) check_divisors(v.column);
                else needs_walk_ |= divisor_needs_walk(v.value);
                with_operand(top(), v, [](double t, double d) { return t / d; });
                break;
            }
            case Program::POW_VAR:
                with_operand(top(), operand(in->var), [](double t, double v) { return std::pow(t, v); });
                break;
            case Program::SQUARE:
                unary([](double a) { return a * a; });
                check_squares(top());
                break;
            case Program::INT_POWER: {
                const int exponent = static_cast<int>(in->value);
                unary([exponent](double a) { return integer_power(a, exponent); });
                break;
            }
            case Program::ADD_SCALED: {
                const double c = in->value;
                binary([c](double u, double t) { return u + t * c; });
                break;
            }
            case Program::SUB_SCALED: {
                const double c = in->value;
                binary([c](double u, double t) { return u - t * c; });
                break;
            }
            case Program::ADD_SLOT_SCALED:
            case Program::ADD_VAR_SCALED: {
                const double c = in->value;
                with_operand(top(), operand(in->operand_var), [c](double t, double v) { return t + v * c; });
                break;
            }
            case Program::SUB_SLOT_SCALED:
            case Program::SUB_VAR_SCALED: {
                const double c = in->value;
                with_operand(top(), operand(in->operand_var), [c](double t, double v) { return t - v * c; });
                break;
            }
            case Program::SUM_OF_SCALED_SLOTS: {
                // Each entry in turn, as the point-by-point run adds them.
                const Instr* const last = in + in->type - 1;
                for (; in <= last; ++in) {
                    const double c = in->value;
                    with_operand(top(), operand(in->operand_var), [c](double t, double v) { return t + v * c; });
                }
                --in;
                break;
            }
            case Program::STORE_SLOT: {
                const double* __restrict t = top();
                double* __restrict s = slot_column(in->slot - p_.slots.data());
                each([&](std::size_t i) { s[i] = t[i]; });
                break;
            }
            case Program::ROUTINE: {
                const Routine routine = in->routine;
                unary([routine](double a) { return routine(a); });
                break;
            }
            case Program::COMB: binary([](double u, double t) { return sf_combinations(u, t); }); break;
            case Program::PERM: binary([](double u, double t) { return sf_factorial_ratio(u, t); }); break;
            case Program::BESSJ: binary([](double u, double t) { return sf_bessj(bessel_order(u), t); }); break;
            case Program::END: {
                if (needs_walk_ != 0 || (p_.calls_library && errno != 0)) return false;
                const double* __restrict t = top();
                each([&](std::size_t i) { values[i] = t[i]; });
                return true;
            }
            case Program::SLOW_PATH:
            case Program::OP_COUNT: return false;
            default: {
                const bool of_variable = (in->op - Program::SQRT) % 2 == 1;
                run_function(*in, of_variable);
                break;
            }
        }
    }
}

}  // namespace

bool runs_in_columns(const Program& p) {
    if (!p.usable || p.stack_size() + p.slots.size() > MAX_COLUMNS) return false;
    for (const Instr& in : p.code)
        if (in.op == Program::SLOW_PATH) return false;
    return true;
}

bool run_in_columns(const Program& p, const double* x, const double* points, double* values, std::size_t count) {
    ColumnRun run(p, x, points, count);
    return run.run(values);
}

}  // namespace zym
