// Takes one step of a repeated derivative (the derivative of the (k-1)-th
// derivative, with Simplify results on for zym) a given number of times, so
// callgrind can count the instructions of one step: the difference of two
// runs with different counts, divided by the difference of the counts.
#include <ginac/ginac.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/parse/parser.h"
#include "engine/symbolic/derivative.h"

using namespace zym;

namespace {

struct Function {
    const char* zym;
    GiNaC::ex (*ginac)(const GiNaC::symbol& x);
};

const Function FUNCTIONS[] = {
    {"exp(sin(x))", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::exp(GiNaC::sin(x))); }},
    {"x*exp(x)*sin(x)", [](const GiNaC::symbol& x) { return GiNaC::ex(x * GiNaC::exp(x) * GiNaC::sin(x)); }},
    {"tan(x)", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::tan(x)); }},
    {"x^x", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::pow(x, x)); }},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: derivative_count zym|ginac FUNCTION STEP COUNT\n");
        return 2;
    }
    const Function& f = FUNCTIONS[std::atoi(argv[2]) & 3];
    const int step = std::atoi(argv[3]);
    const long count = std::atol(argv[4]);
    std::size_t kept = 0;
    if (std::strcmp(argv[1], "zym") == 0) {
        set_dump_stream(nullptr);
        EqnParser parser;
        std::unique_ptr<Equation> eq(parser.parse(f.zym));
        for (int k = 1; k < step; ++k) eq = differentiate_simplified(*eq, 1);
        for (long i = 0; i < count; ++i) kept += differentiate_simplified(*eq, 1)->text.size();
    } else {
        const GiNaC::symbol x("x");
        GiNaC::ex e = f.ginac(x);
        for (int k = 1; k < step; ++k) e = e.diff(x);
        for (long i = 0; i < count; ++i) kept += e.diff(x).nops();
    }
    return kept == 0 ? 1 : 0;
}
