// The canonical text is what documents store and what Edit offers: parsing
// the printed text of a tree must give back the same function. Random trees
// (fixed seed) are printed, parsed again and compared by value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "engine/eqn_parser.h"
#include "engine/error.h"

namespace {

struct Outcome {
    bool failed = false;
    int code = 0;
    double value = 0.0;
};

Outcome evaluate_at(Equation& eq, const std::vector<double>& values) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = values[static_cast<size_t>(i)];
    try {
        return {false, 0, eq.evaluate()};
    } catch (const error_struct& e) {
        return {true, e.code, 0.0};
    }
}

bool same_value(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Names that could glue to a neighbouring number or operator letter in text
// (E after a number, C and P beside a name) are among them on purpose.
const char* const NAMES[] = {"x", "E", "Cy"};

const std::vector<std::vector<double>> ASSIGNMENTS = {
    {0.3, 1.7, -0.6}, {2.0, 3.0, 4.0}, {-1.5, 0.25, 2.5}, {5.0, -2.0, 0.5}, {1.0, 1.0, 1.0},
};

/// The values of an equation's variables, in its own order of appearance.
std::vector<double> values_for(const Equation& eq, const std::vector<double>& by_name) {
    std::vector<double> values;
    for (int i = 0; i < eq.variable_count(); ++i)
        for (size_t k = 0; k < 3; ++k)
            if (std::string(eq.variable_at(i)->name) == NAMES[k]) values.push_back(by_name[k]);
    return values;
}

/// Builds random finished trees over the variables of NAMES with every node
/// type a finished tree may hold.
class TreeGenerator {
public:
    explicit TreeGenerator(unsigned seed) : rng_(seed) {}

    std::unique_ptr<Equation> make(int depth) {
        auto eq = std::make_unique<Equation>();
        for (const char* name : NAMES) eq->append_variable(name);
        fill(*eq, eq->root, depth);
        return eq;
    }

private:
    std::mt19937 rng_;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void fill(Equation& eq, EqnNode* node, int depth) {
        static const double numbers[] = {0.5, 1, 2, 3, 2.5, -1, -2, 10, 0.25, 7, -0.5, 1e20, 4};
        const int choice = depth <= 0 ? pick(3) : pick(10);
        if (choice == 0) return EqnTree::set_node(node, NT_NUMBER, numbers[pick(13)], 0);
        if (choice == 1) return EqnTree::set_node(node, NT_VARIABLE, 1 + pick(3), 0);
        if (choice == 2) return EqnTree::set_node(node, pick(4) == 0 ? NT_PI : NT_VARIABLE, 1 + pick(3), 0);
        int type;
        const int kind = pick(10);
        if (kind < 5)
            type = NT_PLUS + pick(8);  // the infix operators
        else if (kind < 9)
            type = NT_SQRT + pick(NT_FRAC - NT_SQRT + 1);
        else
            type = NT_FACTORIAL;
        EqnTree::set_node(node, type, 0, 0);
        node->left = new EqnNode;
        node->left->parent = node;
        fill(eq, node->left, depth - 1);
        if (is_infix(type) || type == NT_BESSJ) {
            node->right = new EqnNode;
            node->right->parent = node;
            fill(eq, node->right, depth - 1);
        }
    }
};



/// Compares two equations over the assignments; returns false on a value
/// mismatch and counts the points where only one of them fails.
bool agree(Equation& a, Equation& b, int& error_mismatches) {
    for (const auto& values : ASSIGNMENTS) {
        const Outcome oa = evaluate_at(a, values_for(a, values));
        const Outcome ob = evaluate_at(b, values_for(b, values));
        if (oa.failed != ob.failed) {
            ++error_mismatches;
            continue;
        }
        if (!oa.failed && !same_value(oa.value, ob.value)) return false;
    }
    return true;
}

std::string tree_text(EqnParser& parser, Equation& eq) {
    parser.eq = &eq;
    parser.print();
    return parser.text;
}

}  // namespace

TEST(RoundTrip, PrintedTextOfRandomTreesReadsBackAsTheSameFunction) {
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(20261222);
    int compared = 0, error_mismatches = 0;
    for (int i = 0; i < 4000; ++i) {
        auto original = generator.make(1 + i % 5);
        const std::string text = tree_text(parser, *original);
        SCOPED_TRACE(text);
        std::unique_ptr<Equation> reread;
        try {
            reread.reset(parser.parse(text.c_str()));
        } catch (const error_struct& e) {
            // Folding while parsing may raise for constant parts (0^0, 171!);
            // any other refusal of printed text is a printer fault.
            ASSERT_TRUE(e.code == ERR_ARG_RANGE || e.code == ERR_VALUE_RANGE || e.code == ERR_DIVIDE_BY_ZERO)
                << "printed text refused: code " << e.code;
            continue;
        }
        ASSERT_TRUE(agree(*original, *reread, error_mismatches)) << "reads back as " << reread->text;
        ++compared;
    }
    EXPECT_GT(compared, 3000);
    std::printf("compared %d, error mismatches %d\n", compared, error_mismatches);
    // Tidying may fold away a part that failed only at some points; that must stay rare.
    EXPECT_LT(error_mismatches, compared / 50);
}

TEST(RoundTrip, CanonicalTextOfParsedTextReadsBackAsTheSameFunction) {
    // Texts as a person types them, built from random tokens; whatever the
    // parser accepts must survive print and parse with its value.
    static const char* const pieces[] = {"x", "2", "0.5", "3", "pi", "+", "-", "*", "/", "^", "**",
                                         "(", ")", "sin", "ln", "sqrt", "exp", "abs", "!", "C", "P", "-", "10",
                                         "arctan", "cosh", "int", "frac", "H", "erf", "E", "Cy", "1E+5", "bessj(1, x)",
                                         ","};
    std::mt19937 rng(7);
    EqnParser parser;
    parser.set_sig_figs(15);
    int accepted = 0, error_mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < length; ++k) {
            text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
            text += ' ';
        }
        std::unique_ptr<Equation> first;
        try {
            first.reset(parser.parse(text.c_str()));
        } catch (const error_struct&) {
            continue;
        }
        SCOPED_TRACE(text + " -> " + first->text);
        std::unique_ptr<Equation> second;
        try {
            second.reset(parser.parse(first->text.c_str()));
        } catch (const error_struct& e) {
            FAIL() << "canonical text refused: code " << e.code;
        }
        ASSERT_TRUE(agree(*first, *second, error_mismatches)) << "reads back as " << second->text;
        ++accepted;
    }
    EXPECT_GT(accepted, 1000);
    std::printf("accepted %d, error mismatches %d\n", accepted, error_mismatches);
    EXPECT_LT(error_mismatches, accepted / 50);
}
