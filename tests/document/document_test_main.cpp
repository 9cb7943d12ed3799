// Document test entry: the tree listings of the reader's parses go nowhere,
// and numbers are read and written in the C locale as the program does.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/tree/equation.h"

using namespace zym;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    set_dump_stream(nullptr);
    return RUN_ALL_TESTS();
}
