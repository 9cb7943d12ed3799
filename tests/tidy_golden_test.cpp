// The tidy against a golden file: each line holds an angle rule, a text read
// as written (untidied) and what the tidy makes of it, the canonical text or
// the error. The cases are the random trees, small ones and deeply nested
// chains, that once compared the linear gathering of chain numbers with the
// quadratic one it replaced; their outcomes were written once by that
// quadratic gathering, and the tidy must still give every one of them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/print/printer.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"

using namespace zym;

namespace {

struct GoldenCase {
    AngleConstants angles;
    std::string input;
    std::string tidied;  ///< the canonical text, or "error N detail"
};

std::vector<GoldenCase> read_cases(const char* path) {
    std::vector<GoldenCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        if (line.empty() || line[0] == '#' || second == std::string::npos) continue;
        const std::string rule = line.substr(0, first);
        cases.push_back({rule == "folded" ? AngleConstants::folded : AngleConstants::kept,
                         line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return cases;
}

std::string error_outcome(const error_struct& e) {
    return "error " + std::to_string(e.code) + (e.text != nullptr ? " " + std::string(e.text) : std::string());
}

/// What the tidy makes of the text read as written: its canonical text, or
/// the error of the tidy or of the print.
std::string tidied(EqnParser& parser, const GoldenCase& c) {
    std::unique_ptr<Equation> eq = parser.parse(c.input.c_str(), {.tidy = false});
    try {
        tidy(*eq, c.angles);
        return print(*eq);
    } catch (const error_struct& e) {
        return error_outcome(e);
    }
}

}  // namespace

TEST(TidyGolden, EveryCaseTidiesAsRecorded) {
    const std::vector<GoldenCase> cases = read_cases(ZYM_TIDY_GOLDEN);
    ASSERT_EQ(cases.size(), 20400u) << "the golden file " << ZYM_TIDY_GOLDEN << " was not read whole";
    EqnParser parser;
    int failures = 0;
    for (const GoldenCase& c : cases) {
        const std::string got = tidied(parser, c);
        if (got == c.tidied) continue;
        ADD_FAILURE() << (c.angles == AngleConstants::folded ? "folded: " : "kept: ") << c.input << "\n  recorded: "
                      << c.tidied << "\n  now:      " << got;
        if (++failures == 10) return;
    }
}
