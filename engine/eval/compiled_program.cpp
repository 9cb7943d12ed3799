// The compiled form of a tree for evaluate(): built once per tree shape, run
// for every evaluation without allocating. Every instruction computes with
// the same C library call and in the same order as the tree walk; where the
// walk would raise an error, the program hands the evaluation to the walk,
// which raises it at its node.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "engine/eval/compiled_program.h"
#include "engine/eval/column_program.h"
#include "engine/eval/integer_power.h"
#include "engine/eval/node_arithmetic.h"

namespace zym {

namespace {
using Program = Equation::Program;
using Instr = Program::Instr;

/// True when r = a * a is a square that the tree walk reports (an overflow
/// to infinity), or the square of an infinity or a NaN, which the walk
/// computes alike; a square below the smallest double is its nearest double.
/// One comparison tells all of them (equal or unordered).
inline bool square_needs_walk(double r) { return __builtin_expect(!__builtin_islessgreater(r, HUGE_VAL), 0); }

/// True for a divisor the tree walk reports (zero), or a NaN, which the walk
/// computes alike: one comparison tells both.
inline bool divisor_needs_walk(double d) { return __builtin_expect(!__builtin_islessgreater(d, 0.0), 0); }

/// A number or variable leaf whose value can be folded into the instruction
/// of its parent operator.
bool is_foldable_leaf(const EqnNode* n) {
    return n != nullptr && (n->type == NT_NUMBER || n->type == NT_PI || n->type == NT_VARIABLE) && n->left == nullptr;
}

bool takes_folded_right(const EqnNode* n) {
    return n->left != nullptr && (is_arithmetic(n->type) || is_power(n->type)) && is_foldable_leaf(n->right);
}

Program::Op direct_function(int32_t type) {
    switch (type) {
        case NT_SQRT: return Program::SQRT;
        case NT_LN: return Program::LN;
        case NT_LOG: return Program::LOG10;
        case NT_EXP: return Program::EXP;
        case NT_SIN: return Program::SIN;
        case NT_COS: return Program::COS;
        case NT_TAN: return Program::TAN;
        case NT_ARCSIN: return Program::ARCSIN;
        case NT_ARCCOS: return Program::ARCCOS;
        case NT_ARCTAN: return Program::ARCTAN;
        case NT_SINH: return Program::SINH;
        case NT_COSH: return Program::COSH;
        case NT_TANH: return Program::TANH;
        case NT_ABS: return Program::ABS;
        default: return Program::ROUTINE;
    }
}

bool is_direct_function(Program::Op op) { return op >= Program::SQRT && op < Program::OP_COUNT && (op - Program::SQRT) % 2 == 0; }

/// A function of a variable's form whose value is a slot's (its address is
/// still unset while the program is compiled).
bool is_function_of_slot(const Instr& in) {
    return in.op > Program::SQRT && in.op < Program::OP_COUNT && (in.op - Program::SQRT) % 2 == 1 && in.var == nullptr;
}

/// Operations whose library call may leave a report in errno.
bool may_report(Program::Op op) {
    switch (op) {
        case Program::POW: case Program::POW_CONST: case Program::POW_VAR: case Program::INT_POWER:
        case Program::ROUTINE: case Program::COMB: case Program::PERM:
        case Program::BESSJ:
            return true;
        default:
            return op >= Program::SQRT && op != Program::ABS && op != Program::ABS_OF_VAR;
    }
}

Program::Op binary_op(int32_t type, int form) {  // form: 0 stack, 1 constant, 2 variable
    static const Program::Op ops[3][5] = {
        {Program::ADD, Program::SUB, Program::MUL, Program::DIV, Program::POW},
        {Program::ADD_CONST, Program::SUB_CONST, Program::MUL_CONST, Program::DIV_CONST, Program::POW_CONST},
        {Program::ADD_VAR, Program::SUB_VAR, Program::MUL_VAR, Program::DIV_VAR, Program::POW_VAR},
    };
    const int column = is_power(type) ? 4 : type - NT_PLUS;
    return ops[form][column];
}

/// Numbers every subtree so that equal subtrees get equal numbers: the key
/// of a node is its type, its value and the numbers of its operands.
class SubtreeNumbers {
public:
    /// Numbers the tree below root; the numbers are kept in the marks.
    explicit SubtreeNumbers(EqnNode* root, bool enabled) {
        if (!enabled) return;
        for_each_postorder(root, [this](EqnNode* n) {
            Key key{n->type, bits(n->value), n->left != nullptr ? n->left->mark : -1,
                    n->right != nullptr ? n->right->mark : -1};
            const auto [it, inserted] = ids_.emplace(key, static_cast<int32_t>(counts_.size()));
            if (inserted) counts_.push_back(0);
            n->mark = it->second;
            ++counts_[static_cast<size_t>(it->second)];
        });
    }

    /// How often the node's subtree occurs (1 when numbering was not enabled).
    int32_t count(const EqnNode* n) const { return counts_.empty() ? 1 : counts_[static_cast<size_t>(n->mark)]; }
    size_t size() const { return counts_.size(); }

private:
    struct Key {
        int32_t type;
        uint64_t value;
        int32_t left, right;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = k.value * 0x9E3779B97F4A7C15ull;
            h ^= (static_cast<uint64_t>(static_cast<uint32_t>(k.left)) << 32 | static_cast<uint32_t>(k.right)) +
                 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
            h ^= static_cast<uint64_t>(k.type) + (h << 6) + (h >> 2);
            return static_cast<size_t>(h);
        }
    };
    static uint64_t bits(double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    std::unordered_map<Key, int32_t, KeyHash> ids_;
    std::vector<int32_t> counts_;
};

/// A + or * whose left operand is a plain value and whose right is not: the
/// operands are exchanged (exact for IEEE addition and multiplication) so the
/// value folds into the instruction. Only values that cannot fail are moved,
/// so the first error met stays the same.
bool swaps_operands(const EqnNode* n, const Equation& eq) {
    if ((n->type != NT_PLUS && n->type != NT_TIMES) || n->left == nullptr || n->right == nullptr) return false;
    const EqnNode* l = n->left;
    if (!is_foldable_leaf(l) || is_foldable_leaf(n->right)) return false;
    return l->type != NT_VARIABLE || eq.variable_at(l->var_number() - 1) != nullptr;
}

/// A power of a defined variable to a constant exponent that a product
/// chain computes: the variable's number (1-based) and the exponent, or 0s.
struct ChainedPower {
    int32_t var = 0;
    int exponent = 0;
};

ChainedPower chained_power_of(const EqnNode* n, const Equation& eq) {
    if (!is_power(n->type) || n->left == nullptr || n->right == nullptr) return {};
    const EqnNode* base = n->left;
    const EqnNode* e = n->right;
    if (base->type != NT_VARIABLE || base->left != nullptr || e->type != NT_NUMBER || e->left != nullptr ||
        !is_product_exponent(e->value) || eq.variable_at(base->var_number() - 1) == nullptr)
        return {};
    return {base->var_number(), static_cast<int>(e->value)};
}

/// The power chains of a tree: for each variable with a constant power
/// above 2, every constant power of it from 2 on is taken from its chain (a
/// square from the chain is the same product as x * x).
class PowerChains {
public:
    PowerChains(EqnNode* root, const Equation& eq) : masks_(eq.variables.size() + 1, 0) {
        for_each_postorder(root, [this, &eq](EqnNode* n) {
            const ChainedPower c = chained_power_of(n, eq);
            if (c.var != 0) masks_[static_cast<size_t>(c.var)] |= uint64_t(1) << c.exponent;
        });
        int32_t slot = 0;
        first_slot_.assign(masks_.size(), -1);
        for (size_t v = 1; v < masks_.size(); ++v) {
            if ((masks_[v] & ~uint64_t(4)) == 0) {
                masks_[v] = 0;  // squares alone stay single multiplications
                continue;
            }
            first_slot_[v] = slot;
            slot += static_cast<int32_t>(__builtin_popcountll(masks_[v]));
        }
        slots_ = static_cast<size_t>(slot);
    }

    /// The slot that holds the node's value, or -1 when no chain computes it.
    int32_t slot_of(const EqnNode* n, const Equation& eq) const {
        const ChainedPower c = chained_power_of(n, eq);
        if (c.var == 0 || masks_[static_cast<size_t>(c.var)] == 0) return -1;
        const uint64_t mask = masks_[static_cast<size_t>(c.var)];
        const uint64_t below = mask & ((uint64_t(1) << c.exponent) - 1);
        return first_slot_[static_cast<size_t>(c.var)] + static_cast<int32_t>(__builtin_popcountll(below));
    }

    size_t slot_count() const { return slots_; }

    void describe(Program& p, const Equation& eq) const {
        for (size_t v = 1; v < masks_.size(); ++v)
            if (masks_[v] != 0) p.chains.push_back({&eq.variable_at(static_cast<int>(v) - 1)->value, masks_[v], first_slot_[v]});
    }

private:
    std::vector<uint64_t> masks_;  ///< by variable number
    std::vector<int32_t> first_slot_;
    size_t slots_ = 0;
};

/// Emits the instructions of a tree in evaluation order. A subtree that
/// occurs more than once is computed at its first occurrence, kept in a
/// slot and loaded again at the others: the tree is pure, and an error of
/// the repeated subtree would already have been raised at its first place.
/// Each instruction is fused with the ones before it where the pair is one
/// of the common shapes (a variable's square, a scaled term added, a
/// function of a variable).
class Compiler {
public:
    Compiler(Equation& eq, Program& p, bool share_subtrees)
        : eq_(eq), p_(p), numbers_(eq.root, share_subtrees), chains_(eq.root, eq),
          slot_of_(numbers_.size(), -1), kept_(numbers_.size(), 1) {}

    void run() {
        emit_tree();
        // A slot stored and never loaded (a repeated subtree that only ever
        // occurs inside another repeated one) costs a store and blocks a
        // fusion: such subtrees are not kept, and the tree is emitted again.
        std::vector<char> loaded(slot_of_.size(), 0);
        bool unused = false;
        for (const Instr& in : p_.code)
            if (in.op == Program::PUSH_SLOT) loaded_slot(in.type, loaded);
            else if (in.op == Program::ADD_SLOT_SCALED || in.op == Program::SUB_SLOT_SCALED) loaded_slot(in.operand_slot, loaded);
            else if (is_function_of_slot(in)) loaded_slot(in.operand_slot, loaded);
        for (size_t id = 0; id < slot_of_.size(); ++id) {
            if (slot_of_[id] >= 0 && !loaded[id]) {
                kept_[id] = 0;
                unused = true;
            }
        }
        if (!unused) return;
        p_.code.clear();
        std::fill(slot_of_.begin(), slot_of_.end(), -1);
        slot_ids_.clear();
        emit_tree();
    }

    bool usable() const { return usable_; }
    size_t max_depth() const { return max_depth_; }
    size_t slot_count() const { return chains_.slot_count() + slot_ids_.size(); }
    const PowerChains& chains() const { return chains_; }

private:
    Equation& eq_;
    Program& p_;
    SubtreeNumbers numbers_;
    PowerChains chains_;
    std::vector<int32_t> slot_of_;   ///< by subtree number: its slot, or -1
    std::vector<char> kept_;         ///< by subtree number: kept in a slot when repeated
    std::vector<size_t> slot_ids_;   ///< by kept slot: its subtree number
    long depth_ = 0;
    size_t max_depth_ = 1;
    bool usable_ = true;

    void loaded_slot(int32_t slot, std::vector<char>& loaded) const {
        const auto kept = static_cast<size_t>(slot) - chains_.slot_count();
        if (slot >= static_cast<int32_t>(chains_.slot_count())) loaded[slot_ids_[kept]] = 1;
    }

    void emit_tree() {
        depth_ = 0;
        struct Frame {
            const EqnNode* node;
            int state;  // 0: operands not emitted yet, 1: emit the node itself
        };
        std::vector<Frame> stack{{eq_.root, 0}};
        while (!stack.empty()) {
            Frame& f = stack.back();
            const EqnNode* n = f.node;
            if (f.state == 1) {
                stack.pop_back();
                emit_node(n);
                continue;
            }
            int32_t slot = slot_of_.empty() ? -1 : slot_of_[static_cast<size_t>(n->mark)];
            if (slot < 0) slot = chains_.slot_of(n, eq_);
            if (slot >= 0) {
                Instr in{};
                in.op = Program::PUSH_SLOT;
                in.type = slot;
                push(in, +1);
                stack.pop_back();
                continue;
            }
            f.state = 1;
            // Pushed in reverse, so the first operand to evaluate is on top.
            const bool swap = swaps_operands(n, eq_);
            const EqnNode* first = swap ? n->right : n->left;
            const EqnNode* second = swap ? n->left : n->right;
            if (n->left == nullptr) continue;  // a leaf; a lone right operand is never evaluated
            if (second != nullptr && !folds_into_parent(second)) stack.push_back({second, 0});
            if (!folds_into_parent(first)) stack.push_back({first, 0});
        }
    }

    /// The leaf whose value goes into its parent's instruction.
    bool folds_into_parent(const EqnNode* n) const {
        const EqnNode* p = n->parent;
        if (p == nullptr) return false;
        if (swaps_operands(p, eq_)) return n == p->left;
        return n == p->right && takes_folded_right(p);
    }

    void emit_node(const EqnNode* n) {
        if (!has_regular_shape(n)) usable_ = false;
        Instr in{};
        in.type = n->type;
        if (is_leaf_type(n->type)) {
            leaf(n, in, Program::PUSH_CONST, Program::PUSH_VAR);
            push(in, +1);
        } else if (is_arithmetic(n->type) || is_power(n->type)) {
            const EqnNode* folded = swaps_operands(n, eq_) ? n->left : (takes_folded_right(n) ? n->right : nullptr);
            if (folded != nullptr) {
                const int form = folded->type == NT_VARIABLE ? 2 : 1;
                leaf(folded, in, binary_op(n->type, form), binary_op(n->type, 2));
                if (is_square(n)) in.op = Program::SQUARE;
                else if (in.op == Program::POW_CONST && folded->type == NT_NUMBER && is_product_exponent(in.value))
                    in.op = Program::INT_POWER;
                push(in, 0);
            } else {
                in.op = binary_op(n->type, 0);
                push(in, -1);
            }
        } else if (n->type == NT_COMB || n->type == NT_PERM || n->type == NT_BESSJ) {
            in.op = n->type == NT_COMB ? Program::COMB : n->type == NT_PERM ? Program::PERM : Program::BESSJ;
            push(in, -1);
        } else if (n->routine() != nullptr) {
            // In degree mode the angle functions are their degree routines,
            // as the tree walk calls them.
            const Routine in_degrees = eq_.radians ? nullptr : degree_routine(n->type);
            in.op = in_degrees != nullptr ? Program::ROUTINE : direct_function(n->type);
            in.routine = in_degrees != nullptr ? in_degrees : n->routine();
            push(in, 0);
        } else {
            in.op = Program::SLOW_PATH;
            usable_ = false;
            push(in, 0);
        }
        keep_if_repeated(n);
    }

    void keep_if_repeated(const EqnNode* n) {
        if (n->left == nullptr || numbers_.count(n) < 2 || !kept_[static_cast<size_t>(n->mark)]) return;
        const auto slot = static_cast<int32_t>(chains_.slot_count() + slot_ids_.size());
        slot_ids_.push_back(static_cast<size_t>(n->mark));
        slot_of_[static_cast<size_t>(n->mark)] = slot;
        Instr in{};
        in.op = Program::STORE_SLOT;
        in.type = slot;
        push(in, 0);
    }

    /// A leaf's value: a constant, or the address of the variable's value.
    void leaf(const EqnNode* n, Instr& in, Program::Op constant_op, Program::Op variable_op) {
        if (n->type == NT_VARIABLE) {
            const VarRecord* v = eq_.variable_at(n->var_number() - 1);
            if (v == nullptr) {
                in.op = Program::SLOW_PATH;  // the walk raises ErrorCode 7 here
                return;
            }
            in.op = variable_op;
            in.var = &v->value;
            return;
        }
        in.op = constant_op;
        in.value = n->type == NT_PI ? PI_VALUE : n->value;
    }

    void push(const Instr& in, int stack_change) {
        depth_ += stack_change;
        if (depth_ > static_cast<long>(max_depth_)) max_depth_ = static_cast<size_t>(depth_);
        if (may_report(in.op)) p_.calls_library = true;
        p_.code.push_back(in);
        fuse();
    }

    /// Joins the last instruction with the ones before it where they form one
    /// of the fused shapes; the operations and their order stay the same.
    void fuse() {
        auto& code = p_.code;
        const size_t size = code.size();
        if (size < 2) return;
        Instr& last = code[size - 1];
        Instr& before = code[size - 2];
        if (last.op == Program::SQUARE && before.op == Program::PUSH_VAR) {
            before.op = Program::PUSH_VAR_SQUARE;
            before.type = last.type;
            code.pop_back();
        } else if (last.op == Program::MUL_VAR && before.op == Program::PUSH_CONST) {
            // c * v is v * c: the product is the same either way.
            const double c = before.value;
            before.op = Program::PUSH_VAR;
            before.var = last.var;
            last.op = Program::MUL_CONST;
            last.value = c;
        } else if ((last.op == Program::ADD || last.op == Program::SUB) && before.op == Program::MUL_CONST) {
            before.op = last.op == Program::ADD ? Program::ADD_SCALED : Program::SUB_SCALED;
            before.type = last.type;
            code.pop_back();
            fuse_scaled_operand();
        } else if (is_direct_function(last.op) && (before.op == Program::PUSH_VAR || before.op == Program::PUSH_SLOT)) {
            // The form of a variable serves a slot too: it reads a value at
            // an address. A slot's number waits in the operand until the
            // slots have their addresses.
            if (before.op == Program::PUSH_SLOT) before.operand_slot = before.type;
            before.op = static_cast<Program::Op>(last.op + 1);
            before.type = last.type;
            code.pop_back();
        }
    }

    /// A scaled term whose value is a variable or a slot takes it directly.
    void fuse_scaled_operand() {
        auto& code = p_.code;
        const size_t size = code.size();
        if (size < 2) return;
        Instr& scaled = code[size - 1];
        Instr& operand = code[size - 2];
        const bool add = scaled.op == Program::ADD_SCALED;
        if (operand.op == Program::PUSH_VAR) {
            operand.operand_var = operand.var;
            operand.op = add ? Program::ADD_VAR_SCALED : Program::SUB_VAR_SCALED;
        } else if (operand.op == Program::PUSH_SLOT) {
            operand.operand_slot = operand.type;
            operand.op = add ? Program::ADD_SLOT_SCALED : Program::SUB_SLOT_SCALED;
        } else {
            return;
        }
        operand.value = scaled.value;
        operand.type = scaled.type;
        code.pop_back();
    }

    /// The operand count the instruction of the node's kind expects.
    static bool has_regular_shape(const EqnNode* n) {
        const bool two = n->left != nullptr && n->right != nullptr;
        const bool one = n->left != nullptr && n->right == nullptr;
        const bool none = n->left == nullptr && n->right == nullptr;
        if (is_infix(n->type) || n->type == NT_BESSJ) return two;
        if (is_leaf_type(n->type)) return none;
        if (n->routine() != nullptr) return one;
        return false;
    }
};

/// A run of two or more scaled slots added or subtracted one after the
/// other (the terms of a polynomial) becomes one instruction that adds them
/// in a loop: its count is in the first, and each of the run's entries
/// keeps its slot and its factor, negated for a subtraction (a - s * c is
/// a + s * (-c) exactly, signed zeros included).
void join_scaled_slot_runs(std::vector<Instr>& code) {
    auto is_scaled_slot = [](const Instr& in) {
        return in.op == Program::ADD_SLOT_SCALED || in.op == Program::SUB_SLOT_SCALED;
    };
    for (size_t i = 0; i < code.size();) {
        size_t end = i;
        while (end < code.size() && is_scaled_slot(code[end])) ++end;
        if (end - i >= 2) {
            for (size_t k = i; k < end; ++k)
                if (code[k].op == Program::SUB_SLOT_SCALED) code[k].value = -code[k].value;
            code[i].op = Program::SUM_OF_SCALED_SLOTS;
            code[i].type = static_cast<int32_t>(end - i);
        }
        i = end > i ? end : i + 1;
    }
}

}  // namespace

/// Trees larger than this are compiled without looking for repeated
/// subtrees: numbering them costs more than it saves, since such trees (a
/// sum of a million terms, a raw derivative) are rarely evaluated often.
constexpr size_t SHARING_NODE_LIMIT = 100000;

void CompiledProgram::compile(Equation& eq) {
    // An equation kept as its text alone has no tree to evaluate: every
    // evaluation compiles first, so this one check refuses them all.
    if (eq.not_read) throw *eq.not_read;
    auto program = std::make_unique<Program>();
    size_t nodes = 0;
    for_each_postorder(eq.root, [&nodes](EqnNode*) { ++nodes; });
    program->code.reserve(nodes + 1);
    const bool share = nodes <= SHARING_NODE_LIMIT;
    {
        Compiler compiler(eq, *program, share);
        compiler.run();
        join_scaled_slot_runs(program->code);
        program->usable = compiler.usable();
        program->stack.resize(Program::HEADER_WORDS + compiler.max_depth() + 2);
        program->slots.resize(compiler.slot_count());
        compiler.chains().describe(*program, eq);
    }
    if (share) eq.mark_subtree(0);  // the subtree numbers were kept in the marks
    finish(*program);
    program->write_header();
    eq.program_ = std::move(program);
    eq.runner_ = eq.program_->runner;
    eq.stack_ = eq.program_->stack_base();
}

namespace {
/// Where a run loop does each operation: `next` when the instruction
/// follows another, `first` when it starts the program (a value pushed
/// then would be the empty top, so the operations that push start after
/// their push).
struct OpCode {
    const void* next[Program::OP_COUNT];
    const void* first[Program::OP_COUNT];
    /// The last instruction before END, where its operation has a form
    /// that finishes the run itself (one jump fewer); else as `next`.
    const void* last[Program::OP_COUNT];
    const void* block_end;  ///< the END of a point of a block
};

/// errno's address for this thread, asked of the C library once a thread:
/// one read of thread-local storage instead of a call every evaluation.
constinit thread_local int* errno_of_thread = nullptr;
inline int* errno_address() {
    int* e = errno_of_thread;
    if (__builtin_expect(e == nullptr, 0)) e = errno_of_thread = &errno;
    return e;
}

/// A run loop called with null hands out its table in the bits of its result.
double table_as_result(const OpCode& table) { return std::bit_cast<double>(&table); }
}  // namespace

namespace {
/// The header of the equation that asks a run loop for its table: no tree
/// count ever matches it, so the loop takes its path for a program that is
/// not current, and there it hands out its table instead of building one.
double hand_out_header[Program::HEADER_WORDS] = {std::bit_cast<double>(~uint64_t{0}), 0.0};
double* const hand_out_base = hand_out_header + Program::HEADER_WORDS;
}  // namespace

const void* CompiledProgram::code_of_ops(Program::Runner runner) {
    static Equation request;
    static const bool pointed = (request.stack_ = hand_out_base, true);
    (void)pointed;
    return std::bit_cast<const void*>(runner(&request));
}

/// Chooses the run loop, and points every instruction at its code and at
/// the slots it reads and writes (the slots stay where they are from now on).
void CompiledProgram::finish(Program& p) {
    if (!p.usable) {
        // A node of unusual shape: the tree walk serves every evaluation.
        p.code.clear();
        p.chains.clear();
        p.runner = walk;
        return;
    }
    Instr end{};
    end.op = Program::END;
    p.code.push_back(end);
    p.code.shrink_to_fit();
    const Program::Runner loop = p.calls_library ? run : run_arithmetic;
    p.runner = p.chains.empty() ? loop : run_chains_first;
    const auto& ops = *static_cast<const OpCode*>(code_of_ops(loop));
    if (p.chains.empty()) p.block_end = ops.block_end;
    double* const slots = p.slots.data();
    for (Instr& in : p.code) {
        in.code = ops.next[in.op];
        switch (in.op) {
            case Program::PUSH_SLOT: in.var = slots + in.type; break;
            case Program::STORE_SLOT: in.slot = slots + in.type; break;
            // A run of scaled slots keeps its entries' ops after the first
            // (which became SUM_OF_SCALED_SLOTS): each entry reads its slot
            // through its operand.
            case Program::SUM_OF_SCALED_SLOTS:
            case Program::ADD_SLOT_SCALED:
            case Program::SUB_SLOT_SCALED: in.operand_var = slots + in.operand_slot; break;
            default:
                if (is_function_of_slot(in)) in.var = slots + in.operand_slot;
                break;
        }
    }
    p.code.front().code = ops.first[p.code.front().op];
    // The instruction before END finishes the run itself where it can (not
    // the first one, which starts the run through its own entry).
    if (p.code.size() >= 3) {
        const size_t k = p.code.size() - 2;
        Instr& last = p.code[k];
        if (ops.last[last.op] != ops.next[last.op]) {
            p.fused_last = k;
            p.fused_last_next = last.code;
            last.code = ops.last[last.op];
        }
    }
    p.columns = runs_in_columns(p);
}

namespace {
/// Runs a program's loop in block mode for the life of the object: its END
/// goes on to the next point, and a point that needs the walk ends the run.
class BlockMode {
public:
    BlockMode(Program& p, Program::PointBlock& block)
        : p_(p), end_(p.code.back()), single_end_(end_.code),
          fused_(p.fused_last != 0 ? &p.code[p.fused_last] : nullptr),
          fused_code_(fused_ != nullptr ? fused_->code : nullptr) {
        end_.code = p.block_end;
        // The last instruction goes on to END, which goes on to the next point.
        if (fused_ != nullptr) fused_->code = p.fused_last_next;
        p_.block = &block;
    }
    ~BlockMode() {
        end_.code = single_end_;
        if (fused_ != nullptr) fused_->code = fused_code_;
        p_.block = nullptr;
    }
    BlockMode(const BlockMode&) = delete;
    BlockMode& operator=(const BlockMode&) = delete;

private:
    Program& p_;
    Instr& end_;
    const void* const single_end_;
    Instr* const fused_;
    const void* const fused_code_;
};
}  // namespace

/// Fewer points than this are run one by one: a column run costs more
/// than it saves on them.
constexpr size_t MIN_COLUMN_POINTS = 16;

size_t CompiledProgram::run_points(Equation& eq, VarRecord& x, const double* points, double* values, size_t count) {
    // Built now if a change came since, so the block runs with no rebuild
    // under it.
    eq.prepare_evaluation();
    Program& p = *eq.program_;
    if (count == 0) return 0;
    x.value = points[0];
    size_t done = 0;
    while (done < count) {
        size_t n = std::min(count - done, COLUMN_BLOCK);
        if (p.columns && p.column_pause == 0 && n >= MIN_COLUMN_POINTS) {
            if (run_in_columns(p, &x.value, points + done, values + done, n)) {
                done += n;
                p.column_points += n;
                x.value = points[done - 1];
                continue;
            }
            p.column_pause = n;
        }
        if (p.column_pause > 0) n = std::min(n, p.column_pause);
        const size_t k = run_one_by_one(eq, x, points + done, values + done, n);
        p.column_pause -= std::min(p.column_pause, k);
        done += k;
        if (k < n) {
            // The caller evaluates the point x is at, which the pause counts too.
            if (p.column_pause > 0) --p.column_pause;
            return done;
        }
    }
    return done;
}

size_t CompiledProgram::run_one_by_one(Equation& eq, VarRecord& x, const double* points, double* values,
                                       size_t count) {
    Program& p = *eq.program_;
    x.value = points[0];
    if (p.block_end == nullptr) return 0;
    Program::PointBlock block{&x.value, points, values, count, 0};
    const BlockMode mode(p, block);
    p.runner(&eq);
    return block.done;
}

double CompiledProgram::walk(Equation* eq) {
    if (!Program::is_current(eq->stack_)) return Equation::first_evaluation(eq);
    return eq->evaluate_node(eq->root);
}

double CompiledProgram::run_chains_first(Equation* eq) {
    if (!Program::is_current(eq->stack_)) return Equation::first_evaluation(eq);
    Program& p = *eq->program_;
    for (const Program::PowerChain& c : p.chains)
        if (!power_chain(*c.base, c.exponents, p.slots.data() + c.first_slot)) return walk(eq);
    return p.calls_library ? run(eq) : run_arithmetic(eq);
}

// Direct-threaded: each instruction holds the address of its code, so each
// one jumps straight to the next one's, and the top of the value stack lives
// in a register (acc). The two loops share the arithmetic operations below;
// `walk` names the loop's label that hands the evaluation to the tree walk.
#define NEXT goto*(++in)->code

// The top value before the first instruction is never read (the first one
// pushes nothing below it): the empty asm says it is set, so the compiler
// neither zeroes it nor warns.
#if defined(__x86_64__)
#define ZYM_SET_BY_FIRST_INSTRUCTION(acc) asm("" : "=x"(acc))
#else
#define ZYM_SET_BY_FIRST_INSTRUCTION(acc) (acc) = 0.0
#endif

#define ZYM_ARITHMETIC_OPERATIONS(walk)                                                  \
    op_PUSH_CONST: *sp++ = acc; first_PUSH_CONST: acc = in->value; NEXT;                 \
    op_PUSH_SLOT:                                                                        \
    op_PUSH_VAR: *sp++ = acc; first_PUSH_VAR: acc = *in->var; NEXT;                      \
    op_PUSH_VAR_SQUARE: *sp++ = acc; first_PUSH_VAR_SQUARE: {                            \
        const double a = *in->var;                                                       \
        acc = a * a;                                                                     \
        if (square_needs_walk(acc)) goto walk;                                           \
        NEXT;                                                                            \
    }                                                                                    \
    op_ADD: acc = *--sp + acc; NEXT;                                                     \
    op_SUB: acc = *--sp - acc; NEXT;                                                     \
    op_MUL: acc = *--sp * acc; NEXT;                                                     \
    op_DIV: --sp; if (divisor_needs_walk(acc)) goto walk; acc = *sp / acc; NEXT;         \
    op_ADD_CONST: acc += in->value; NEXT;                                                \
    op_SUB_CONST: acc -= in->value; NEXT;                                                \
    op_MUL_CONST: acc *= in->value; NEXT;                                                \
    op_DIV_CONST: if (divisor_needs_walk(in->value)) goto walk; acc /= in->value; NEXT;  \
    op_ADD_VAR: acc += *in->var; NEXT;                                                   \
    op_SUB_VAR: acc -= *in->var; NEXT;                                                   \
    op_MUL_VAR: acc *= *in->var; NEXT;                                                   \
    op_DIV_VAR: if (divisor_needs_walk(*in->var)) goto walk; acc /= *in->var; NEXT;      \
    op_SQUARE: {                                                                         \
        const double a = acc;                                                            \
        acc = a * a;                                                                     \
        if (square_needs_walk(acc)) goto walk;                                           \
        NEXT;                                                                            \
    }                                                                                    \
    op_ADD_SCALED: acc = *--sp + acc * in->value; NEXT;                                  \
    op_SUB_SCALED: acc = *--sp - acc * in->value; NEXT;                                  \
    op_ADD_SLOT_SCALED:                                                                  \
    op_ADD_VAR_SCALED: acc += *in->operand_var * in->value; NEXT;                        \
    op_SUB_SLOT_SCALED:                                                                  \
    op_SUB_VAR_SCALED: acc -= *in->operand_var * in->value; NEXT;                        \
    op_SUM_OF_SCALED_SLOTS: {                                                            \
        const Instr* const last = in + in->type - 1;                                     \
        for (; in < last; ++in) acc += *in->operand_var * in->value;                     \
        acc += *in->operand_var * in->value;                                             \
        NEXT;                                                                            \
    }                                                                                    \
    op_STORE_SLOT: *in->slot = acc; NEXT;

// The forms of the last instruction that finish the run: `finish` returns
// the value, in the loop that calls the library after looking at errno.
#define ZYM_FINISHING_OPERATIONS(finish)                                     \
    last_ADD_CONST: acc += in->value; finish;                                \
    last_SUB_CONST: acc -= in->value; finish;                                \
    last_MUL_CONST: acc *= in->value; finish;                                \
    last_ADD_VAR: acc += *in->var; finish;                                   \
    last_SUB_VAR: acc -= *in->var; finish;                                   \
    last_MUL_VAR: acc *= *in->var; finish;                                   \
    last_ADD: acc = *--sp + acc; finish;                                     \
    last_SUB: acc = *--sp - acc; finish;                                     \
    last_MUL: acc = *--sp * acc; finish;                                     \
    last_ADD_SCALED: acc = *--sp + acc * in->value; finish;                  \
    last_SUB_SCALED: acc = *--sp - acc * in->value; finish;                  \
    last_ADD_VAR_SCALED: acc += *in->operand_var * in->value; finish;        \
    last_SUB_VAR_SCALED: acc -= *in->operand_var * in->value; finish;

// The END of a point of a block: the value is written, and the program
// starts again for the next point. The fence makes the compiler read the
// program's start here rather than keep it in registers through the whole
// run, which would cost every single evaluation saved registers.
#define ZYM_NEXT_POINT_OF_BLOCK(eq)                              \
    {                                                            \
        Program::PointBlock& b = *eq->program_->block;           \
        b.values[b.done] = acc;                                  \
        if (++b.done == b.count) return 0.0;                     \
        *b.x = b.points[b.done];                                 \
        std::atomic_signal_fence(std::memory_order_seq_cst);     \
        in = eq->program_->code.data();                          \
        sp = eq->stack_;                                         \
        goto* in->code;                                          \
    }

// A loop's table, filled once, in place (a copy on the stack would give
// every evaluation a frame), and handed out.
#define ZYM_HAND_OUT_TABLE(more_first_entries)                                          \
    {                                                                                   \
        static OpCode table;                                                            \
        static const bool filled = ({                                                   \
            OpCode& t = table;                                                          \
            std::copy(std::begin(ops), std::end(ops), t.next);                          \
            std::copy(std::begin(ops), std::end(ops), t.first);                         \
            std::copy(std::begin(ops), std::end(ops), t.last);                          \
            t.last[Program::ADD_CONST] = &&last_ADD_CONST;                              \
            t.last[Program::SUB_CONST] = &&last_SUB_CONST;                              \
            t.last[Program::MUL_CONST] = &&last_MUL_CONST;                              \
            t.last[Program::ADD_VAR] = &&last_ADD_VAR;                                  \
            t.last[Program::SUB_VAR] = &&last_SUB_VAR;                                  \
            t.last[Program::MUL_VAR] = &&last_MUL_VAR;                                  \
            t.last[Program::ADD] = &&last_ADD;                                          \
            t.last[Program::SUB] = &&last_SUB;                                          \
            t.last[Program::MUL] = &&last_MUL;                                          \
            t.last[Program::ADD_SCALED] = &&last_ADD_SCALED;                            \
            t.last[Program::SUB_SCALED] = &&last_SUB_SCALED;                            \
            t.last[Program::ADD_VAR_SCALED] = &&last_ADD_VAR_SCALED;                    \
            t.last[Program::ADD_SLOT_SCALED] = &&last_ADD_VAR_SCALED;                   \
            t.last[Program::SUB_VAR_SCALED] = &&last_SUB_VAR_SCALED;                    \
            t.last[Program::SUB_SLOT_SCALED] = &&last_SUB_VAR_SCALED;                   \
            t.first[Program::PUSH_CONST] = &&first_PUSH_CONST;                          \
            t.first[Program::PUSH_VAR] = t.first[Program::PUSH_SLOT] = &&first_PUSH_VAR; \
            t.first[Program::PUSH_VAR_SQUARE] = &&first_PUSH_VAR_SQUARE;                \
            more_first_entries                                                          \
            t.block_end = &&block_END;                                                  \
            true;                                                                       \
        });                                                                             \
        (void)filled;                                                                   \
        return table_as_result(table);                                                  \
    }

double CompiledProgram::run_arithmetic(Equation* eq) {
    static const void* const ops[] = {
#define ZYM_LABEL(name) &&op_##name,
        ZYM_PROGRAM_OPS(ZYM_LABEL)
#undef ZYM_LABEL
#define ZYM_FUNCTION_LABELS(name) &&walk_tree, &&walk_tree,
        ZYM_LIBRARY_FUNCTIONS(ZYM_FUNCTION_LABELS)
#undef ZYM_FUNCTION_LABELS
        &&op_ABS, &&op_ABS_OF_VAR,
    };
    static_assert(sizeof ops / sizeof *ops == Program::OP_COUNT, "one label an operation");
    double* sp = eq->stack_;
    if (__builtin_expect(!Program::is_current(sp), 0)) {
        if (sp == hand_out_base) ZYM_HAND_OUT_TABLE(t.first[Program::ABS_OF_VAR] = &&first_ABS_OF_VAR;)
        return Equation::first_evaluation(eq);
    }
    const Instr* in = Program::first_instruction(sp);
    double acc;
    ZYM_SET_BY_FIRST_INSTRUCTION(acc);
    goto* in->code;
    ZYM_ARITHMETIC_OPERATIONS(walk_tree)
    ZYM_FINISHING_OPERATIONS(return acc)
op_ABS: acc = std::fabs(acc); NEXT;
op_ABS_OF_VAR: *sp++ = acc; first_ABS_OF_VAR: acc = std::fabs(*in->var); NEXT;
op_END: return acc;
block_END: ZYM_NEXT_POINT_OF_BLOCK(eq)
op_SLOW_PATH:
op_POW: op_POW_CONST: op_POW_VAR: op_INT_POWER: op_ROUTINE: op_COMB: op_PERM: op_BESSJ:
walk_tree:
    if (eq->program_->block != nullptr) return 0.0;  // run_points walks this point
    return walk(eq);
}

// Nothing is checked per instruction that can be left to the end: errno is
// looked at once, after the last instruction, and any report, like a
// division by zero or an overflowing square met on the way, hands the
// evaluation to the tree walk, which computes the same values and raises the
// first error at its node.
double CompiledProgram::run(Equation* eq) {
    static const void* const ops[] = {
#define ZYM_LABEL(name) &&op_##name,
        ZYM_PROGRAM_OPS(ZYM_LABEL)
#undef ZYM_LABEL
#define ZYM_FUNCTION_LABELS(name) &&op_##name, &&op_##name##_OF_VAR,
        ZYM_DIRECT_FUNCTIONS(ZYM_FUNCTION_LABELS)
#undef ZYM_FUNCTION_LABELS
    };
    static_assert(sizeof ops / sizeof *ops == Program::OP_COUNT, "one label an operation");
    double* sp = eq->stack_;  // the values below the top
    if (__builtin_expect(!Program::is_current(sp), 0)) {
#define ZYM_FIRST_OF_VAR(name) t.first[Program::name##_OF_VAR] = &&first_##name##_OF_VAR;
        if (sp == hand_out_base) ZYM_HAND_OUT_TABLE(ZYM_DIRECT_FUNCTIONS(ZYM_FIRST_OF_VAR))
#undef ZYM_FIRST_OF_VAR
        return Equation::first_evaluation(eq);
    }
    const Instr* in = Program::first_instruction(sp);
    // The equation and errno's address are needed only at the end and on
    // the slow path: kept in the frame, not in saved registers, which every
    // evaluation would pay to save and restore.
    Equation* volatile equation = eq;
    int* const errno_here = errno_address();
    *errno_here = 0;  // through the plain pointer: no reload of the kept one
    int* volatile error_indicator = errno_here;
    double acc;
    ZYM_SET_BY_FIRST_INSTRUCTION(acc);
    goto* in->code;
    ZYM_ARITHMETIC_OPERATIONS(slow_path)
    ZYM_FINISHING_OPERATIONS(if (__builtin_expect(*error_indicator != 0, 0)) goto slow_path; return acc)
op_SLOW_PATH: goto slow_path;
op_POW: --sp; acc = std::pow(*sp, acc); NEXT;
op_POW_CONST: acc = std::pow(acc, in->value); NEXT;
op_POW_VAR: acc = std::pow(acc, *in->var); NEXT;
op_INT_POWER: acc = integer_power(acc, static_cast<int>(in->value)); NEXT;
// The angle functions here are those of radian mode: a program built for
// degrees calls the degree routines through ROUTINE.
#define ZYM_FUNCTION(name, expression)                      \
    op_##name : {                                           \
        const double a = acc;                               \
        acc = expression;                                   \
        NEXT;                                               \
    }                                                       \
    op_##name##_OF_VAR : *sp++ = acc;                       \
    first_##name##_OF_VAR : {                               \
        const double a = *in->var;                          \
        acc = expression;                                   \
        NEXT;                                               \
    }
    ZYM_FUNCTION(SQRT, std::sqrt(a))
    ZYM_FUNCTION(LN, std::log(a))
    ZYM_FUNCTION(LOG10, std::log10(a))
    ZYM_FUNCTION(EXP, std::exp(a))
    ZYM_FUNCTION(SIN, std::sin(a))
    ZYM_FUNCTION(COS, std::cos(a))
    ZYM_FUNCTION(TAN, std::tan(a))
    ZYM_FUNCTION(ARCSIN, std::asin(a))
    ZYM_FUNCTION(ARCCOS, std::acos(a))
    ZYM_FUNCTION(ARCTAN, std::atan(a))
    ZYM_FUNCTION(SINH, std::sinh(a))
    ZYM_FUNCTION(COSH, std::cosh(a))
    ZYM_FUNCTION(TANH, std::tanh(a))
    ZYM_FUNCTION(ABS, std::fabs(a))
#undef ZYM_FUNCTION
op_ROUTINE: acc = in->routine(acc); NEXT;
op_COMB: --sp; acc = sf_combinations(*sp, acc); NEXT;
op_PERM: --sp; acc = sf_factorial_ratio(*sp, acc); NEXT;
op_BESSJ: --sp; acc = sf_bessj(bessel_order(*sp), acc); NEXT;
op_END:
    if (__builtin_expect(*error_indicator != 0, 0)) goto slow_path;
    return acc;
block_END:
    // errno is still 0 from the points before: it is looked at, not reset.
    if (__builtin_expect(*error_indicator != 0, 0)) goto slow_path;
    ZYM_NEXT_POINT_OF_BLOCK(equation)
slow_path:
    if (equation->program_->block != nullptr) return 0.0;  // run_points walks this point
    return walk(equation);
}
#undef ZYM_HAND_OUT_TABLE
#undef ZYM_NEXT_POINT_OF_BLOCK
#undef ZYM_ARITHMETIC_OPERATIONS
#undef ZYM_FINISHING_OPERATIONS
#undef NEXT
#undef ZYM_SET_BY_FIRST_INSTRUCTION

}  // namespace zym
