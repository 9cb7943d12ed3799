#pragma once
// One equation: its expression tree, its own variable table and its
// canonical text, with the operations that evaluate it. The calculus that
// derives from it takes it as an argument (derivative.h, power_series.h,
// integrate.h, find_root.h, ode.h).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/tree/eqn_tree.h"
#include "engine/tree/error.h"
#include "engine/tree/radians_flag.h"
#include "engine/tree/rare_list.h"
#include "engine/tree/translatable.h"
#include "engine/tree/variable_table.h"

namespace zym {

/// The detail text of ErrorCode 5 for a power series about an infinite or
/// undefined point.
inline constexpr const char* SERIES_POINT_TEXT = ENGINE_TEXT("engine", "expansion point");

/// The detail texts of ErrorCode 6 for an integration or ODE whose range is
/// too wide for a double (its width overflows), or whose result does.
inline constexpr const char* RANGE_TOO_WIDE_TEXT = ENGINE_TEXT("engine", "range too wide");
inline constexpr const char* RESULT_TOO_LARGE_TEXT = ENGINE_TEXT("engine", "result too large");

/// The value of the "pi " node.
inline constexpr double PI_VALUE = 3.141592653589793;

class Equation : public EqnTree {
public:
    Equation();
    ~Equation();

    /// The variables in order of first appearance; number n is entry n-1.
    /// Adding or removing one records a tree change.
    VariableTable variables;
    std::string text;  ///< canonical text; "" when constructed
    /// Which variables `text` names, in the order it first names them: the
    /// order a parse of the text would create them. Recorded by the parser
    /// whenever it sets the text.
    enum class TextVariables : uint8_t {
        unknown,  ///< never recorded: the text must be parsed to know
        all,      ///< every one of `variables`, in their order
        listed,   ///< those in text_variables (0-based positions in `variables`)
    };
    TextVariables text_variables_form = TextVariables::unknown;
    /// The angle unit; a change records a tree change.
    RadiansFlag radians{true};
    RareList<int32_t> text_variables;
    /// The names the text uses that the list defines (the functions it
    /// calls, the constants it takes and, for a definition, the name it
    /// defines), each with the value it would have as a variable: kept but
    /// unused, so that it comes back when the definition goes.
    RareList<VarRecord> defined_names;
    /// The name this equation defines, or "" when it is no definition. A
    /// definition's tree is its body, and its variables are its parameters.
    RareText defines;
    /// Why the text does not read into an equation, for one kept as its
    /// stored text and variable values alone (a document's record whose text
    /// fails to parse); null for every equation with a tree. Such an
    /// equation's tree is empty and nothing evaluates it.
    std::unique_ptr<error_struct> not_read;

    // Variable list access.
    int variable_count() const { return static_cast<int>(variables.size()); }
    /// The record at a 0-based position, or null past the end.
    VarRecord* variable_at(int index) const;
    /// Appends a record and returns it.
    VarRecord* append_variable(const char* name, double value = 0.0);
    /// The name of variable n (1-based), or "" when there is none.
    const char* variable_name(int n) const;
    /// The value of variable n (1-based), or a quiet NaN when there is none.
    double variable_value(int n) const;
    /// The value the equation holds for a name: its variable's, or the value
    /// kept for a defined name; null when it holds neither.
    const double* value_named(const char* name) const;

    // Evaluation.
    /// The value of the whole tree for the current variable values. The run
    /// loop called first checks that the compiled form is that of the tree,
    /// its variables and its angle unit, and builds it again when not.
    double evaluate() { return runner_(this); }
    /// Builds the compiled form of the tree now, so that the evaluations
    /// that follow allocate nothing (evaluate() also builds it when needed).
    void prepare_evaluation();
    /// The value of the subtree below node, a node of this equation.
    double evaluate_node(const EqnNode* node);
    /// Instructions one evaluation runs (nodes when the tree is walked): the
    /// size that the work estimates of the numerical methods count.
    std::size_t evaluation_size();
    /// Writes the indented tree listing to the dump stream. Its size is
    /// bounded: see DUMP_INDENT_LEVELS and DUMP_MAX_LINES.
    void dump();

    /// The compiled form of the tree that evaluate() runs (engine-internal).
    struct Program;

private:
    friend class CompiledProgram;
    friend class PreparedEvaluation;
    using Runner = double (*)(Equation*);
    /// Builds the compiled form, then evaluates: the runner of an equation
    /// that has none yet.
    static double first_evaluation(Equation* eq);
    bool program_is_current() const;
    std::unique_ptr<Program> program_;
    /// The compiled form's run loop, and the value stack it runs on, after
    /// the words it reads first (what it was built from, its first
    /// instruction): kept here so that an evaluation reaches them directly.
    Runner runner_ = first_evaluation;
    double* stack_ = nullptr;
};

/// Gives `to` the values that `from` holds for the same names, as variables
/// or kept for defined names.
void copy_values_by_name(const Equation& from, Equation& to);

/// Deepest level of the listing that is shown by indentation alone; a
/// deeper node is indented as this level and its line starts with its level
/// in brackets ("[57]"), so no line of the listing is longer than about
/// 2 * DUMP_INDENT_LEVELS + 40 characters.
inline constexpr int DUMP_INDENT_LEVELS = 40;
/// Most nodes listed one a line; the listing of a larger tree ends with one
/// line that says how many nodes were left out.
inline constexpr int DUMP_MAX_LINES = 2000;

/// Where dump() writes its listings: standard output unless a test or a
/// benchmark redirects it. Null silences the listing.
void set_dump_stream(std::FILE* stream);
std::FILE* dump_stream();

/// Turns the tree listing off for its lifetime, for parses the engine makes
/// of its own texts: those are no parse of the user's.
class QuietListing {
public:
    QuietListing() : saved_(dump_stream()) { set_dump_stream(nullptr); }
    ~QuietListing() { set_dump_stream(saved_); }
    QuietListing(const QuietListing&) = delete;
    QuietListing& operator=(const QuietListing&) = delete;

private:
    std::FILE* saved_;
};

}  // namespace zym
