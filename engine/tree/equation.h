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
#include "engine/tree/rare_list.h"
#include "engine/tree/translatable.h"

namespace zym {

/// Capacity of a variable's name field, terminating zero included.
inline constexpr int VAR_NAME_SIZE = 12;

/// One entry of an equation's variable table.
struct VarRecord {
    char name[VAR_NAME_SIZE] = {};  ///< at most 11 characters, zero-terminated
    double value = 0.0;

    VarRecord() = default;
    /// A record named by the first 11 characters of `n`.
    explicit VarRecord(const char* n, double v = 0.0);
};

/// An entry of the variable table, held in the table itself: one allocation
/// for an equation's variables, not one for each. It is used as the pointer
/// to its record that each entry once was (`v->value`, `*v`, `v.get()`),
/// and like that pointer it gives the record to change through a const
/// entry: the values of a const equation's variables are what its callers
/// set before they evaluate it. A record's place moves when the table
/// grows: a pointer to it is good until the next variable is appended.
struct VarSlot : VarRecord {
    using VarRecord::VarRecord;
    VarRecord* operator->() const { return record(); }
    VarRecord& operator*() const { return *record(); }
    VarRecord* get() const { return record(); }

private:
    VarRecord* record() const { return const_cast<VarSlot*>(this); }
};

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
    std::vector<VarSlot> variables;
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
    bool radians = true;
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
    /// Appends a record and returns it (good until the next append).
    VarRecord* append_variable(const char* name, double value = 0.0);
    /// The name of variable n (1-based), or "" when there is none.
    const char* variable_name(int n) const;
    /// The value of variable n (1-based), or a quiet NaN when there is none.
    double variable_value(int n) const;
    /// The value the equation holds for a name: its variable's, or the value
    /// kept for a defined name; null when it holds neither.
    const double* value_named(const char* name) const;

    // Evaluation.
    /// The value of the whole tree for the current variable values.
    double evaluate();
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
    bool program_is_current() const;
    std::unique_ptr<Program> program_;
};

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

}  // namespace zym
