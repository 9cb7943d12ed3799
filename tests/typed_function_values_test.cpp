// The library's mathematical functions through typed equations, at the
// arguments where the textbook formulas broke down: cancellation, overflow in x*x, an underflow
// reported as a range error, a Bessel recurrence that overflowed to NaN, and
// rational approximations that missed J0(0) = 1. The reference values were
// computed with mpmath 1.3.0 at 40 significant digits from the same doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/numeric/integrate.h"
#include "tests/engine_test_support.h"

using namespace zym;

namespace {
using engine_test::catch_error;
using engine_test::parse;
using engine_test::set_variable;

struct ValueRow {
    const char* text;
    double x;
    double reference;
    double relative_tolerance;  ///< 0 demands the reference exactly
};

TEST(SpecialValues, WholeRangeOfDoublesThroughTheEvaluator) {
    const std::vector<ValueRow> rows = {
        // ln(x + sqrt(x*x + 1)) cancelled to -16.8054 here.
        {"arsinh x", -1e7, -16.811242831518267598, 1e-15},
        // ... and reached ln 0, ErrorCode 6, here.
        {"arsinh x", -1e8, -19.113827924512310807, 1e-15},
        // x*x overflowed: +inf and inf.
        {"arsinh x", -1e200, -461.21016577936908208, 1e-15},
        {"arsinh x", 1e200, 461.21016577936908208, 1e-15},
        {"arcosh x", 1e160, 369.10676205960725476, 1e-15},
        {"artanh x", 1e-200, 1e-200, 1e-15},
        // exp(-784) inside the incomplete gamma function reported a range error.
        {"erf x", 28, 1.0, 0},
        {"erf x", -28, -1.0, 0},
        // 6.6E-343 is below the smallest double: 0, without a report.
        {"erfc x", 28, 0.0, 0},
        {"bessj(0, x)", 0, 1.0, 0},
        {"bessj(1, x)", 0, 0.0, 0},
        {"bessj(3, x)", 1e-50, 2.0833333333333333809e-152, 1e-15},
        // 8.5E-518 and 2.9E-880: 0 as doubles, where the downward recurrence gave NaN.
        {"bessj(30, x)", 1.4e-16, 0.0, 0},
        {"bessj(50, x)", 1e-16, 0.0, 0},
        {"bessj(2, x)", 1e-300, 0.0, 0},
    };
    EqnParser parser;
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " at x = " << row.x);
        auto eq = parse(parser, row.text);
        set_variable(*eq, "x", row.x);
        double value = 0.0;
        const auto error = catch_error([&] { value = eq->evaluate(); });
        ASSERT_FALSE(error.has_value()) << "ErrorCode " << error->code;
        if (row.relative_tolerance == 0)
            EXPECT_EQ(value, row.reference);
        else
            EXPECT_NEAR(value, row.reference, row.relative_tolerance * std::fabs(row.reference));
    }
}

TEST(SpecialValues, ConstantBesselFoldsToTheExactValue) {
    // The rational approximation gave 1.0000000028 for the folded constant.
    EqnParser parser;
    auto eq = parse(parser, "bessj(0, 0)");
    ASSERT_EQ(eq->root->type, NT_NUMBER);
    EXPECT_EQ(eq->root->value, 1.0);
    EXPECT_EQ(eq->text, "1");
}

TEST(SpecialValues, IntegralOfAVeryHighOrderBesselIsANumber) {
    // The true value, 8.7E-486677, is 0 as a double; every Simpson point
    // used to be NaN.
    EqnParser parser;
    auto eq = parse(parser, "bessj(99999, x)");
    double value = -1.0;
    const auto error = catch_error([&] { value = integrate(*eq, 1, {0, 1, 0.05, 0}).value; });
    ASSERT_FALSE(error.has_value()) << "ErrorCode " << error->code;
    EXPECT_EQ(value, 0.0);
}

TEST(SpecialValues, DomainErrorsAreKept) {
    const struct {
        const char* text;
        double x;
    } rows[] = {{"arcosh x", 0.5}, {"artanh x", 1.0}, {"artanh x", -1.0}, {"bessj(-1, x)", 2.0}};
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        auto eq = parse(parser, row.text);
        set_variable(*eq, "x", row.x);
        const auto error = catch_error([&] { eq->evaluate(); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->code, ERR_ARG_RANGE);
    }
}

}  // namespace
