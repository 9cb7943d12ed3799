// Engine test entry: the tree listings of every parse go nowhere, so the test
// output stays readable; tests that check a listing redirect it themselves.
#include <gtest/gtest.h>

#include "engine/tree/equation.h"

using namespace zym;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    set_dump_stream(nullptr);
    return RUN_ALL_TESTS();
}
