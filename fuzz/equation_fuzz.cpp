// Fuzz target: equation text as a person may type or paste it. Every
// error_struct is an allowed outcome; a crash, a sanitizer report, a hang or
// a canonical text that reads back as another function is a finding.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/eval/prepared_evaluation.h"
#include "engine/parse/parser.h"
#include "engine/parse/reading_notices.h"
#include "engine/print/display_text.h"
#include "engine/print/number_format.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/simplify.h"
#include "engine/tree/error.h"

using namespace zym;

namespace {

const double POINTS[][3] = {{0.7, -1.3, 2.1}, {2.0, 0.5, -0.25}, {-3.5, 4.0, 1.0}};

bool load_point(Equation& eq, int k, double scale) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = POINTS[k][i % 3] * scale;
    return true;
}

bool try_evaluate(Equation& eq, double& value) {
    try {
        value = eq.evaluate();
        return true;
    } catch (const error_struct&) {
        return false;
    }
}

bool close(double a, double b, double tolerance) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

/// True when the function changes visibly under tiny changes of its
/// arguments there: a sum folded in another order may then show. The
/// comparison is purely relative, so that tiny values count as well.
bool sensitive(Equation& eq, int k) {
    double base = 0;
    load_point(eq, k, 1.0);
    const bool ok_base = try_evaluate(eq, base);
    for (const double scale : {1.0 + 1e-9, 1.0 - 1e-9, 1.0 + 1e-12, 1.0 - 1e-12}) {
        double v = 0;
        load_point(eq, k, scale);
        const bool ok = try_evaluate(eq, v);
        if (ok != ok_base) return true;
        if (ok && !(std::isnan(v) && std::isnan(base)) && !(std::fabs(v - base) <= 1e-7 * std::fabs(base))) return true;
    }
    return false;
}

/// True when the value changes visibly when every number of the equation
/// changes by a tiny factor: the canonical text may fold the same numbers in
/// another order (-1 * 323 * 0.54 becomes one number), rounding them apart.
bool sensitive_to_numbers(Equation& eq, int k) {
    std::vector<std::pair<EqnNode*, double>> numbers;
    for_each_postorder(eq.root, [&numbers](EqnNode* n) {
        if (n->type == NT_NUMBER) numbers.emplace_back(n, n->value);
    });
    double base = 0;
    load_point(eq, k, 1.0);
    const bool ok_base = try_evaluate(eq, base);
    bool changed = false;
    for (const double factor : {1.0 + 1e-13, 1.0 - 1e-13}) {
        for (auto& [node, value] : numbers) node->value = value * factor;
        EqnTree::tree_changed();
        double v = 0;
        const bool ok = try_evaluate(eq, v);
        changed = changed || ok != ok_base ||
                  (ok && !(std::isnan(v) && std::isnan(base)) && !(std::fabs(v - base) <= 1e-7 * std::fabs(base)));
    }
    for (auto& [node, value] : numbers) node->value = value;
    EqnTree::tree_changed();
    return changed;
}

/// Rounding may change the value visibly where the function jumps (int,
/// frac, H) or where large numbers cancel (1E+300 + x - 1E+300): such
/// equations are compared for their variables only.
bool values_comparable(const Equation& eq) {
    bool comparable = true;
    for_each_postorder(eq.root, [&comparable](EqnNode* n) {
        if (n->type == NT_INT || n->type == NT_FRAC || n->type == NT_HEAVISIDE) comparable = false;
        if (n->type == NT_NUMBER && n->value != 0 && !(std::fabs(n->value) < 1e6 && std::fabs(n->value) > 1e-6))
            comparable = false;
    });
    return comparable;
}

/// The largest size of a term of any sum or difference in the equation at
/// the current point: where terms that large cancel, adding them in another
/// order changes the result by about their rounding.
double largest_term(Equation& eq) {
    double largest = 0;
    for_each_postorder(eq.root, [&](EqnNode* n) {
        if (n->parent == nullptr || (n->parent->type != NT_PLUS && n->parent->type != NT_MINUS)) return;
        try {
            largest = std::max(largest, std::fabs(eq.evaluate_node(n)));
        } catch (const error_struct&) {
        }
    });
    return largest;
}

/// True when a trigonometric function's argument at the current point is so
/// large that the rounding of its last digit is a visible angle: the same
/// numbers multiplied in another order (6 * e * 1.1 against 6.6e) then give
/// an unrelated value, and a sign change there can swing a power above it
/// from 0 to 1E+36.
bool has_huge_angle(Equation& eq) {
    bool huge = false;
    for_each_postorder(eq.root, [&](EqnNode* n) {
        if (huge || !is_trig(n->type) || n->left == nullptr) return;
        try {
            huge = !(std::fabs(eq.evaluate_node(n->left)) < 1e6);
        } catch (const error_struct&) {
        }
    });
    return huge;
}

/// The canonical text writes each number exactly: the text of every number
/// of the tree reads back as the same double, bit for bit.
void check_exact_numbers(const Equation& eq) {
    for_each_postorder(eq.root, [&eq](const EqnNode* n) {
        if (n->type != NT_NUMBER) return;
        const std::string text = format_exact(n->value);
        double back = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        if (ec != std::errc() || end != text.data() + text.size() ||
            std::memcmp(&back, &n->value, sizeof back) != 0) {
            std::fprintf(stderr, "[%s]: the number %.17g is written as %s, which reads back as %.17g\n",
                         eq.text.c_str(), n->value, text.c_str(), back);
            std::abort();
        }
    });
}

/// The display form changes numbers only: a text without digits or points
/// is shown as it is.
void check_display_form(const std::string& text, const EqnParser& parser) {
    const std::string shown = display_text(text, parser.sig_figs(), parser.sci_notation());
    if (text.find_first_of("0123456789.") == std::string::npos && shown != text) {
        std::fprintf(stderr, "[%s] without numbers is shown as [%s]\n", text.c_str(), shown.c_str());
        std::abort();
    }
}

/// The equation and its re-read canonical text must agree where both have a value.
void check_same_function(Equation& first, Equation& second) {
    // The tidy may drop a variable from the tree (x * 0), but the canonical
    // text can never bring in one that the equation does not have.
    for (int i = 0; i < second.variable_count(); ++i) {
        bool known = false;
        for (int j = 0; j < first.variable_count(); ++j)
            known = known || std::string(second.variable_at(i)->name) == first.variable_at(j)->name;
        if (!known) {
            std::fprintf(stderr, "[%s] reads back with a new variable: [%s]\n", first.text.c_str(), second.text.c_str());
            std::abort();
        }
    }
    if (!values_comparable(first)) return;
    for (int k = 0; k < 3; ++k) {
        double a = 0, b = 0;
        load_point(first, k, 1.0);
        // The canonical text may name the variables in another order.
        for (int i = 0; i < second.variable_count(); ++i)
            for (int j = 0; j < first.variable_count(); ++j)
                if (std::string(second.variable_at(i)->name) == first.variable_at(j)->name)
                    second.variable_at(i)->value = first.variable_at(j)->value;
        if (!try_evaluate(first, a) || !try_evaluate(second, b)) continue;
        if (has_huge_angle(first) || has_huge_angle(second)) continue;
        // Near the ends of the double range a product taken in another order
        // may overflow: that is rounding, not another function.
        if (!(std::fabs(a) < 1e200) || !(std::fabs(b) < 1e200)) continue;
        const double scale = std::max(largest_term(first), largest_term(second));
        if (std::fabs(a - b) <= 1e-9 * scale) continue;
        if (!close(a, b, 1e-6) && !sensitive(first, k) && !sensitive_to_numbers(first, k)) {
            std::fprintf(stderr, "[%s] = %.17g but its text reads back as [%s] = %.17g\n", first.text.c_str(), a,
                         second.text.c_str(), b);
            std::abort();
        }
    }
}

/// The simplified text read back simplifies to itself. A tree that Simplify
/// cannot collect (its numbers overflow, it divides by 0) is not checked:
/// it keeps the tidy's text, and the tidy moves the operands of a chain to
/// other places at every reading, which may take longer to come round than
/// Simplify follows it.
void check_simplified_text_reads_back(const std::string& simplified) {
    EqnParser parser;
    std::unique_ptr<Equation> back;
    try {
        back = parser.parse(simplified.c_str());
        simplify_and_print(*back);
    } catch (const error_struct&) {
        return;  // constants that do not fold again are allowed
    }
    if (back->text != simplified) {
        std::fprintf(stderr, "Simplify gives [%s], which reads back and simplifies to [%s]\n", simplified.c_str(),
                     back->text.c_str());
        std::abort();
    }
}

/// Simplify of a copy: it must not fail but in printing, and a second
/// Simplify, of the tree or of its text read back, must change nothing.
void check_simplify(const Equation& eq) {
    Equation copy;
    copy.copy_subtree(eq.root, copy.root);
    for (const auto& v : eq.variables) copy.append_variable(v->name, v->value);
    try {
        simplify_and_print(copy);
    } catch (const error_struct&) {
        return;
    }
    const std::string once = copy.text;
    Equation probe;
    probe.copy_subtree(eq.root, probe.root);
    for (const auto& v : eq.variables) probe.append_variable(v->name, v->value);
    if (collect_like_terms(probe)) check_simplified_text_reads_back(once);
    double value;
    try_evaluate(copy, value);
    simplify_and_print(copy);
    if (copy.text != once) {
        std::fprintf(stderr, "Simplify of [%s] gives [%s], again [%s]\n", eq.text.c_str(), once.c_str(),
                     copy.text.c_str());
        std::abort();
    }
}

/// One evaluation's outcome: its bits (all NaNs alike), or its error.
struct Outcome {
    bool failed = false;
    int code = 0;
    std::string text;
    uint64_t bits = 0;
    bool operator==(const Outcome&) const = default;
};

template <class Evaluate>
Outcome outcome_of(Evaluate evaluate) {
    Outcome o;
    try {
        double v = evaluate();
        if (std::isnan(v)) v = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(&o.bits, &v, sizeof o.bits);
    } catch (const error_struct& e) {
        o.failed = true;
        o.code = e.code;
        o.text = e.text != nullptr ? e.text : "";
    }
    return o;
}

/// The compiled form, alone and over a block of points, gives the tree
/// walk's value bit for bit, or raises its error with its text, in both
/// angle units.
void check_compiled_against_walk(Equation& eq) {
    const bool radians = eq.radians;
    for (const bool unit : {true, false}) {
        eq.radians = unit;
        std::vector<Outcome> walked;
        for (int k = 0; k < 3; ++k) {
            load_point(eq, k, 1.0);
            const Outcome compiled = outcome_of([&] { return eq.evaluate(); });
            const Outcome walk = outcome_of([&] { return eq.evaluate_node(eq.root); });
            if (!(compiled == walk)) {
                std::fprintf(stderr, "[%s] at point %d (%s): compiled %s %d, walked %s %d\n", eq.text.c_str(), k,
                             unit ? "radians" : "degrees", compiled.failed ? "error" : "value", compiled.code,
                             walk.failed ? "error" : "value", walk.code);
                std::abort();
            }
            walked.push_back(walk);
        }
        if (eq.variable_count() == 0) continue;
        // The first variable runs through the points of a block; the others
        // stay at the last point's values.
        load_point(eq, 2, 1.0);
        VarRecord& x = *eq.variable_at(0);
        double points[3], values[3];
        for (int k = 0; k < 3; ++k) points[k] = POINTS[k][0];
        std::vector<Outcome> expected;
        for (int k = 0; k < 3; ++k) {
            x.value = points[k];
            expected.push_back(outcome_of([&] { return eq.evaluate_node(eq.root); }));
            if (expected.back().failed) break;
        }
        const PreparedEvaluation prepared(eq);
        const Outcome block = outcome_of([&] {
            prepared.at_points(x, points, values, 3);
            return 0.0;
        });
        // The same error, or the same values point by point.
        bool same = block.failed == expected.back().failed;
        if (same && block.failed) same = block == expected.back();
        for (size_t k = 0; same && !block.failed && k < expected.size(); ++k)
            same = outcome_of([&] { return values[k]; }) == expected[k];
        if (!same) {
            std::fprintf(stderr, "[%s] (%s): a block of points disagrees with the walk\n", eq.text.c_str(),
                         unit ? "radians" : "degrees");
            std::abort();
        }
    }
    eq.radians = radians;
}

void exercise(Equation& eq) {
    double value;
    try_evaluate(eq, value);
    try {
        tidy(eq);
        print_text(eq);
        eq.prepare_evaluation();
    } catch (const error_struct&) {
        return;
    }
    try_evaluate(eq, value);
    check_simplify(eq);
    for (int v = 1; v <= eq.variable_count() && v <= 3; ++v) {
        try {
            try_evaluate(*differentiate(eq, v), value);
        } catch (const error_struct&) {
        }
    }
}

/// The notices on how a text is read are few and short, whatever the text.
void check_reading_notices(const std::string& text) {
    const std::vector<std::string> notices = reading_notices(text);
    if (notices.size() > MAX_READING_NOTICES) {
        std::fprintf(stderr, "%zu reading notices\n", notices.size());
        std::abort();
    }
    for (const std::string& notice : notices) {
        if (notice.size() > 400) {
            std::fprintf(stderr, "reading notice of %zu bytes\n", notice.size());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_dump_stream(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;  // long texts are covered by the extreme-input tests
    const std::string text(reinterpret_cast<const char*>(data), size);
    EqnParser parser;
    // The first byte picks the user's number format, which the display form
    // uses and the canonical text must not depend on.
    const int format = size > 0 ? data[0] % 4 : 0;
    parser.set_sig_figs(format == 0 ? 15 : format == 1 ? 1 : format == 2 ? 6 : 10);
    parser.set_sci_notation(format == 3);
    check_display_form(text, parser);
    check_reading_notices(text);
    std::unique_ptr<Equation> eq;
    try {
        eq = parser.parse(text.c_str());
    } catch (const error_struct&) {
        return 0;
    }
    check_exact_numbers(*eq);
    check_display_form(eq->text, parser);
    std::unique_ptr<Equation> again;
    try {
        again = parser.parse(eq->text.c_str());
    } catch (const error_struct& e) {
        // Folding the re-read constants may fail (an overflow the first tidy
        // left in place); a syntax error in printed text is a finding.
        if (e.code <= ERR_FUNCTION || e.code == ERR_UNKNOWN_SYMBOL) {
            std::fprintf(stderr, "canonical text [%s] refused: %s\n", eq->text.c_str(), error_message(e.code));
            std::abort();
        }
        return 0;
    }
    check_same_function(*eq, *again);
    check_compiled_against_walk(*eq);
    exercise(*eq);
    return 0;
}
