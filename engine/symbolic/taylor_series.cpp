// Truncated Taylor-series arithmetic on an expression tree. Each node's
// coefficients c_0 .. c_(n-1) about the point come from its operands' by a
// recurrence of its operation; the functions are handled through the
// differential equations they satisfy (for example y = exp u gives
// y' = y u', so k y_k = sum j u_j y_(k-j)).
//
// The value at the point follows the tidy's folding rules, so the
// series fails where the symbolic expansion fails: a division by zero, a
// domain or range report, 0 ^ 0. A subtree without the variable is a
// constant and takes no recurrence at all, as its symbolic derivative is
// the number 0.

#include "engine/symbolic/taylor_series.h"

#include <cerrno>
#include <cmath>
#include <utility>

#include "engine/eval/node_arithmetic.h"
#include "engine/symbolic/derivative.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

using Coefficients = std::vector<double>;

/// The coefficients of one node. A constant carries only its value.
struct Series {
    Coefficients c;
    bool constant = true;

    double operator[](int k) const { return static_cast<std::size_t>(k) < c.size() ? c[k] : 0.0; }
    double value() const { return c[0]; }
};

Series constant_series(double value) { return Series{{value}, true}; }

bool takes_two_operands(int32_t t) { return is_infix(t) || t == NT_BESSJ; }

/// The largest whole exponent taken by repeated multiplication.
constexpr double MAX_WHOLE_EXPONENT = 9007199254740992.0;  // 2^53

bool is_natural(double p) { return p >= 0.0 && p <= MAX_WHOLE_EXPONENT && std::floor(p) == p; }

// ---- Recurrences on n coefficients ----

/// c = u * v: c_k = sum_(j=0..k) u_j v_(k-j).
Coefficients product(const Series& u, const Series& v, int n) {
    Coefficients c(n, 0.0);
    if (u.constant || v.constant) {
        const Series& s = u.constant ? v : u;
        const double f = u.constant ? u.value() : v.value();
        for (int k = 0; k < n; ++k) c[k] = f * s[k];
        return c;
    }
    for (int k = 0; k < n; ++k) {
        double sum = 0.0;
        for (int j = 0; j <= k; ++j) sum += u.c[j] * v.c[k - j];
        c[k] = sum;
    }
    return c;
}

/// c = u / v with v_0 != 0: c_k = (u_k - sum_(j=1..k) v_j c_(k-j)) / v_0.
Coefficients quotient(const Series& u, const Series& v, int n) {
    Coefficients c(n, 0.0);
    const double v0 = v.value();
    for (int k = 0; k < n; ++k) {
        double sum = u[k];
        if (!v.constant)
            for (int j = 1; j <= k; ++j) sum -= v.c[j] * c[k - j];
        c[k] = sum / v0;
    }
    return c;
}

/// u' as a series: (u')_k = (k + 1) u_(k+1).
Series derivative_of(const Series& u, int n) {
    Coefficients d(n, 0.0);
    for (int k = 0; k + 1 < n; ++k) d[k] = (k + 1) * u[k + 1];
    return Series{std::move(d), false};
}

/// y with y_0 given and y' = d: y_k = d_(k-1) / k.
Coefficients integral_of(double y0, const Coefficients& d, int n) {
    Coefficients y(n, 0.0);
    y[0] = y0;
    for (int k = 1; k < n; ++k) y[k] = d[k - 1] / k;
    return y;
}

/// y = exp w: k y_k = sum_(j=1..k) j w_j y_(k-j).
Coefficients exponential(const Series& w, double y0, int n) {
    Coefficients y(n, 0.0);
    y[0] = y0;
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j <= k; ++j) sum += j * w[j] * y[k - j];
        y[k] = sum / k;
    }
    return y;
}

/// y = ln u: y_k = (u_k - (1/k) sum_(j=1..k-1) j y_j u_(k-j)) / u_0.
Coefficients logarithm(const Series& u, double y0, int n) {
    Coefficients y(n, 0.0);
    y[0] = y0;
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j < k; ++j) sum += j * y[j] * u[k - j];
        y[k] = (u[k] - sum / k) / u.value();
    }
    return y;
}

/// s = sqrt u with s_0 != 0: s_k = (u_k - sum_(j=1..k-1) s_j s_(k-j)) / (2 s_0).
Coefficients square_root(const Series& u, double s0, int n) {
    Coefficients s(n, 0.0);
    s[0] = s0;
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j < k; ++j) sum += s[j] * s[k - j];
        s[k] = (u[k] - sum) / (2.0 * s0);
    }
    return s;
}

/// c = u ^ p with u_0 != 0: k u_0 c_k = sum_(j=1..k) ((p + 1) j - k) u_j c_(k-j).
Coefficients real_power(const Series& u, double p, double c0, int n) {
    Coefficients c(n, 0.0);
    c[0] = c0;
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j <= k; ++j) sum += ((p + 1.0) * j - k) * u[j] * c[k - j];
        c[k] = sum / (k * u.value());
    }
    return c;
}

/// u ^ m for a whole m by repeated squaring: exact where u's coefficients
/// are small integers, so a polynomial's vanishing orders stay exactly 0.
Coefficients whole_power(const Series& u, double m, int n) {
    Series result = constant_series(1.0);
    Series base = u;
    for (double e = m;;) {
        const double half = std::floor(e / 2.0);
        if (e - 2.0 * half == 1.0) result = Series{product(result, base, n), false};
        e = half;
        if (e == 0.0) break;
        base = Series{product(base, base, n), false};
    }
    result.c.resize(n, 0.0);
    return result.c;
}

/// y and its partner z with y' = z u' and z' = sign * y u': sin with
/// z = cos and cos with z = -sin (sign -1), sinh and cosh (sign +1). Returns y.
Coefficients rotation(const Series& u, double y0, double z0, double sign, int n) {
    Coefficients y(n, 0.0), z(n, 0.0);
    y[0] = y0;
    z[0] = z0;
    for (int k = 1; k < n; ++k) {
        double sy = 0.0, sz = 0.0;
        for (int j = 1; j <= k; ++j) {
            sy += j * u[j] * z[k - j];
            sz += j * u[j] * y[k - j];
        }
        y[k] = sy / k;
        z[k] = sign * sz / k;
    }
    return y;
}

/// y with y' = (alpha + beta y^2) u': tan (1, 1), cot (-1, -1), tanh (1, -1).
Coefficients riccati(const Series& u, double y0, double alpha, double beta, int n) {
    Coefficients y(n, 0.0), w(n, 0.0);  // w = alpha + beta y^2
    y[0] = y0;
    w[0] = alpha + beta * y0 * y0;
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j <= k; ++j) sum += j * u[j] * w[k - j];
        y[k] = sum / k;
        double square = 0.0;
        for (int i = 0; i <= k; ++i) square += y[i] * y[k - i];
        w[k] = beta * square;
    }
    return y;
}

/// y with y' = y g u' for a known series g: sec (g = tan u), cosec (g = -cot u).
Coefficients scaled_growth(const Series& u, const Coefficients& g, double y0, int n) {
    Coefficients y(n, 0.0), p(n, 0.0);  // p = y g
    y[0] = y0;
    p[0] = y0 * g[0];
    for (int k = 1; k < n; ++k) {
        double sum = 0.0;
        for (int j = 1; j <= k; ++j) sum += j * u[j] * p[k - j];
        y[k] = sum / k;
        double prod = 0.0;
        for (int i = 0; i <= k; ++i) prod += y[i] * g[k - i];
        p[k] = prod;
    }
    return y;
}

/// The walk over one tree with n coefficients per node. The tree holds no
/// variable but the expansion variable, so every variable leaf is that one.
class TaylorArithmetic {
public:
    TaylorArithmetic(double a, int n, bool radians) : a_(a), n_(n), radians_(radians) {}

    Series run(const EqnNode* start);

private:
    double a_;
    int n_;
    bool radians_;
    std::size_t live_ = 0;

    Series compute(const EqnNode* node, const Series& u, const Series& v);
    Series leaf(const EqnNode* node) const;
    double value_at_point(const EqnNode* node, double u0, double v0) const;
    Coefficients function_series(int32_t t, const Series& u, double y0) const;
    Coefficients power_series(const Series& u, const Series& v, double y0) const;
    Coefficients inverse_function(int32_t t, const Series& u, double y0) const;
    Coefficients bessel_series(int order, const Series& v, double y0) const;
    double routine_value(int32_t t, double x) const;
    void count_live(std::ptrdiff_t change);
};

void TaylorArithmetic::count_live(std::ptrdiff_t change) {
    live_ += change;
    if (live_ > MAX_TAYLOR_LIVE_COEFFICIENTS) throw error_struct(ERR_DIFFERENTIATE, TOO_LARGE_TEXT);
}

// The deepest tree the parser accepts takes no recursion: the walk keeps
// the operand series on a stack of its own.
Series TaylorArithmetic::run(const EqnNode* start) {
    return reduce_postorder<Series>(start, [this](const EqnNode* node, const Series& u, const Series& v) {
        Series result = compute(node, u, v);
        count_live(static_cast<std::ptrdiff_t>(result.c.size()) -
                   static_cast<std::ptrdiff_t>(u.c.size() + v.c.size()));
        return result;
    });
}

Series TaylorArithmetic::leaf(const EqnNode* node) const {
    if (node->type == NT_NUMBER) return constant_series(node->value);
    if (node->type == NT_PI) return constant_series(PI_VALUE);
    // The expansion variable: a + (x - a).
    Series x{Coefficients(n_, 0.0), n_ == 1};
    x.c[0] = a_;
    if (n_ > 1) x.c[1] = 1.0;
    return x;
}

double TaylorArithmetic::routine_value(int32_t t, double x) const {
    errno = 0;
    return checked_result(t, apply_routine(t, FunctionTable[t].routine, x, radians_));
}

// The value of a node from its operands' values, folded as the tidy
// folds numbers: 0 ^ 0 divides by zero, 0 ^ p is 0 for a positive p and
// x ^ 0 is 1 before pow is asked (which reports 0 ^ p for a negative p).
double TaylorArithmetic::value_at_point(const EqnNode* node, double u0, double v0) const {
    const int32_t t = node->type;
    switch (t) {
    case NT_PLUS: return u0 + v0;
    case NT_MINUS: return u0 - v0;
    case NT_TIMES: return u0 * v0;
    case NT_DIVIDE:
        if (v0 == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
        return u0 / v0;
    case NT_POWER:
    case NT_STARSTAR:
        if (u0 == 0.0 && v0 == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
        if (u0 == 0.0 && v0 > 0.0) return 0.0;
        if (v0 == 0.0) return 1.0;
        if (v0 == 1.0) return u0;
        break;
    default:
        if (node->routine() != nullptr) return routine_value(t, u0);
        break;
    }
    errno = 0;
    double y;
    if (t == NT_COMB)
        y = sf_combinations(u0, v0);
    else if (t == NT_PERM)
        y = sf_factorial_ratio(u0, v0);
    else if (t == NT_BESSJ)
        y = sf_bessj(bessel_order(u0), v0);
    else
        y = std::pow(u0, v0);
    return checked_result(t, y);
}

Series TaylorArithmetic::compute(const EqnNode* node, const Series& u, const Series& v) {
    const int32_t t = node->type;
    if (is_leaf_type(t)) return leaf(node);
    const double y0 = value_at_point(node, u.value(), v.c.empty() ? 0.0 : v.value());
    if (!std::isfinite(y0)) throw error_struct(ERR_VALUE_RANGE, type_name(t));
    const bool operands_constant = u.constant && (v.c.empty() || v.constant);
    if (operands_constant) return constant_series(y0);
    if (n_ == 1) return Series{{y0}, false};

    Coefficients c;
    switch (t) {
    case NT_PLUS:
    case NT_MINUS: {
        const double sign = t == NT_PLUS ? 1.0 : -1.0;
        c.assign(n_, 0.0);
        for (int k = 0; k < n_; ++k) c[k] = u[k] + sign * v[k];
        break;
    }
    case NT_TIMES:
        c = product(u, v, n_);
        break;
    case NT_DIVIDE:
        c = quotient(u, v, n_);
        break;
    case NT_POWER:
    case NT_STARSTAR:
        c = power_series(u, v, y0);
        break;
    case NT_BESSJ:
        // The order is a fixed number: the derivative rule has checked it.
        c = bessel_series(bessel_order(u.value()), v, y0);
        break;
    default:
        c = function_series(t, u, y0);
        break;
    }
    c[0] = y0;
    for (double coefficient : c)
        if (!std::isfinite(coefficient)) throw error_struct(ERR_VALUE_RANGE, type_name(t));
    return Series{std::move(c), false};
}

// u ^ v. With a constant exponent p: a whole p by multiplication, u_0 = 0
// with any other p gives 0 at every order (each derivative keeps a factor
// u ^ (p - j), which folds to 0 at the point), otherwise the power
// recurrence. A varying exponent is exp(v ln u), whose ln u fails at
// u_0 <= 0 as the symbolic derivative's ln u does.
Coefficients TaylorArithmetic::power_series(const Series& u, const Series& v, double y0) const {
    if (v.constant) {
        const double p = v.value();
        if (is_natural(p)) return whole_power(u, p, n_);
        if (u.value() == 0.0) return Coefficients(n_, 0.0);
        return real_power(u, p, y0, n_);
    }
    const double log_u0 = routine_value(NT_LN, u.value());
    const Series log_u = u.constant ? constant_series(log_u0) : Series{logarithm(u, log_u0, n_), false};
    const Series exponent{product(v, log_u, n_), false};
    return exponential(exponent, y0, n_);
}

// The functions of one operand. Companion values that the symbolic
// derivative would fold at the point (cos u for sin u, sec u for tan u, ...)
// are taken through their own routines, so their reports are raised too.
// In degree mode a trigonometric function of u is the radian one of
// (pi/180) u, so its recurrence runs on the scaled operand; the values at
// the point stay those of the degree routines.
Coefficients TaylorArithmetic::function_series(int32_t t, const Series& operand, double y0) const {
    const bool scaled = !radians_ && is_trig(t);
    Series scaled_operand;
    if (scaled) {
        scaled_operand = operand;
        for (double& c : scaled_operand.c) c *= RADIANS_PER_DEGREE;
    }
    const Series& u = scaled ? scaled_operand : operand;
    const double u0 = operand.value();
    switch (t) {
    case NT_SQRT:
        // D(sqrt u) = u' / (2 sqrt u) divides by zero at u_0 = 0.
        if (y0 == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
        return square_root(u, y0, n_);
    case NT_LN:
        return logarithm(u, y0, n_);
    case NT_LOG: {
        Coefficients y = logarithm(u, std::log(u0), n_);
        const double ln10 = std::log(10.0);
        for (double& c : y) c /= ln10;
        y[0] = y0;
        return y;
    }
    case NT_EXP:
        return exponential(u, y0, n_);
    case NT_SIN:
        return rotation(u, y0, routine_value(NT_COS, u0), -1.0, n_);
    case NT_COS:
        return rotation(u, y0, -routine_value(NT_SIN, u0), -1.0, n_);
    case NT_TAN:
        routine_value(NT_SEC, u0);
        return riccati(u, y0, 1.0, 1.0, n_);
    case NT_COT:
        routine_value(NT_COSEC, u0);
        return riccati(u, y0, -1.0, -1.0, n_);
    case NT_SEC: {
        const Coefficients tan_u = riccati(u, routine_value(NT_TAN, u0), 1.0, 1.0, n_);
        return scaled_growth(u, tan_u, y0, n_);
    }
    case NT_COSEC: {
        Coefficients minus_cot_u = riccati(u, routine_value(NT_COT, u0), -1.0, -1.0, n_);
        for (double& c : minus_cot_u) c = -c;
        return scaled_growth(u, minus_cot_u, y0, n_);
    }
    case NT_SINH:
        return rotation(u, y0, routine_value(NT_COSH, u0), 1.0, n_);
    case NT_COSH:
        return rotation(u, y0, routine_value(NT_SINH, u0), 1.0, n_);
    case NT_TANH:
        // D(tanh u) = u' / cosh(u)^2 folds cosh u at the point.
        routine_value(NT_COSH, u0);
        return riccati(u, y0, 1.0, -1.0, n_);
    default:
        return inverse_function(t, u, y0);
    }
}

// The inverse functions through their derivatives: y' = u' / q or
// y' = u' / sqrt(q), q a polynomial in u, and y_0 the value at the point.
// A q of 0 at the point divides by zero, a negative one under the square
// root is a domain error of "^", as in the symbolic (q ^ 0.5).
Coefficients TaylorArithmetic::inverse_function(int32_t t, const Series& u, double y0) const {
    const Series u_squared{product(u, u, n_), false};
    double constant = 1.0;  // q = constant + sign u^2
    double sign = -1.0;
    bool root = true;
    // In degree mode the inverse functions give 180/pi times the radian angle.
    double scale = radians_ || !is_inverse_trig(t) ? 1.0 : DEGREES_PER_RADIAN;
    switch (t) {
    case NT_ARCSIN: break;
    case NT_ARCCOS: scale = -scale; break;
    case NT_ARCTAN: sign = 1.0; root = false; break;
    case NT_ARSINH: sign = 1.0; break;
    case NT_ARCOSH: constant = -1.0; sign = 1.0; break;
    case NT_ARTANH: root = false; break;
    default: throw error_struct(ERR_DIFFERENTIATE, type_name(t));
    }
    Series q{Coefficients(n_, 0.0), false};
    for (int k = 0; k < n_; ++k) q.c[k] = sign * u_squared.c[k];
    q.c[0] += constant;
    const double q0 = q.c[0];
    if (root && q0 < 0.0) throw error_struct(ERR_ARG_RANGE, type_name(NT_POWER));
    if (q0 == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
    const Series denominator = root ? Series{square_root(q, std::sqrt(q0), n_), false} : q;
    Series du = derivative_of(u, n_);
    for (double& c : du.c) c *= scale;
    return integral_of(y0, quotient(du, denominator, n_), n_);
}

/// J_m(x) for any integer order: J_(-m) = (-1)^m J_m.
double bessel_of_any_order(int m, double x) {
    const double value = sf_bessj(m < 0 ? -m : m, x);
    return m < 0 && m % 2 != 0 ? -value : value;
}

// y = J_n(v). The k-th derivative of J_n at v_0 is
// 2^-k sum_(j=0..k) (-1)^j C(k, j) J_(n-k+2j)(v_0), from J_n' = (J_(n-1) -
// J_(n+1)) / 2; the series of J_n(v) is the Taylor series of J_n at v_0 in
// w = v - v_0, summed by Horner's rule: y = f_0 + w (f_1 + w (f_2 + ...)).
Coefficients TaylorArithmetic::bessel_series(int order, const Series& v, double y0) const {
    const double v0 = v.value();
    Coefficients f(n_, 0.0);  // f_k = J_n^(k)(v_0) / k!
    f[0] = y0;
    for (int k = 1; k < n_; ++k) {
        double sum = 0.0;
        for (int j = 0; j <= k; ++j) {
            const double term = sf_combinations(k, j) * bessel_of_any_order(order - k + 2 * j, v0);
            sum += j % 2 == 0 ? term : -term;
        }
        f[k] = std::ldexp(sum, -k) / sf_factorial(k);
    }
    Series w = v;
    w.c[0] = 0.0;
    Series y{Coefficients(n_, 0.0), false};
    y.c[0] = f[n_ - 1];
    for (int k = n_ - 2; k >= 0; --k) {
        y.c = product(w, y, n_);
        y.c[0] += f[k];
    }
    return y.c;
}

/// Counts the nodes of a tree, stopping at the first node that rules the
/// Taylor route out.
struct TreeSurvey {
    std::size_t nodes = 0;
    std::size_t bessel_nodes = 0;  ///< their series costs the cube of the terms
    bool usable = true;
};

bool node_is_usable(const EqnNode* node, int var) {
    const int32_t t = node->type;
    if (t == NT_VARIABLE) return node->var_number() == var && node->left == nullptr && node->right == nullptr;
    if (t == NT_NUMBER || t == NT_PI) return node->left == nullptr && node->right == nullptr;
    if (!is_infix(t) && !is_one_operand_function(t) && t != NT_BESSJ) return false;
    if (node->left == nullptr) return false;
    return takes_two_operands(t) ? node->right != nullptr : node->right == nullptr;
}

TreeSurvey survey(const EqnNode* root, int var) {
    TreeSurvey s;
    std::vector<const EqnNode*> pending{root};
    while (!pending.empty()) {
        const EqnNode* node = pending.back();
        pending.pop_back();
        ++s.nodes;
        if (node->type == NT_BESSJ) ++s.bessel_nodes;
        if (!node_is_usable(node, var)) {
            s.usable = false;
            return s;
        }
        if (node->left != nullptr) pending.push_back(node->left);
        if (node->right != nullptr) pending.push_back(node->right);
    }
    return s;
}

}  // namespace

bool taylor_applicable(const EqnNode* root, int var) { return root != nullptr && survey(root, var).usable; }

std::vector<double> taylor_coefficients(const EqnNode* root, int var, double a, int terms, bool radians) {
    const TreeSurvey s = survey(root, var);
    if (!s.usable) throw error_struct(ERR_DIFFERENTIATE, TOO_LARGE_TEXT);
    // The value at the point first: its errors come before any derivative's.
    Series value = TaylorArithmetic(a, 1, radians).run(root);
    if (terms <= 1) return value.c;
    if (const EqnNode* node = first_node_without_derivative(root))
        throw error_struct(ERR_DIFFERENTIATE, type_name(node->type));
    const double work = static_cast<double>(s.nodes) * terms * terms +
                        static_cast<double>(s.bessel_nodes) * terms * terms * terms;
    if (work > MAX_TAYLOR_WORK) throw error_struct(ERR_DIFFERENTIATE, TOO_LARGE_TEXT);
    Series series = TaylorArithmetic(a, terms, radians).run(root);
    series.c.resize(terms, 0.0);
    return series.c;
}

}  // namespace zym
