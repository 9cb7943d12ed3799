// The figures of a coordinate on the status line: enough to tell apart
// two values a pixel apart, and 0 for a value within a pixel of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/print/number_format.h"
#include "plot/coordinate_figures.h"

using namespace zym;

TEST(CoordinateFigures, WriteAValueToThePixel) {
    struct Row {
        double value, pixel;
        const char* shown;  ///< as the status line writes it, %G
    };
    const std::vector<Row> rows = {
        {2.34567, 2.0 / 720, "2.346"},           // a view from -1 to 1 across 720 pixels
        {-0.123456, 2.0 / 720, "-0.123"},
        {-8.88178419700125E-16, 2.0 / 720, "0"}, // the middle of that view
        {0.001, 2.0 / 720, "0"},                 // within a pixel of 0
        {0.003, 2.0 / 720, "0.003"},
        {123456.789, 0.5, "123456.8"},  // 123456.5 and 123457 are a pixel apart
        {123456.789, 100, "1.235E+05"},
        {3.14159265358979, 1e-12, "3.14159265359"},
        {1.0 / 3, 1e-20, "0.333333333333333"},     // never past 15 figures
        {5.25e300, 1e297, "5.25E+300"},
        {7.5, 0, "7.5"},                           // no pixel: every figure
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        const double v = shown_coordinate(r.value, r.pixel);
        EXPECT_EQ(format_number(v, coordinate_figures(r.value, r.pixel), false), r.shown);
    }
    // Neighbouring pixels read differently.
    const double pixel = 7.0 / 1720;
    for (double x = -3.5; x < 3.5; x += 0.37) {
        const std::string a = format_number(x, coordinate_figures(x, pixel), false);
        const std::string b = format_number(x + pixel, coordinate_figures(x + pixel, pixel), false);
        EXPECT_NE(a, b) << x;
    }
}
