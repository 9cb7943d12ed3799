#include "workbench/read_back.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/tree/error.h"

namespace zym {

namespace {

/// An evaluation's value, or the error code it failed with.
struct Outcome {
    double value = 0.0;
    int error = ERR_NONE;
};

Outcome evaluate(Equation& eq) {
    try {
        return {eq.evaluate(), ERR_NONE};
    } catch (const error_struct& e) {
        return {0.0, e.code == ERR_NONE ? -1 : e.code};
    }
}

/// The same value up to the last bits: the text's numbers are exact, but a
/// parse may tidy the sum or product it reads into another order.
bool same_outcome(const Outcome& a, const Outcome& b) {
    if (a.error != b.error) return false;
    if (a.error != ERR_NONE || a.value == b.value) return true;
    if (std::isnan(a.value) || std::isnan(b.value)) return std::isnan(a.value) && std::isnan(b.value);
    return std::abs(a.value - b.value) <= 1e-12 * std::max(std::abs(a.value), std::abs(b.value));
}

/// The points compared: the variables' own values, zero (where x - x and
/// its like fail), and three spreads of values that differ between
/// variables, negative among them.
std::vector<std::vector<double>> points_of(const Equation& eq) {
    const size_t n = eq.variables.size();
    std::vector<std::vector<double>> points(5, std::vector<double>(n));
    for (size_t i = 0; i < n; ++i) {
        const double k = static_cast<double>(i);
        points[0][i] = eq.variables[i]->value;
        points[1][i] = 0.0;
        points[2][i] = 0.5 + 0.37 * k;
        points[3][i] = -1.3 - 0.61 * k;
        points[4][i] = 2.9 + 1.1 * k;
    }
    return points;
}

/// Gives each variable of `reread` the value of the variable of `eq` of the
/// same name at the point; one `eq` lacks gets 0, as the reader gives it.
void set_point(const Equation& eq, const std::vector<double>& point, Equation& reread) {
    for (const auto& v : reread.variables) {
        v->value = 0.0;
        for (size_t i = 0; i < eq.variables.size(); ++i)
            if (std::strncmp(eq.variables[i]->name, v->name, VAR_NAME_SIZE) == 0) v->value = point[i];
    }
}

}  // namespace

bool reads_back(EqnParser& parser, Equation& eq, const Definitions* definitions) {
    std::unique_ptr<Equation> reread;
    try {
        const QuietListing quiet;  // the check's parse is no parse of the user's
        reread = parser.parse(eq.text.c_str(), {.stored_text = true, .definitions = definitions});
    } catch (const error_struct&) {
        return false;
    }
    reread->radians = eq.radians;
    const std::vector<std::vector<double>> points = points_of(eq);
    bool same = true;
    for (const std::vector<double>& point : points) {
        for (size_t i = 0; i < point.size(); ++i) eq.variables[i]->value = point[i];
        set_point(eq, point, *reread);
        if (!same_outcome(evaluate(eq), evaluate(*reread))) {
            same = false;
            break;
        }
    }
    for (size_t i = 0; i < points[0].size(); ++i) eq.variables[i]->value = points[0][i];
    return same;
}

}  // namespace zym
