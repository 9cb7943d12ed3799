// The expression tree operations, the function table, the error messages and
// the error record. Trees are built here with the tree operations themselves,
// so every test states the shape it starts from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/functions/function_table.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::tree_fault;
using engine_test::tree_shape;

namespace {

/// An equation with variables x, y, z whose tree a test builds by hand.
class TreeOps : public ::testing::Test {
protected:
    Equation eq;

    // The order matters: variable nodes refer to these by number, counted from one, so x is 1, y
    // is 2 and z is 3.
    void SetUp() override {
        eq.append_variable("x");
        eq.append_variable("y");
        eq.append_variable("z");
    }

    // Sets a node's type and value and clears its mark. For NT_VARIABLE the value is the
    // variable's number, for NT_NUMBER the number itself.
    static void make(EqnNode* n, int32_t type, double value = 0.0) { EqnTree::set_node(n, type, value, 0); }

    /// Builds x + (y * 2) at the root and returns the " * " node.
    EqnNode* build_sum_of_product() {
        // A new equation already has a root node, so building starts by giving that node a type.
        // Inserting into an empty slot then yields a leaf.
        make(eq.root, NT_PLUS);
        make(eq.insert_left(eq.root), NT_VARIABLE, 1);
        EqnNode* times = eq.insert_right(eq.root);
        make(times, NT_TIMES);
        make(eq.insert_left(times), NT_VARIABLE, 2);
        make(eq.insert_right(times), NT_NUMBER, 2);
        return times;
    }
};

TEST_F(TreeOps, BuildingWithInsertionsGivesASoundTree) {
    build_sum_of_product();
    EXPECT_EQ(tree_shape(eq), "(+ x (* y 2))");
    EXPECT_EQ(tree_fault(eq), "");
}

// With neither operand named, delete_node keeps the left one and drops the right, here the whole y
// * 2. At the root, the kept node must also become eq.root and lose its parent link.
TEST_F(TreeOps, DeleteNodeOnTheRootMakesTheLeftOperandTheRoot) {
    EqnNode* times = build_sum_of_product();
    (void)times;
    // Fetched before the call, because afterwards eq.root no longer leads through the deleted
    // node.
    EqnNode* x = eq.root->left;
    EqnNode* kept = eq.delete_node(eq.root, nullptr, nullptr);
    EXPECT_EQ(kept, x);
    EXPECT_EQ(eq.root, x);
    EXPECT_EQ(x->parent, nullptr);
    EXPECT_EQ(tree_shape(eq), "x");
}

// y was the left operand of the deleted node but must land in the right slot, the one that node
// held under its parent. Putting it on the left would overwrite x.
TEST_F(TreeOps, DeleteNodeOnARightOperandKeepsTheRightSlot) {
    EqnNode* times = build_sum_of_product();
    EqnNode* y = times->left;
    EqnNode* kept = eq.delete_node(times, nullptr, nullptr);
    EXPECT_EQ(kept, y);
    EXPECT_EQ(eq.root->right, y);
    EXPECT_EQ(y->parent, eq.root);
    EXPECT_EQ(tree_shape(eq), "(+ x y)");
    EXPECT_EQ(tree_fault(eq), "");
}

TEST_F(TreeOps, DeleteNodeWithAnExplicitDiscardKeepsTheOtherOperand) {
    EqnNode* times = build_sum_of_product();
    EqnNode* two = times->right;
    // The second argument is the operand to discard and the third the one to keep, which reverses
    // the default choice of the left operand.
    EqnNode* kept = eq.delete_node(times, times->left, two);
    EXPECT_EQ(kept, two);
    EXPECT_EQ(tree_shape(eq), "(+ x 2)");
    EXPECT_EQ(tree_fault(eq), "");
}

// Inserting into an occupied slot loses nothing: the former operand moves below the new node. It
// goes to the left, where a function of one argument holds it, so typing the new node as sin gives
// sin(y * 2) at once.
TEST_F(TreeOps, InsertRightMovesAnExistingRightOperandToTheNewLeft) {
    EqnNode* times = build_sum_of_product();
    EqnNode* q = eq.insert_right(eq.root);
    EXPECT_EQ(eq.root->right, q);
    EXPECT_EQ(q->parent, eq.root);
    EXPECT_EQ(q->left, times);
    EXPECT_EQ(times->parent, q);
    EXPECT_EQ(q->right, nullptr);
    make(q, NT_SIN);
    EXPECT_EQ(tree_shape(eq), "(+ x (sin (* y 2)))");
    EXPECT_EQ(tree_fault(eq), "");
}

// The new node takes the slot and x moves down one level on its left; the right side of the root
// is not involved.
TEST_F(TreeOps, InsertLeftMovesTheFormerLeftBelowTheNewNode) {
    build_sum_of_product();
    EqnNode* x = eq.root->left;
    EqnNode* q = eq.insert_left(eq.root);
    EXPECT_EQ(eq.root->left, q);
    EXPECT_EQ(q->left, x);
    EXPECT_EQ(x->parent, q);
    EXPECT_EQ(q->right, nullptr);
    make(q, NT_ABS);
    EXPECT_EQ(tree_shape(eq), "(+ (abs x) (* y 2))");
}

// The root has no parent slot to redirect, so insert_parent has to update eq.root itself. The old
// root becomes the new node's left operand.
TEST_F(TreeOps, InsertParentOnTheRootMakesANewRoot) {
    build_sum_of_product();
    EqnNode* old_root = eq.root;
    EqnNode* q = eq.insert_parent(old_root);
    EXPECT_EQ(eq.root, q);
    EXPECT_EQ(q->parent, nullptr);
    EXPECT_EQ(q->left, old_root);
    EXPECT_EQ(old_root->parent, q);
    EXPECT_EQ(q->right, nullptr);
    make(q, NT_FACTORIAL);
    EXPECT_EQ(tree_shape(eq), "(! (+ x (* y 2)))");
    EXPECT_EQ(tree_fault(eq), "");
}

// Below the root, the parent's link has to be redirected instead: the new node takes the right
// slot, since that is where times hung.
TEST_F(TreeOps, InsertParentOnARightOperandTakesItsSlot) {
    EqnNode* times = build_sum_of_product();
    EqnNode* q = eq.insert_parent(times);
    EXPECT_EQ(eq.root->right, q);
    EXPECT_EQ(q->parent, eq.root);
    EXPECT_EQ(q->left, times);
    make(q, NT_COS);
    EXPECT_EQ(tree_shape(eq), "(+ x (cos (* y 2)))");
}

// The routine follows the type. Turning a square root into a sum has to leave no routine behind,
// while value and mark take the arguments given.
TEST_F(TreeOps, SetNodeTakesTheRoutineOfTheNewType) {
    make(eq.root, NT_SQRT);
    EXPECT_EQ(eq.root->routine(), FunctionTable[NT_SQRT].routine);
    EqnTree::set_node(eq.root, NT_PLUS, 2.5, 1);
    EXPECT_EQ(eq.root->routine(), nullptr);
    EXPECT_EQ(eq.root->value, 2.5);
    EXPECT_EQ(eq.root->mark, 1);
}

TEST_F(TreeOps, MarkSubtreeMarksOnlyTheSubtreeGiven) {
    EqnNode* times = build_sum_of_product();
    eq.mark_subtree(1, times);
    EXPECT_EQ(times->mark, 1);
    EXPECT_EQ(times->left->mark, 1);
    EXPECT_EQ(times->right->mark, 1);
    EXPECT_EQ(eq.root->mark, 0);
    EXPECT_EQ(eq.root->left->mark, 0);
    // This pass also covers nodes marked by the first call.
    eq.mark_subtree(1);  // null: the whole tree
    EXPECT_EQ(eq.root->mark, 1);
    EXPECT_EQ(eq.root->left->mark, 1);
}

// A null source returns null and writes nothing, so type, value, mark and both links of the
// destination stay as they were.
TEST_F(TreeOps, CopySubtreeOfNullLeavesTheDestinationAlone) {
    EqnNode dest;
    EqnTree::set_node(&dest, NT_NUMBER, 7.0, 1);
    EXPECT_EQ(eq.copy_subtree(nullptr, &dest), nullptr);
    EXPECT_EQ(dest.type, NT_NUMBER);
    EXPECT_EQ(dest.value, 7.0);
    EXPECT_EQ(dest.mark, 1);
    EXPECT_EQ(dest.left, nullptr);
    EXPECT_EQ(dest.right, nullptr);
}

TEST_F(TreeOps, CopySubtreeCopiesTheShapeWithMarksCleared) {
    // sin(x + (y * 2)) with a bessj below, every mark set beforehand.
    build_sum_of_product();
    make(eq.insert_parent(eq.root), NT_SIN);
    // The root is now sin, so this path leads to the product. Its right operand 2 moves to the
    // left of the new node and becomes the first operand of bessj; z is added as the second.
    EqnNode* bessj = eq.insert_right(eq.root->left->right);  // replaces the 2
    make(bessj, NT_BESSJ);
    make(eq.insert_right(bessj), NT_VARIABLE, 3);
    EXPECT_EQ(tree_shape(eq), "(sin (+ x (* y (bessj 2 z))))");
    // With every source mark set, a copy that carried marks over would fail the walk below.
    eq.mark_subtree(1);

    // The destination hangs under a node of another tree: its parent stays.
    Equation copy;
    // Shapes print variable names, which belong to the equation and not to its nodes. Until the
    // lists are swapped back, eq has no names to print.
    copy.variables.swap(eq.variables);  // same variable names for the shape
    make(copy.root, NT_ABS);
    EqnNode* dest = copy.insert_left(copy.root);
    EXPECT_EQ(copy.copy_subtree(eq.root, dest), dest);
    EXPECT_EQ(dest->parent, copy.root);
    EXPECT_EQ(tree_shape(copy), "(abs (sin (+ x (* y (bessj 2 z)))))");
    EXPECT_EQ(tree_fault(copy), "");
    // Visits the copied nodes with an explicit stack. Null operands are never pushed, so each
    // popped pointer can be read.
    std::vector<const EqnNode*> pending = {dest};
    while (!pending.empty()) {
        const EqnNode* n = pending.back();
        pending.pop_back();
        EXPECT_EQ(n->mark, 0) << engine_test::node_label(copy, n);
        for (const EqnNode* c : {n->left, n->right})
            if (c != nullptr) pending.push_back(c);
    }
    // The copy has nodes of its own; sharing them would tie one tree's changes to the other.
    EXPECT_NE(dest->left, eq.root->left);
    // The path runs from sin to the sum, the product, bessj and its first operand, showing that
    // values are copied down to the deepest level.
    EXPECT_EQ(dest->left->right->right->left->value, 2.0);
    eq.variables.swap(copy.variables);
}

TEST_F(TreeOps, DeleteSubtreeReleasesAFunctionOfAnExpression) {
    // Every node released exactly once is checked by the sanitizer build of
    // the tests: a node left behind is a leak, one released twice a double free.
    // Here ln(x + y * 2) hangs under a " - " and is cut off by the caller.
    build_sum_of_product();
    make(eq.insert_parent(eq.root), NT_LN);
    // The root is the ln node by now, so the minus goes above it and ln becomes its left operand.
    // z then fills the empty right slot.
    make(eq.insert_parent(eq.root), NT_MINUS);
    make(eq.insert_right(eq.root), NT_VARIABLE, 3);
    EqnNode* ln = eq.root->left;
    // delete_subtree does not clear the link in the parent, so the caller must do it, or the minus
    // would keep a pointer to a released node.
    eq.root->left = nullptr;
    const std::size_t live = eq.nodes().live_nodes();
    eq.delete_subtree(ln);
    // A null subtree is accepted and releases nothing, as the count below confirms.
    eq.delete_subtree(nullptr);
    EXPECT_EQ(eq.nodes().live_nodes(), live - 6);  // ln, +, x, *, y, 2
    EXPECT_EQ(tree_shape(eq), "(- _ z)");  // the parent side is not touched
    EXPECT_EQ(eq.root->right->parent, eq.root);
}

// Trees are changed on the worker thread while the window's thread changes
// its own: a compiled program must never run after a change to its tree, on
// either thread, however the two threads' changes and compilations fall.
// Each thread builds its program, changes the tree and evaluates again, many
// times over, while the other does the same.
TEST(TreeChangeCount, NoThreadRunsAProgramThatItsOwnChangeMadeStale) {
    constexpr int ROUNDS = 100'000;
    // Counts stale results instead of asserting on each: with two checks a round, one run could
    // otherwise report up to 200,000 failures.
    auto change_and_evaluate = [](int& stale) {
        Equation eq;
        EqnTree::set_node(eq.root, NT_NUMBER, 0.0, 0);
        for (int i = 1; i <= ROUNDS; ++i) {
            // Builds a program for the tree as the last round left it, so that the next change has
            // something to make stale. In round 4 this evaluates 3, the tree then has to give 4,
            // and with the square root on top 2.
            eq.evaluate();
            EqnTree::set_node(eq.root, NT_NUMBER, i, 0);
            if (eq.evaluate() != i) ++stale;
            // A change made through the tree's own operations, too.
            EqnNode* top = eq.insert_parent(eq.root);
            EqnTree::set_node(top, NT_SQRT, 0.0, 0);
            if (eq.evaluate() != std::sqrt(static_cast<double>(i))) ++stale;
            // Drops the square root and keeps its operand, so the root is again a plain number and
            // the tree does not grow from round to round.
            eq.delete_node(top, nullptr, top->left);
        }
    };
    // Run first without a second thread: a failure here comes from the change tracking itself and
    // not from how two threads interleave.
    int alone = 0;
    change_and_evaluate(alone);
    EXPECT_EQ(alone, 0);

    // Each thread has its own counter, so the counters need no lock. They are read only after both
    // joins.
    int stale_a = 0, stale_b = 0;
    std::thread a(change_and_evaluate, std::ref(stale_a));
    std::thread b(change_and_evaluate, std::ref(stale_b));
    a.join();
    b.join();
    EXPECT_EQ(stale_a, 0);
    EXPECT_EQ(stale_b, 0);
}

TEST(EquationRecord, FreshEquationHasEmptyTextAndRadians) {
    const Equation eq;
    EXPECT_EQ(eq.text, "");
    EXPECT_TRUE(eq.radians);
    EXPECT_EQ(eq.variable_count(), 0);
    ASSERT_NE(eq.root, nullptr);
    EXPECT_EQ(eq.root->parent, nullptr);
    EXPECT_EQ(eq.root->left, nullptr);
    EXPECT_EQ(eq.root->right, nullptr);
    EXPECT_EQ(eq.root->mark, 0);
    EXPECT_EQ(eq.root->routine(), nullptr);
}

// Two numberings meet here: variable_at counts from zero and gives null outside the list, while
// variable_name and variable_value count from one. "alpha" is therefore variable_at(0) and
// variable_name(1).
TEST(EquationRecord, VariableListIsNumberedFromOne) {
    Equation eq;
    eq.append_variable("alpha", 1.5);
    eq.append_variable("abcdefghijklmn");  // longer than the 11-character field
    EXPECT_EQ(eq.variable_count(), 2);
    EXPECT_STREQ(eq.variable_at(0)->name, "alpha");
    EXPECT_EQ(eq.variable_at(2), nullptr);
    EXPECT_EQ(eq.variable_at(-1), nullptr);
    EXPECT_STREQ(eq.variable_name(1), "alpha");
    EXPECT_EQ(eq.variable_value(1), 1.5);
    // Names are cut to fit the field: of 14 letters the first 11 remain.
    EXPECT_STREQ(eq.variable_name(2), "abcdefghijk");
    EXPECT_EQ(eq.variable_value(2), 0.0);
}

struct TableEntry {
    int type;
    const char* name;
    bool has_routine;
};

// Row n describes type n, so rows must stay in numeric order without gaps. The blanks belong to
// the names. bessj has no routine here because a routine takes one argument and a bessj node has
// two operands.
TEST(FunctionTableEntries, NamesAndRoutinesAreAsTabled) {
    const std::vector<TableEntry> rows = {
        {0, "", false},        {1, " + ", false},     {2, " - ", false},      {3, " * ", false},
        {4, " / ", false},     {5, "C", false},       {6, "P", false},        {7, "^", false},
        {8, "**", false},      {9, "sqrt ", true},    {10, "ln ", true},      {11, "log ", true},
        {12, "exp ", true},    {13, "sin ", true},    {14, "cos ", true},     {15, "tan ", true},
        {16, "sec ", true},    {17, "cosec ", true},  {18, "cot ", true},     {19, "arcsin ", true},
        {20, "arccos ", true}, {21, "arctan ", true}, {22, "sinh ", true},    {23, "cosh ", true},
        {24, "tanh ", true},   {25, "arsinh ", true}, {26, "arcosh ", true},  {27, "artanh ", true},
        {28, "erf ", true},    {29, "erfc ", true},   {30, "bessj ", false},  {31, "H ", true},
        {32, "abs ", true},    {33, "int ", true},    {34, "frac ", true},    {35, "!", true},
        {36, "(", false},      {37, "", false},       {38, "", false},        {39, "pi ", false},
        {40, ")", false},      {41, ",", false},
    };
    // Stops the test on a mismatch, since the loop indexes the table with the types in the rows.
    ASSERT_EQ(rows.size(), static_cast<size_t>(FUNCTION_TABLE_SIZE));
    for (const TableEntry& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_STREQ(FunctionTable[row.type].name, row.name);
        EXPECT_STREQ(type_name(row.type), row.name);
        EXPECT_EQ(FunctionTable[row.type].routine != nullptr, row.has_routine);
    }
    // Both sides of the valid range: below zero, and the first index past the end.
    EXPECT_STREQ(type_name(-1), "");
    EXPECT_STREQ(type_name(FUNCTION_TABLE_SIZE), "");
}

TEST(FunctionTableEntries, PrefixNamesEndInExactlyOneBlank) {
    // Relies on the prefix functions having consecutive type numbers. The factorial sign follows
    // its operand, has no blank and lies outside the range.
    for (int t = NT_SQRT; t <= NT_FRAC; ++t) {
        SCOPED_TRACE(t);
        const std::string name = FunctionTable[t].name;
        // Must stop shorter names here, because the last check reads the second character from the
        // end.
        ASSERT_GE(name.size(), 2u);
        EXPECT_EQ(name.back(), ' ');
        EXPECT_NE(name[name.size() - 2], ' ');
    }
}

struct LibraryRoutine {
    int type;
    double (*expected)(double);
};

TEST(FunctionTableEntries, LibraryRoutinesAreTheNamedOnes) {
    // A probe inside every domain tells swapped routines apart.
    const double probe = 0.3;
    // The lambdas pick the double version of overloaded library functions and, as they capture
    // nothing, convert to plain function pointers. At 0.3 the last rows expect int to give 0, frac
    // 0.3 and H 1.
    const std::vector<LibraryRoutine> rows = {
        {NT_SQRT, [](double v) { return std::sqrt(v); }},   {NT_LN, [](double v) { return std::log(v); }},
        {NT_LOG, [](double v) { return std::log10(v); }},   {NT_EXP, [](double v) { return std::exp(v); }},
        {NT_SIN, [](double v) { return std::sin(v); }},     {NT_COS, [](double v) { return std::cos(v); }},
        {NT_TAN, [](double v) { return std::tan(v); }},     {NT_SEC, [](double v) { return 1 / std::cos(v); }},
        {NT_COSEC, [](double v) { return 1 / std::sin(v); }}, {NT_COT, [](double v) { return 1 / std::tan(v); }},
        {NT_ARCSIN, [](double v) { return std::asin(v); }}, {NT_ARCCOS, [](double v) { return std::acos(v); }},
        {NT_ARCTAN, [](double v) { return std::atan(v); }}, {NT_SINH, [](double v) { return std::sinh(v); }},
        {NT_COSH, [](double v) { return std::cosh(v); }},   {NT_TANH, [](double v) { return std::tanh(v); }},
        {NT_ARSINH, [](double v) { return std::asinh(v); }}, {NT_ARTANH, [](double v) { return std::atanh(v); }},
        {NT_ERF, [](double v) { return std::erf(v); }},     {NT_ERFC, [](double v) { return std::erfc(v); }},
        {NT_ABS, [](double v) { return std::fabs(v); }},    {NT_INT, [](double) { return 0.0; }},
        {NT_FRAC, [](double v) { return v; }},              {NT_HEAVISIDE, [](double) { return 1.0; }},
    };
    for (const LibraryRoutine& row : rows) {
        SCOPED_TRACE(FunctionTable[row.type].name);
        EXPECT_NEAR(FunctionTable[row.type].routine(probe), row.expected(probe), 1e-9);
    }
    // arcosh is real only from 1 upwards, so the common probe of 0.3 cannot serve it. The
    // factorial is checked with a whole number: 5! is 120.
    EXPECT_NEAR(FunctionTable[NT_ARCOSH].routine(1.3), std::acosh(1.3), 1e-9);
    EXPECT_EQ(FunctionTable[NT_FACTORIAL].routine(5.0), 120.0);
}

TEST(ErrorMessages, TheFourteenTexts) {
    // The defined texts, one per line in code order, kept beside the tidy's
    // golden file so the test does not restate the engine's table.
    std::ifstream in(ZYM_ERROR_MESSAGES);
    ASSERT_TRUE(in) << "cannot read " << ZYM_ERROR_MESSAGES;
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);) messages.push_back(line);
    // Has to hold before the loop, which treats the position of a line as its error code. An empty
    // line in the file would count as a message and shift those after it.
    ASSERT_EQ(messages.size(), static_cast<size_t>(ERROR_CODE_COUNT));
    for (size_t code = 0; code < messages.size(); ++code) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(error_message(static_cast<int>(code)), messages[code].c_str());
    }
    EXPECT_STREQ(error_message(-1), "");
    // A handler of any standard exception gets the same message.
    try {
        throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, "$", 1);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unknown symbol in equation");
    }
    EXPECT_STREQ(error_message(ERROR_CODE_COUNT), "");
}

// Passes a pointer into scratch, which unwinding destroys before a handler runs. The handler can
// read the text only if the exception holds its own copy.
[[noreturn]] void raise_owned(const char* bytes) {
    std::string scratch = bytes;  // released when the function returns
    throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, scratch.c_str(), static_cast<int>(scratch.size()));
}

TEST(ErrorRecord, OwnedTextSurvivesCopiesAndThrows) {
    // The optional lets the copy outlive the block that holds the original and be destroyed on
    // demand later.
    std::optional<error_struct> copy;
    {
        const error_struct original = error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, "\xC3\x97", 2);
        copy = original;
        EXPECT_NE(copy->text, original.text);  // a copy of its own, not a pointer into the original
    }
    EXPECT_EQ(copy->code, ERR_UNKNOWN_SYMBOL);
    EXPECT_TRUE(copy->text_owned);
    EXPECT_STREQ(copy->text, "\xC3\x97");

    error_struct assigned(ERR_BRACKETS);
    assigned = *copy;
    // Destroys the source of the assignment, so the text read next must belong to assigned alone.
    copy.reset();
    EXPECT_STREQ(assigned.text, "\xC3\x97");

    try {
        raise_owned("=");
        FAIL() << "nothing thrown";
    } catch (const error_struct& e) {
        EXPECT_TRUE(e.text_owned);
        EXPECT_STREQ(e.text, "=");
    }
}

// Text given to the constructor is kept as a pointer and shared by copies, so it must outlive
// them, as names in the function table do. Without text the pointer is null.
TEST(ErrorRecord, ConstantTextIsSharedNotOwned) {
    const error_struct e(ERR_FUNCTION, FunctionTable[NT_SIN].name);
    const error_struct copy = e;
    EXPECT_FALSE(copy.text_owned);
    EXPECT_EQ(copy.text, FunctionTable[NT_SIN].name);
    const error_struct bare(ERR_DIVIDE_BY_ZERO);
    EXPECT_EQ(bare.text, nullptr);
    EXPECT_FALSE(bare.text_owned);
}

}  // namespace
