// The compiled form of a tree for evaluate(): built once per tree shape, run
// for every evaluation without allocating. Every instruction computes with
// the same C library call as the tree walk and raises the same error at the
// same node.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/compiled_program.h"
#include "engine/node_arithmetic.h"

namespace {
using Program = Equation::Program;
using Instr = Program::Instr;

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
        case NT_SEC: case NT_COSEC: case NT_COT: return Program::TRIG_ROUTINE;
        default: return Program::ROUTINE;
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

/// Emits the instructions of a tree in evaluation order. A subtree that
/// occurs more than once is computed at its first occurrence, kept in a
/// slot and loaded again at the others: the tree is pure, and an error of
/// the repeated subtree would already have been raised at its first place.
class Compiler {
public:
    Compiler(Equation& eq, Program& p, bool share_subtrees)
        : eq_(eq), p_(p), numbers_(eq.root, share_subtrees), slot_of_(numbers_.size(), -1) {}

    void run() {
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
            const int32_t slot = slot_of_.empty() ? -1 : slot_of_[static_cast<size_t>(n->mark)];
            if (slot >= 0) {
                Instr in{};
                in.op = Program::LOAD_SLOT;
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

    bool usable() const { return usable_; }
    size_t max_depth() const { return max_depth_; }
    size_t slot_count() const { return slots_; }

private:
    Equation& eq_;
    Program& p_;
    SubtreeNumbers numbers_;
    std::vector<int32_t> slot_of_;
    size_t slots_ = 0;
    long depth_ = 0;
    size_t max_depth_ = 1;
    bool usable_ = true;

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
                push(in, 0);
            } else {
                in.op = binary_op(n->type, 0);
                push(in, -1);
            }
        } else if (n->type == NT_COMB || n->type == NT_PERM || n->type == NT_BESSJ) {
            in.op = n->type == NT_COMB ? Program::COMB : n->type == NT_PERM ? Program::PERM : Program::BESSJ;
            push(in, -1);
        } else if (n->routine != nullptr) {
            in.op = direct_function(n->type);
            in.routine = n->routine;
            push(in, 0);
        } else {
            in.op = Program::BAD;
            usable_ = false;
            push(in, 0);
        }
        keep_if_repeated(n);
    }

    void keep_if_repeated(const EqnNode* n) {
        if (n->left == nullptr || numbers_.count(n) < 2) return;
        const auto slot = static_cast<int32_t>(slots_++);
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
                in.op = Program::UNDEFINED_VAR;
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
        p_.code.push_back(in);
        depth_ += stack_change;
        if (depth_ > static_cast<long>(max_depth_)) max_depth_ = static_cast<size_t>(depth_);
    }

    /// The operand count the instruction of the node's kind expects.
    static bool has_regular_shape(const EqnNode* n) {
        const bool two = n->left != nullptr && n->right != nullptr;
        const bool one = n->left != nullptr && n->right == nullptr;
        const bool none = n->left == nullptr && n->right == nullptr;
        if (is_infix(n->type) || n->type == NT_BESSJ) return two;
        if (is_leaf_type(n->type)) return none;
        if (n->routine != nullptr) return one;
        return false;
    }
};

}  // namespace

/// Trees larger than this are compiled without looking for repeated
/// subtrees: numbering them costs more than it saves, since such trees (a
/// sum of a million terms, a raw derivative) are rarely evaluated often.
constexpr size_t SHARING_NODE_LIMIT = 100000;

void CompiledProgram::compile(Equation& eq) {
    auto program = std::make_unique<Program>();
    size_t nodes = 0;
    for_each_postorder(eq.root, [&nodes](EqnNode*) { ++nodes; });
    program->code.reserve(nodes + 1);
    const bool share = nodes <= SHARING_NODE_LIMIT;
    {
        Compiler compiler(eq, *program, share);
        compiler.run();
        program->usable = compiler.usable();
        program->stack.resize(compiler.max_depth() + 2);
        program->slots.resize(compiler.slot_count());
    }
    if (share) eq.mark_subtree(0);  // the subtree numbers were kept in the marks
    Instr end{};
    end.op = Program::END;
    program->code.push_back(end);
    program->edit_count = EqnTree::edit_count();
    program->root = eq.root;
    program->variable_count = eq.variables.size();
    eq.program_ = std::move(program);
}

// Direct-threaded: each instruction jumps straight to the next one's code,
// and the top of the value stack lives in a register (acc).
double CompiledProgram::run(Equation& eq) {
    static const void* const labels[] = {
        &&push_const, &&push_var, &&undefined_var, &&bad,
        &&add, &&sub, &&mul, &&div, &&pow,
        &&add_const, &&sub_const, &&mul_const, &&div_const, &&pow_const,
        &&add_var, &&sub_var, &&mul_var, &&div_var, &&pow_var, &&square,
        &&f_sqrt, &&f_ln, &&f_log10, &&f_exp, &&f_sin, &&f_cos, &&f_tan,
        &&f_arcsin, &&f_arccos, &&f_arctan, &&f_sinh, &&f_cosh, &&f_tanh, &&f_abs,
        &&trig_routine, &&routine, &&comb, &&perm, &&bessj, &&load_slot, &&store_slot, &&end,
    };
    static_assert(sizeof labels / sizeof *labels == Program::END + 1, "one label an operation");
    Program& p = *eq.program_;
    const Instr* in = p.code.data();
    double* sp = p.stack.data();  // the values below the top
    double* const slots = p.slots.data();
    double acc = 0.0;
    int* const err = &errno;
    const bool radians = eq.radians;
#define NEXT goto* labels[(++in)->op]
#define CHECKED_NEXT                                                 \
    if (__builtin_expect(*err != 0, 0)) checked_result(in->type, acc);   \
    NEXT
    goto* labels[in->op];
push_const: *sp++ = acc; acc = in->value; NEXT;
push_var: *sp++ = acc; acc = *in->var; NEXT;
undefined_var: throw error_struct(ERR_UNDEFINED_VAR);
bad: throw error_struct(ERR_FUNCTION, "Unknown function");
add: acc = *--sp + acc; NEXT;
sub: acc = *--sp - acc; NEXT;
mul: acc = *--sp * acc; NEXT;
div: --sp; acc = checked_divide(*sp, acc); NEXT;
pow: --sp; acc = std::pow(*sp, acc); CHECKED_NEXT;
add_const: acc += in->value; NEXT;
sub_const: acc -= in->value; NEXT;
mul_const: acc *= in->value; NEXT;
div_const: acc = checked_divide(acc, in->value); NEXT;
pow_const: acc = std::pow(acc, in->value); CHECKED_NEXT;
add_var: acc += *in->var; NEXT;
sub_var: acc -= *in->var; NEXT;
mul_var: acc *= *in->var; NEXT;
div_var: acc = checked_divide(acc, *in->var); NEXT;
pow_var: acc = std::pow(acc, *in->var); CHECKED_NEXT;
square: acc = checked_square(in->type, acc); NEXT;
f_sqrt: acc = std::sqrt(acc); CHECKED_NEXT;
f_ln: acc = std::log(acc); CHECKED_NEXT;
f_log10: acc = std::log10(acc); CHECKED_NEXT;
f_exp: acc = std::exp(acc); CHECKED_NEXT;
// In degree mode the angle functions take their degree forms.
f_sin: acc = radians ? std::sin(acc) : sin_degrees(acc); CHECKED_NEXT;
f_cos: acc = radians ? std::cos(acc) : cos_degrees(acc); CHECKED_NEXT;
f_tan: acc = radians ? std::tan(acc) : tan_degrees(acc); CHECKED_NEXT;
f_arcsin: acc = radians ? std::asin(acc) : arcsin_degrees(acc); CHECKED_NEXT;
f_arccos: acc = radians ? std::acos(acc) : arccos_degrees(acc); CHECKED_NEXT;
f_arctan: acc = radians ? std::atan(acc) : arctan_degrees(acc); CHECKED_NEXT;
f_sinh: acc = std::sinh(acc); CHECKED_NEXT;
f_cosh: acc = std::cosh(acc); CHECKED_NEXT;
f_tanh: acc = std::tanh(acc); CHECKED_NEXT;
f_abs: acc = std::fabs(acc); NEXT;
trig_routine: acc = radians ? in->routine(acc) : degree_routine(in->type)(acc); CHECKED_NEXT;
routine: acc = in->routine(acc); CHECKED_NEXT;
comb: --sp; acc = sf_combinations(*sp, acc); CHECKED_NEXT;
perm: --sp; acc = sf_factorial_ratio(*sp, acc); CHECKED_NEXT;
bessj: --sp; acc = sf_bessj(bessel_order(*sp), acc); CHECKED_NEXT;
load_slot: *sp++ = acc; acc = slots[in->type]; NEXT;
store_slot: slots[in->type] = acc; NEXT;
end:
#undef NEXT
#undef CHECKED_NEXT
    return acc;
}
