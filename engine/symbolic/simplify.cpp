// Simplify: the tree is read bottom up into collected forms (sums of terms
// with coefficients, products of factors with exponents, functions of
// collected forms), each kept once in a table so that equal forms are found
// by their number; the collected form of the root is then written out as a
// new tree. The domain rules are stated in simplify.h.
#include "engine/symbolic/simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/print/printer.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"
#include "engine/tree/owned_node.h"

namespace zym {

namespace {

using FormId = uint32_t;
constexpr FormId NO_FORM = UINT32_MAX;

/// Thrown inside the collector when the tree is to be left as it is.
struct LeaveUnchanged {};

enum class Kind : uint8_t { number, leaf, function, product, sum };

/// base ^ exponent, one factor of a product.
struct Factor {
    FormId base;
    FormId exponent;
};

/// coefficient * monomial, one term of a sum.
struct Term {
    double coefficient;
    FormId monomial;
};

/// One collected form. A product is coefficient * its factors; a sum is
/// constant + its terms. Normal forms: a product has a factor and is not
/// a lone base with exponent 1 and coefficient 1; a sum has a term and is
/// not a lone term without constant; a monomial is a product with
/// coefficient 1 or a form that is neither number, product nor sum.
struct Form {
    Kind kind;
    int32_t type;   ///< node type of a leaf or function
    double value;   ///< number; variable number; coefficient; constant
    FormId a, b;    ///< a function's operands (b: NO_FORM for one)
    uint32_t first, count;  ///< the factors or terms in their pool
    uint64_t hash;
    std::size_t size;  ///< nodes of its tree, at most SIZE_CAP
    double degree;     ///< sum of the numeric exponents of its variables
    bool total;        ///< defined for every real value of its variables
    bool positive;     ///< positive wherever it is defined
    FormId next_same_hash;
};

constexpr std::size_t SIZE_CAP = SIZE_MAX / 8;

std::size_t add_sizes(std::size_t a, std::size_t b) { return std::min(SIZE_CAP, a + b); }

uint64_t bits_of(double v) {
    v += 0.0;  // -0 and +0 are the same number here
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

uint64_t mix(uint64_t h, uint64_t v) {
    uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

bool is_whole(double v) { return std::isfinite(v) && std::floor(v) == v; }

double checked(double v) {
    if (!std::isfinite(v)) throw LeaveUnchanged{};
    return v + 0.0;
}

/// Functions with a value for every real argument.
bool is_total_function(int32_t t) {
    switch (t) {
    case NT_EXP: case NT_SIN: case NT_COS: case NT_SINH: case NT_COSH: case NT_TANH:
    case NT_ARCTAN: case NT_ARSINH: case NT_ERF: case NT_ERFC: case NT_HEAVISIDE:
    case NT_ABS: case NT_INT: case NT_FRAC:
        return true;
    default:
        return false;
    }
}

/// Where a form stands among the factors of a product.
int order_class(const Form& f) {
    switch (f.kind) {
    case Kind::number: return 0;
    case Kind::leaf: return f.type == NT_VARIABLE ? 1 : 2;
    case Kind::function: return 3;
    case Kind::sum: return 4;
    case Kind::product: return 5;
    }
    return 6;
}

/// Emptied vectors kept for reuse: the collector builds many short lists
/// (the factors of a product, the terms of a sum), whose memory is taken
/// from here and given back when the list is done with.
template <typename T>
class SpareVectors {
public:
    std::vector<T> take() {
        if (spare_.empty()) return {};
        std::vector<T> v = std::move(spare_.back());
        spare_.pop_back();
        return v;
    }
    void give(std::vector<T>& v) noexcept {
        v.clear();
        try {
            spare_.push_back(std::move(v));
        } catch (const std::bad_alloc&) {
            // Kept nowhere: the vector releases its memory as usual.
        }
    }

private:
    std::vector<std::vector<T>> spare_;
};

/// A vector from SpareVectors for one scope, given back when it ends.
template <typename T>
class Borrowed {
public:
    explicit Borrowed(SpareVectors<T>& from) : from_(from), v_(from.take()) {}
    /// Takes over a vector, to give it back at the end of the scope.
    Borrowed(SpareVectors<T>& from, std::vector<T>&& adopted) : from_(from), v_(std::move(adopted)) {}
    ~Borrowed() { from_.give(v_); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    std::vector<T>& operator*() { return v_; }
    std::vector<T>* operator->() { return &v_; }

private:
    SpareVectors<T>& from_;
    std::vector<T> v_;
};

/// Forms already made from a list of operands (a chain of sums or
/// products, a power), found by that list: a raw derivative holds many
/// copies of the same operands, whose chains are then collected once.
class OperandMemo {
public:
    /// Starts the key of a list; `tag` tells the kinds of list apart.
    void begin(uint64_t tag) {
        key_.clear();
        key_.push_back(tag);
    }
    void add(uint64_t operand) { key_.push_back(operand); }

    /// The form stored for the current key, or NO_FORM.
    FormId find() {
        hash_ = 0x84222325cbf29ce4ULL;
        for (uint64_t k : key_) hash_ = mix(hash_, k);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(hash_) & mask; slots_[i] != EMPTY; i = (i + 1) & mask) {
            const Entry& e = entries_[slots_[i]];
            if (e.hash == hash_ && e.count == key_.size() &&
                std::equal(key_.begin(), key_.end(), keys_.begin() + static_cast<std::ptrdiff_t>(e.first)))
                return e.result;
        }
        return NO_FORM;
    }

    /// Stores the form for the key that find() was last asked about; the
    /// memo is not used between the two.
    void store(FormId result) {
        if (2 * (entries_.size() + 1) > slots_.size()) grow();
        entries_.push_back({hash_, keys_.size(), key_.size(), result});
        keys_.insert(keys_.end(), key_.begin(), key_.end());
        slots_[free_slot(hash_)] = static_cast<uint32_t>(entries_.size() - 1);
    }

private:
    static constexpr uint32_t EMPTY = UINT32_MAX;
    struct Entry {
        uint64_t hash;
        std::size_t first, count;
        FormId result;
    };
    std::vector<uint64_t> key_;
    uint64_t hash_ = 0;
    std::vector<uint64_t> keys_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> slots_ = std::vector<uint32_t>(64, EMPTY);

    std::size_t free_slot(uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(hash) & mask;
        while (slots_[i] != EMPTY) i = (i + 1) & mask;
        return i;
    }
    void grow() {
        slots_.assign(slots_.size() * 2, EMPTY);
        for (std::size_t e = 0; e < entries_.size(); ++e)
            slots_[free_slot(entries_[e].hash)] = static_cast<uint32_t>(e);
    }
};

class Collector {
public:
    Collector(const Equation& eq, std::size_t budget, std::size_t source_nodes) : budget_(budget) {
        // Room for about a form per node of the source, so that the tables
        // of a derivative's collection grow seldom; a long sum of few
        // distinct terms reserves no more than a bounded table.
        const std::size_t room = std::min<std::size_t>(source_nodes, 1 << 16);
        forms_.reserve(room);
        factors_.reserve(room);
        terms_.reserve(room / 2);
        name_variables(eq);
        one_ = number(1.0);
        zero_ = number(0.0);
    }

    FormId from_tree(EqnNode* root);
    OwnedNode to_tree(NodeStore& store, FormId root);
    std::size_t size_of(FormId f) const { return forms_[f].size; }

private:
    std::vector<Form> forms_;
    std::vector<Factor> factors_;
    std::vector<Term> terms_;
    /// Open addressing by hash: each used slot holds the newest form of its
    /// hash, the head of that hash's chain (Form::next_same_hash).
    std::vector<FormId> slots_ = std::vector<FormId>(64, NO_FORM);
    std::size_t budget_;
    /// By variable number: the rank of its name among the equation's names
    /// and a hash of the name. Variables are ordered and hashed by name, not
    /// by number: the numbers follow the order in which a text names them,
    /// which collecting changes, so a collected text read back collects
    /// into the same text.
    std::vector<uint32_t> name_rank_;
    std::vector<uint64_t> name_hash_;
    FormId one_ = NO_FORM;
    FormId zero_ = NO_FORM;

    void name_variables(const Equation& eq);
    /// The variable number of a variable leaf, or 0 for one the equation lacks.
    std::size_t known_variable(const Form& f) const {
        const double n = f.value;
        return n >= 1 && n < static_cast<double>(name_rank_.size()) && n == std::floor(n) ? static_cast<std::size_t>(n) : 0;
    }

    // ---- The table of forms ----

    const Form& form(FormId f) const { return forms_[f]; }
    bool is_number(FormId f) const { return forms_[f].kind == Kind::number; }
    bool is_number(FormId f, double v) const { return is_number(f) && forms_[f].value == v; }
    bool is_whole_number(FormId f) const { return is_number(f) && is_whole(forms_[f].value); }

    FormId intern(Form candidate, const Factor* fs, const Term* ts);
    std::size_t slot_of(uint64_t hash) const;
    void grow_slots();
    bool same(const Form& f, const Form& candidate, const Factor* fs, const Term* ts) const;
    void describe(Form& f, const Factor* fs, const Term* ts) const;

    FormId number(double v) {
        const double value = checked(v);
        // The few numbers a collection uses over and over (1, -1, 0, the
        // exponents) are found here before the table is asked.
        const uint64_t bits = bits_of(value);
        auto& cached = recent_numbers_[(bits * 0x9e3779b97f4a7c15ULL) >> 58];
        if (cached.second != NO_FORM && cached.first == bits) return cached.second;
        Form f{Kind::number, NT_NUMBER, value, NO_FORM, NO_FORM, 0, 0, 0, 0, 0, false, false, NO_FORM};
        cached = {bits, intern(f, nullptr, nullptr)};
        return cached.second;
    }
    FormId leaf(int32_t type, double value) {
        Form f{Kind::leaf, type, value, NO_FORM, NO_FORM, 0, 0, 0, 0, 0, false, false, NO_FORM};
        return intern(f, nullptr, nullptr);
    }
    FormId function(int32_t type, FormId a, FormId b) {
        Form f{Kind::function, type, 0.0, a, b, 0, 0, 0, 0, 0, false, false, NO_FORM};
        return intern(f, nullptr, nullptr);
    }

    // ---- Order ----

    int compare_forms(FormId x, FormId y) const;
    int compare_exponents(FormId x, FormId y) const;
    int compare_factors(const Factor& x, const Factor& y) const;
    bool term_before(FormId x, FormId y) const;
    std::pair<const Factor*, uint32_t> factors_of(FormId monomial, Factor& single) const;

    // ---- Building collected forms ----

    FormId make_product(double coefficient, std::vector<Factor>& factors);
    FormId make_sum(double constant, std::vector<Term>& terms);
    FormId scaled_monomial(double coefficient, FormId monomial);
    FormId monomial_of(FormId f, double& coefficient);
    FormId add(const std::vector<std::pair<FormId, double>>& operands);
    FormId multiply(double coefficient, const std::vector<std::pair<FormId, int>>& operands);
    FormId scale(FormId f, double k);
    FormId times(FormId x, FormId y) { return multiply(1.0, {{x, 1}, {y, 1}}); }
    FormId power(FormId base, FormId exponent);
    bool inverts_with_its_domain(const Factor& g) const;
    FormId without_number(FormId product, double& coefficient, int sign);
    FormId inverse(FormId f) { return multiply(1.0, {{f, -1}}); }
    FormId merge_product(double coefficient, std::vector<Factor> raw);
    bool written_in_divisor(const Factor& g);
    void join_divisor_kept_whole(double& coefficient, std::vector<Factor>& factors);
    /// base ^ exponent as merge_product makes it.
    FormId single_factor(FormId base, FormId exponent) {
        std::vector<Factor> raw = spare_factors_.take();
        raw.push_back({base, exponent});
        return merge_product(1.0, std::move(raw));
    }
    bool merge_base(FormId base, const std::vector<FormId>& exponents, double& coefficient, std::vector<Factor>& out);
    bool distributes(const std::vector<Factor>& factors, std::size_t& sum_index) const;
    bool some_term_divides_by(const Form& sum, FormId base) const;
    FormId distribute(double coefficient, const std::vector<Factor>& factors, std::size_t sum_index);

    // ---- Reading the tree ----

    FormId form_of_node(const EqnNode* node);
    FormId chain_form(const EqnNode* top, bool sum);
    FormId power_of_operands(FormId base, FormId exponent);
    OperandMemo memo_;
    std::array<std::pair<uint64_t, FormId>, 64> recent_numbers_ = recent_numbers_unset();
    static std::array<std::pair<uint64_t, FormId>, 64> recent_numbers_unset() {
        std::array<std::pair<uint64_t, FormId>, 64> unset;
        unset.fill({0, NO_FORM});
        return unset;
    }
    SpareVectors<Factor> spare_factors_;
    SpareVectors<FormId> spare_ids_;
    SpareVectors<Term> spare_terms_;
    std::vector<std::pair<const EqnNode*, int>> pending_;
    std::vector<std::pair<FormId, double>> addends_;
    std::vector<std::pair<FormId, int>> factors_in_chain_;

    // ---- Writing the tree ----

    struct Task {
        EqnNode* dest;
        FormId form;
        FormId exponent;  ///< NO_FORM: the form itself; else form ^ exponent
    };
    struct Item {
        FormId form;
        FormId exponent;
        int32_t op;  ///< how the item joins the ones before it
    };
    std::vector<Task> tasks_;
    void write(EqnNode* dest, FormId f);
    void write_product(EqnNode* dest, const Form& f);
    void write_sum(EqnNode* dest, const Form& f);
    void write_chain(EqnNode* dest, const std::vector<Item>& items);
    NodeStore* store_ = nullptr;  ///< where to_tree takes its nodes
    EqnNode* operand(EqnNode* parent, bool right) {
        EqnNode* n = store_->allocate();
        n->parent = parent;
        (right ? parent->right : parent->left) = n;
        return n;
    }
};

// ---- The table of forms ----

bool Collector::same(const Form& f, const Form& c, const Factor* fs, const Term* ts) const {
    if (f.kind != c.kind || f.type != c.type || bits_of(f.value) != bits_of(c.value) || f.a != c.a || f.b != c.b ||
        f.count != c.count)
        return false;
    for (uint32_t i = 0; i < c.count; ++i) {
        if (fs != nullptr) {
            const Factor& g = factors_[f.first + i];
            if (g.base != fs[i].base || g.exponent != fs[i].exponent) return false;
        } else {
            const Term& g = terms_[f.first + i];
            if (g.monomial != ts[i].monomial || bits_of(g.coefficient) != bits_of(ts[i].coefficient)) return false;
        }
    }
    return true;
}

void Collector::name_variables(const Equation& eq) {
    const std::size_t count = static_cast<std::size_t>(eq.variable_count());
    std::vector<std::size_t> by_name(count);
    for (std::size_t i = 0; i < count; ++i) by_name[i] = i + 1;
    const auto name = [&eq](std::size_t n) { return eq.variable_name(static_cast<int>(n)); };
    std::sort(by_name.begin(), by_name.end(),
              [&name](std::size_t a, std::size_t b) { return std::strcmp(name(a), name(b)) < 0; });
    name_rank_.assign(count + 1, 0);
    name_hash_.assign(count + 1, 0);
    for (std::size_t r = 0; r < count; ++r) name_rank_[by_name[r]] = static_cast<uint32_t>(r + 1);
    for (std::size_t n = 1; n <= count; ++n) {
        uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
        for (const char* c = name(n); *c != '\0'; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3ULL;
        name_hash_[n] = h;
    }
}

void Collector::describe(Form& f, const Factor* fs, const Term* ts) const {
    uint64_t h = mix(static_cast<uint64_t>(f.kind), static_cast<uint64_t>(f.type));
    const bool named = f.kind == Kind::leaf && f.type == NT_VARIABLE && known_variable(f) != 0;
    h = mix(h, named ? name_hash_[known_variable(f)] : bits_of(f.value));
    switch (f.kind) {
    case Kind::number:
        f.size = 1;
        f.degree = 0;
        f.total = true;
        f.positive = f.value > 0;
        break;
    case Kind::leaf:
        f.size = 1;
        f.degree = f.type == NT_VARIABLE ? 1 : 0;
        f.total = true;
        f.positive = f.type == NT_PI;
        break;
    case Kind::function: {
        const Form& a = forms_[f.a];
        h = mix(h, a.hash);
        f.size = add_sizes(1, a.size);
        f.total = a.total && is_total_function(f.type);
        if (f.b != NO_FORM) {
            const Form& b = forms_[f.b];
            h = mix(h, b.hash);
            f.size = add_sizes(f.size, b.size);
            f.total = f.total && b.total;
        }
        f.degree = 0;
        f.positive = f.type == NT_EXP || f.type == NT_COSH;
        break;
    }
    case Kind::product: {
        f.size = 3;
        f.degree = 0;
        f.total = true;
        f.positive = f.value > 0;
        for (uint32_t i = 0; i < f.count; ++i) {
            const Form& base = forms_[fs[i].base];
            const Form& e = forms_[fs[i].exponent];
            h = mix(mix(h, base.hash), e.hash);
            f.size = add_sizes(f.size, add_sizes(base.size, fs[i].exponent == one_ ? 1 : e.size + 2));
            if (base.kind == Kind::leaf && base.type == NT_VARIABLE && e.kind == Kind::number) f.degree += e.value;
            const bool whole_power = e.kind == Kind::number && is_whole(e.value) && e.value >= 0;
            f.total = f.total && base.total && (whole_power || (base.positive && e.total));
            f.positive = f.positive && base.positive;
        }
        // A product with coefficient 0 is written t - t.
        if (f.value == 0) f.size = add_sizes(f.size, f.size);
        break;
    }
    case Kind::sum:
        f.size = 2;
        f.degree = 0;
        f.total = true;
        f.positive = false;
        for (uint32_t i = 0; i < f.count; ++i) {
            const Form& m = forms_[ts[i].monomial];
            h = mix(mix(h, m.hash), bits_of(ts[i].coefficient));
            f.size = add_sizes(f.size, add_sizes(m.size, 4));
            f.total = f.total && m.total;
        }
        break;
    }
    f.hash = h;
}

/// The slot of the chain of a hash, or the empty slot where it would go.
std::size_t Collector::slot_of(uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    while (slots_[i] != NO_FORM && forms_[slots_[i]].hash != hash) i = (i + 1) & mask;
    return i;
}

/// Doubles the table, keeping it at most half full, and puts every chain
/// head back; the chains themselves stay as they are.
void Collector::grow_slots() {
    std::vector<FormId> heads;
    for (FormId f : slots_)
        if (f != NO_FORM) heads.push_back(f);
    slots_.assign(slots_.size() * 2, NO_FORM);
    for (FormId f : heads) slots_[slot_of(forms_[f].hash)] = f;
}

FormId Collector::intern(Form candidate, const Factor* fs, const Term* ts) {
    describe(candidate, fs, ts);
    std::size_t slot = slot_of(candidate.hash);
    FormId chain = slots_[slot];
    for (FormId f = chain; f != NO_FORM; f = forms_[f].next_same_hash)
        if (same(forms_[f], candidate, fs, ts)) return f;
    if (forms_.size() + factors_.size() + terms_.size() > budget_) throw LeaveUnchanged{};
    candidate.first = static_cast<uint32_t>(fs != nullptr ? factors_.size() : terms_.size());
    if (fs != nullptr) factors_.insert(factors_.end(), fs, fs + candidate.count);
    if (ts != nullptr) terms_.insert(terms_.end(), ts, ts + candidate.count);
    candidate.next_same_hash = chain;
    const auto id = static_cast<FormId>(forms_.size());
    forms_.push_back(candidate);
    if (chain == NO_FORM && 2 * (forms_.size() + 1) > slots_.size()) {
        while (2 * (forms_.size() + 1) > slots_.size()) grow_slots();
        slot = slot_of(candidate.hash);
    }
    slots_[slot] = id;
    return id;
}

// ---- Order ----
//
// The order depends only on the forms themselves (their class, type,
// value, degree, size and a hash of their structure), never on the order in
// which they were met, so collecting a collected tree again keeps it.

int compare_values(double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); }

int Collector::compare_forms(FormId x, FormId y) const {
    if (x == y) return 0;
    const Form& p = forms_[x];
    const Form& q = forms_[y];
    if (int c = order_class(p) - order_class(q); c != 0) return c;
    if (p.type != q.type) return p.type < q.type ? -1 : 1;
    if (p.kind == Kind::leaf && p.type == NT_VARIABLE) {
        const std::size_t a = known_variable(p), b = known_variable(q);
        if (a != 0 && b != 0 && a != b) return name_rank_[a] < name_rank_[b] ? -1 : 1;
    }
    if (int c = compare_values(p.value, q.value); c != 0) return c;
    if (int c = compare_values(q.degree, p.degree); c != 0) return c;
    if (p.size != q.size) return p.size < q.size ? -1 : 1;
    if (p.hash != q.hash) return p.hash < q.hash ? -1 : 1;
    return x < y ? -1 : 1;
}

/// Numeric exponents first, the larger first; then the others.
int Collector::compare_exponents(FormId x, FormId y) const {
    if (x == y) return 0;
    const bool nx = is_number(x), ny = is_number(y);
    if (nx && ny) return compare_values(forms_[y].value, forms_[x].value);
    if (nx != ny) return nx ? -1 : 1;
    return compare_forms(x, y);
}

int Collector::compare_factors(const Factor& x, const Factor& y) const {
    if (int c = compare_forms(x.base, y.base); c != 0) return c;
    return compare_exponents(x.exponent, y.exponent);
}

std::pair<const Factor*, uint32_t> Collector::factors_of(FormId monomial, Factor& single) const {
    const Form& m = forms_[monomial];
    if (m.kind == Kind::product) return {&factors_[m.first], m.count};
    single = {monomial, one_};
    return {&single, 1};
}

/// Terms of a sum: the higher degree first, then their factors in order.
bool Collector::term_before(FormId x, FormId y) const {
    if (x == y) return false;
    if (int c = compare_values(forms_[y].degree, forms_[x].degree); c != 0) return c < 0;
    Factor sx, sy;
    const auto [fx, nx] = factors_of(x, sx);
    const auto [fy, ny] = factors_of(y, sy);
    for (uint32_t i = 0; i < nx && i < ny; ++i)
        if (int c = compare_factors(fx[i], fy[i]); c != 0) return c < 0;
    if (nx != ny) return nx < ny;
    return compare_forms(x, y) < 0;
}

// ---- Building collected forms ----

FormId Collector::make_product(double coefficient, std::vector<Factor>& factors) {
    coefficient = checked(coefficient);
    if (factors.empty()) return number(coefficient);
    if (coefficient == 1 && factors.size() == 1 && factors[0].exponent == one_) return factors[0].base;
    Form f{Kind::product, NT_TIMES, coefficient, NO_FORM, NO_FORM, 0, static_cast<uint32_t>(factors.size()),
           0, 0, 0, false, false, NO_FORM};
    return intern(f, factors.data(), nullptr);
}

FormId Collector::make_sum(double constant, std::vector<Term>& terms) {
    constant = checked(constant);
    if (terms.empty()) return number(constant);
    if (constant == 0 && terms.size() == 1) return scaled_monomial(terms[0].coefficient, terms[0].monomial);
    Form f{Kind::sum, NT_PLUS, constant, NO_FORM, NO_FORM, 0, static_cast<uint32_t>(terms.size()),
           0, 0, 0, false, false, NO_FORM};
    return intern(f, nullptr, terms.data());
}

/// coefficient * monomial as a product in normal form.
FormId Collector::scaled_monomial(double coefficient, FormId monomial) {
    if (coefficient == 1) return monomial;
    if (coefficient == 0 && forms_[monomial].total) return zero_;
    Factor single;
    const auto [fs, n] = factors_of(monomial, single);
    std::vector<Factor> factors(fs, fs + n);
    return make_product(coefficient, factors);
}

/// The monomial of a non-number form, and its coefficient.
FormId Collector::monomial_of(FormId f, double& coefficient) {
    const Form& p = forms_[f];
    if (p.kind != Kind::product) {
        coefficient = 1;
        return f;
    }
    coefficient = p.value;
    if (p.value == 1) return f;
    std::vector<Factor> factors(&factors_[p.first], &factors_[p.first] + p.count);
    return make_product(1.0, factors);
}

/// The sum of operand * weight over the operands.
FormId Collector::add(const std::vector<std::pair<FormId, double>>& operands) {
    double constant = 0;
    Borrowed<Term> raw_terms(spare_terms_);
    std::vector<Term>& raw = *raw_terms;
    for (const auto& [f, weight] : operands) {
        const Form p = forms_[f];
        if (p.kind == Kind::number) {
            constant = checked(constant + weight * p.value);
        } else if (p.kind == Kind::sum) {
            constant = checked(constant + weight * p.value);
            for (uint32_t i = 0; i < p.count; ++i) {
                const Term t = terms_[p.first + i];
                raw.push_back({checked(weight * t.coefficient), t.monomial});
            }
        } else {
            double coefficient;
            const FormId m = monomial_of(f, coefficient);
            raw.push_back({checked(weight * coefficient), m});
        }
    }
    std::stable_sort(raw.begin(), raw.end(), [](const Term& x, const Term& y) { return x.monomial < y.monomial; });
    Borrowed<Term> collected(spare_terms_);
    std::vector<Term>& terms = *collected;
    for (std::size_t i = 0; i < raw.size();) {
        Term t = raw[i];
        for (++i; i < raw.size() && raw[i].monomial == t.monomial; ++i)
            t.coefficient = checked(t.coefficient + raw[i].coefficient);
        // Terms that cancel go only when they are defined everywhere.
        if (t.coefficient != 0 || !forms_[t.monomial].total) terms.push_back(t);
    }
    std::sort(terms.begin(), terms.end(),
              [this](const Term& x, const Term& y) { return term_before(x.monomial, y.monomial); });
    return make_sum(constant, terms);
}

/// coefficient times the operands, each to the power 1 or -1.
FormId Collector::multiply(double coefficient, const std::vector<std::pair<FormId, int>>& operands) {
    std::vector<Factor> raw = spare_factors_.take();
    for (const auto& [f, sign] : operands) {
        const Form p = forms_[f];
        if (p.kind == Kind::number) {
            if (sign < 0 && p.value == 0) throw LeaveUnchanged{};
            coefficient = checked(sign > 0 ? coefficient * p.value : coefficient / p.value);
        } else if (p.kind == Kind::product) {
            if (sign < 0 && p.value == 0) throw LeaveUnchanged{};
            if (sign < 0 && !std::all_of(&factors_[p.first], &factors_[p.first] + p.count,
                                         [this](const Factor& g) { return inverts_with_its_domain(g); })) {
                // The divisor is kept whole, but its number comes out, as it
                // does when its text is read back: 1 / (2u) is 0.5 / u.
                raw.push_back({without_number(f, coefficient, -1), number(-1)});
                continue;
            }
            coefficient = checked(sign > 0 ? coefficient * p.value : coefficient / p.value);
            for (uint32_t i = 0; i < p.count; ++i) {
                const Factor g = factors_[p.first + i];
                raw.push_back({g.base, sign > 0 ? g.exponent : scale(g.exponent, -1)});
            }
        } else {
            raw.push_back({f, sign > 0 ? one_ : number(-1)});
        }
    }
    return merge_product(coefficient, std::move(raw));
}

FormId Collector::scale(FormId f, double k) {
    if (is_number(f)) return number(k * forms_[f].value);
    return multiply(k, {{f, 1}});
}

/// Collects the exponents of one base. A base positive wherever it is
/// defined takes the sum of all its exponents; another base adds its
/// positive whole exponents and its negative whole exponents each on their
/// own and keeps every other exponent as a factor of its own. True when a
/// power of a divisor kept whole was divided factor by factor: its factors
/// may then meet others of the same base.
bool Collector::merge_base(FormId base, const std::vector<FormId>& exponents, double& coefficient,
                           std::vector<Factor>& out) {
    const Form b = forms_[base];
    if (b.positive) {
        std::vector<std::pair<FormId, double>> parts;
        for (FormId e : exponents) parts.push_back({e, 1.0});
        const FormId e = add(parts);
        if (b.kind == Kind::number && is_number(e)) {
            coefficient = checked(coefficient * std::pow(b.value, forms_[e].value));
        } else if (!(is_number(e, 0) && b.total)) {
            out.push_back({base, e});
        }
        return false;
    }
    double positive = 0, negative = 0;
    for (FormId e : exponents) {
        if (!is_whole_number(e)) {
            out.push_back({base, e});
            continue;
        }
        const double v = forms_[e].value;
        if (v > 0) positive = checked(positive + v);
        if (v < 0) negative = checked(negative + v);
        if (v == 0 && !b.total) out.push_back({base, e});
    }
    if (positive > 0 && negative < 0) {
        // b^p / b^q is undefined where b is 0, as b^(p - q) is for p < q
        // and b^(p - q + 1) / b is otherwise: the same domain, fewer factors.
        const double net = checked(positive + negative);
        positive = net < 0 ? 0 : checked(net + 1);
        negative = net < 0 ? net : -1;
    }
    if (positive > 0) out.push_back({base, number(positive)});
    if (negative < -1 && b.kind == Kind::product) {
        // A product here is a divisor kept whole (1 / (1 / x)). Its text
        // 1 / (1 / x)^k reads back as the power (1 / x)^k divided, which
        // is kept whole as 1 / (1 / x^k): the same form now, so a second
        // Simplify keeps it. A power that can be divided factor by factor
        // is divided so, as it is when read back: 1 / (u * (sqrt x)^pi)^2 is
        // 1 / (u^2 * ((sqrt x)^pi)^2).
        const FormId divisor = power(base, number(-negative));
        const Form d = forms_[divisor];
        if (d.kind == Kind::product && !std::all_of(&factors_[d.first], &factors_[d.first] + d.count,
                                                    [this](const Factor& g) { return inverts_with_its_domain(g); })) {
            out.push_back({without_number(divisor, coefficient, -1), number(-1)});
            return false;
        }
        const bool itself = d.kind == Kind::product && d.value == 1 && d.count == 1 &&
                            factors_[d.first].base == base;
        if (d.kind == Kind::product && !itself) {
            coefficient = checked(coefficient / d.value);
            for (uint32_t i = 0; i < d.count; ++i) {
                const Factor g = factors_[d.first + i];
                out.push_back({g.base, scale(g.exponent, -1)});
            }
            return true;
        }
    }
    if (negative < 0) out.push_back({base, number(negative)});
    return false;
}

FormId Collector::merge_product(double coefficient, std::vector<Factor> raw_factors) {
    Borrowed<Factor> kept(spare_factors_, std::move(raw_factors));
    std::vector<Factor>& raw = *kept;
    std::sort(raw.begin(), raw.end(), [this](const Factor& x, const Factor& y) { return compare_factors(x, y) < 0; });
    Borrowed<Factor> merged(spare_factors_);
    std::vector<Factor>& factors = *merged;
    Borrowed<FormId> exponents_of_base(spare_ids_);
    std::vector<FormId>& exponents = *exponents_of_base;
    bool divided = false;
    for (std::size_t i = 0; i < raw.size();) {
        const FormId base = raw[i].base;
        exponents.clear();
        for (; i < raw.size() && raw[i].base == base; ++i) exponents.push_back(raw[i].exponent);
        divided = merge_base(base, exponents, coefficient, factors) || divided;
    }
    if (divided) return merge_product(coefficient, std::move(factors));
    coefficient = checked(coefficient);
    std::sort(factors.begin(), factors.end(),
              [this](const Factor& x, const Factor& y) { return compare_factors(x, y) < 0; });
    bool all_total = true;
    for (const Factor& f : factors) {
        const Form& e = forms_[f.exponent];
        all_total = all_total && forms_[f.base].total &&
                    ((e.kind == Kind::number && is_whole(e.value) && e.value >= 0) ||
                     (forms_[f.base].positive && e.total));
    }
    if (coefficient == 0 && all_total) return zero_;
    join_divisor_kept_whole(coefficient, factors);
    std::size_t sum_index = 0;
    if (distributes(factors, sum_index)) return distribute(coefficient, factors, sum_index);
    return make_product(coefficient, factors);
}

/// True when the factor is written in the divisor of its product: a
/// negative exponent whose division keeps the domain (see write_product).
bool Collector::written_in_divisor(const Factor& g) {
    const Form& e = forms_[g.exponent];
    const bool negative = e.kind == Kind::number ? e.value < 0 : (e.kind == Kind::product && e.value < 0);
    return negative && inverts_with_its_domain({g.base, scale(g.exponent, -1)});
}

/// A divisor kept whole (a quotient c / d) is written as the last factor of
/// its product's divisor, a * b / (u * c / d), which reads back as the one
/// quotient u c / d: the divisor's other factors join it here already, so a
/// second Simplify of the text finds the same form. Both are undefined
/// where d is 0 or u c is 0.
void Collector::join_divisor_kept_whole(double& coefficient, std::vector<Factor>& factors) {
    std::size_t written_below = 0;
    bool kept_whole = false;
    for (const Factor& g : factors) {
        if (!written_in_divisor(g)) continue;
        ++written_below;
        kept_whole = kept_whole || (forms_[g.base].kind == Kind::product && is_number(g.exponent, -1));
    }
    if (!kept_whole || written_below < 2) return;
    std::vector<std::pair<FormId, int>> divisor;
    std::vector<Factor> rest;
    for (const Factor& g : factors) {
        if (written_in_divisor(g))
            divisor.push_back({power(g.base, scale(g.exponent, -1)), 1});
        else
            rest.push_back(g);
    }
    const FormId joined = multiply(1.0, divisor);
    const Form& d = forms_[joined];
    if (d.kind != Kind::product || std::all_of(&factors_[d.first], &factors_[d.first] + d.count,
                                               [this](const Factor& g) { return inverts_with_its_domain(g); }))
        return;
    rest.push_back({without_number(joined, coefficient, -1), number(-1)});
    std::sort(rest.begin(), rest.end(), [this](const Factor& x, const Factor& y) { return compare_factors(x, y) < 0; });
    factors = std::move(rest);
}

/// True when the product has exactly one sum among its factors, to the
/// power 1, and no factor that divides by something that may be 0, unless
/// every such divisor is a whole power that a term of the sum divides by
/// too: (a / x + b) / x is a / x^2 + b / x, whose divisors merge, while
/// (x + 1) / x stays as it is. Either way the domain stays: every part
/// still divides by what the product divided by.
bool Collector::distributes(const std::vector<Factor>& factors, std::size_t& sum_index) const {
    int sums = 0;
    std::vector<FormId> divisors;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const Form& base = forms_[factors[i].base];
        const Form& e = forms_[factors[i].exponent];
        if (base.kind == Kind::sum) {
            ++sums;
            sum_index = i;
            if (factors[i].exponent != one_) return false;
        } else if (!base.positive && !(e.kind == Kind::number && e.value > 0)) {
            if (e.kind != Kind::number || !is_whole(e.value)) return false;
            divisors.push_back(factors[i].base);
        }
    }
    if (sums != 1) return false;
    return std::all_of(divisors.begin(), divisors.end(),
                       [&](FormId base) { return some_term_divides_by(forms_[factors[sum_index].base], base); });
}

/// True when a term of the sum has a factor base ^ k with a negative number k.
bool Collector::some_term_divides_by(const Form& sum, FormId base) const {
    for (uint32_t i = 0; i < sum.count; ++i) {
        Factor single;
        const auto [fs, n] = factors_of(terms_[sum.first + i].monomial, single);
        for (uint32_t j = 0; j < n; ++j)
            if (fs[j].base == base && is_number(fs[j].exponent) && forms_[fs[j].exponent].value < 0) return true;
    }
    return false;
}

FormId Collector::distribute(double coefficient, const std::vector<Factor>& factors, std::size_t sum_index) {
    std::vector<Factor> others = factors;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(sum_index));
    const Form s = forms_[factors[sum_index].base];
    std::vector<std::pair<FormId, double>> parts;
    for (uint32_t i = 0; i < s.count; ++i) {
        const Term t = terms_[s.first + i];
        Factor single;
        const auto [fs, n] = factors_of(t.monomial, single);
        std::vector<Factor> raw = others;
        raw.insert(raw.end(), fs, fs + n);
        parts.push_back({merge_product(checked(coefficient * t.coefficient), std::move(raw)), 1.0});
    }
    if (s.value != 0) {
        std::vector<Factor> raw = others;
        parts.push_back({merge_product(checked(coefficient * s.value), std::move(raw)), 1.0});
    }
    return add(parts);
}

/// The product without its number, which goes into the coefficient taken
/// to the power `sign` (a number other than 0 keeps every domain).
FormId Collector::without_number(FormId product, double& coefficient, int sign) {
    const Form p = forms_[product];
    if (p.value == 1) return product;
    coefficient = checked(sign > 0 ? coefficient * p.value : coefficient / p.value);
    std::vector<Factor> rest(&factors_[p.first], &factors_[p.first] + p.count);
    return make_product(1.0, rest);
}

/// True when 1 / f^k is f^-k with the same domain: for a positive f
/// (defined wherever f is, and never 0), a number f other than 0, or a
/// positive number k, where 1 / f^k is undefined exactly where f^-k is.
/// Otherwise the division is kept: 1 / x^-1 is undefined at x = 0, x is not.
bool Collector::inverts_with_its_domain(const Factor& g) const {
    const Form& f = forms_[g.base];
    const Form& k = forms_[g.exponent];
    return f.positive || (f.kind == Kind::number && f.value != 0) || (k.kind == Kind::number && k.value > 0);
}

FormId Collector::power(FormId base, FormId exponent) {
    const Form b = forms_[base];
    const Form e = forms_[exponent];
    if (e.kind == Kind::number) {
        const double n = e.value;
        if (b.kind == Kind::number) {
            if (b.value == 0 && n < 0) throw LeaveUnchanged{};
            return number(std::pow(b.value, n));
        }
        if (n == 1) return base;
        if (n == 0) return b.total ? one_ : single_factor(base, exponent);
        // b^-n is 1 / b^n, the division it prints as, and is collected as
        // that division is when it is read back: only where the domain stays.
        if (n < 0) return inverse(power(base, number(-n)));
        if (is_whole(n) && b.kind == Kind::product) {
            // (c * f^k)^n = c^n * f^(k n) for a whole n > 0, where f^k is a
            // whole power or f is positive. Another factor stays a power of
            // its own: (x^0.5)^2 is not x, which is defined below 0.
            const double coefficient = checked(std::pow(b.value, n));
            std::vector<Factor> raw;
            for (uint32_t i = 0; i < b.count; ++i) {
                const Factor g = factors_[b.first + i];
                if (is_whole_number(g.exponent) || forms_[g.base].positive) {
                    raw.push_back({g.base, scale(g.exponent, n)});
                } else {
                    std::vector<Factor> alone{g};
                    raw.push_back({make_product(1.0, alone), exponent});
                }
            }
            return merge_product(coefficient, std::move(raw));
        }
        if (!is_whole(n) && b.kind == Kind::product && b.value == 1 && b.count == 1) {
            // (f^k)^n = f^(k n) for a positive f, or where both k and k n are
            // fractions, so that neither side is defined below 0.
            const Factor g = factors_[b.first];
            const bool fraction = is_number(g.exponent) && !is_whole(forms_[g.exponent].value) &&
                                  !is_whole(forms_[g.exponent].value * n);
            if (forms_[g.base].positive || fraction) return single_factor(g.base, scale(g.exponent, n));
        }
        return single_factor(base, exponent);
    }
    if (b.kind == Kind::product && b.value == 1 && b.count == 1 && forms_[factors_[b.first].base].positive) {
        const Factor g = factors_[b.first];
        return single_factor(g.base, times(g.exponent, exponent));
    }
    return single_factor(base, exponent);
}

// ---- Reading the tree ----

bool in_sum_chain(const EqnNode* n) { return n->type == NT_PLUS || n->type == NT_MINUS; }
bool in_product_chain(const EqnNode* n) { return n->type == NT_TIMES || n->type == NT_DIVIDE; }

// Before the tree is read, every node's mark says how it is read: as a
// member of the chain of the node above it (on the dividend or the divisor
// side of that chain), or on its own. A quotient that stands in a divisor
// is read on its own: a / (b / c) is not a * c / b, which is defined where
// c is 0. The marks are negative, so they never look like a form's number.
constexpr int32_t MEMBER = -1;
constexpr int32_t MEMBER_IN_DIVISOR = -2;
constexpr int32_t READ_ALONE = -3;

bool is_member(const EqnNode* n) { return n->mark == MEMBER || n->mark == MEMBER_IN_DIVISOR; }

int32_t reading_of(const EqnNode* n) {
    const EqnNode* p = n->parent;
    if (p == nullptr) return READ_ALONE;
    if (in_sum_chain(n) && in_sum_chain(p)) return MEMBER;
    if (!in_product_chain(n) || !in_product_chain(p)) return READ_ALONE;
    const bool in_divisor = (p->mark == MEMBER_IN_DIVISOR) != (p->type == NT_DIVIDE && p->right == n);
    if (!in_divisor) return MEMBER;
    return n->type == NT_DIVIDE ? READ_ALONE : MEMBER_IN_DIVISOR;
}

/// Marks every node with its reading, parents before their operands.
void mark_readings(EqnNode* root) {
    std::vector<EqnNode*> pending{root};
    while (!pending.empty()) {
        EqnNode* n = pending.back();
        pending.pop_back();
        n->mark = reading_of(n);
        if (n->left != nullptr) pending.push_back(n->left);
        if (n->right != nullptr) pending.push_back(n->right);
    }
}

/// The operands of the chain below top, each with its weight (sum) or its
/// sign of exponent (product); the operands hold their forms in their marks.
FormId Collector::chain_form(const EqnNode* top, bool sum) {
    auto member = [top](const EqnNode* n) { return n == top || is_member(n); };
    std::vector<std::pair<const EqnNode*, int>>& pending = pending_;
    std::vector<std::pair<FormId, double>>& addends = addends_;
    std::vector<std::pair<FormId, int>>& factors = factors_in_chain_;
    pending.assign(1, {top, 1});
    addends.clear();
    factors.clear();
    memo_.begin(sum ? 1 : 2);
    while (!pending.empty()) {
        const auto [n, sign] = pending.back();
        pending.pop_back();
        if (member(n)) {
            const bool inverse = n->type == NT_MINUS || n->type == NT_DIVIDE;
            pending.push_back({n->right, inverse ? -sign : sign});
            pending.push_back({n->left, sign});
            continue;
        }
        const auto f = static_cast<FormId>(n->mark);
        memo_.add(uint64_t{f} << 1 | (sign < 0 ? 1 : 0));
        if (sum)
            addends.push_back({f, static_cast<double>(sign)});
        else
            factors.push_back({f, sign});
    }
    if (const FormId known = memo_.find(); known != NO_FORM) return known;
    const FormId made = sum ? add(addends) : multiply(1.0, factors);
    memo_.store(made);
    return made;
}

FormId Collector::power_of_operands(FormId base, FormId exponent) {
    memo_.begin(3);
    memo_.add(base);
    memo_.add(exponent);
    if (const FormId known = memo_.find(); known != NO_FORM) return known;
    const FormId made = power(base, exponent);
    memo_.store(made);
    return made;
}

FormId Collector::form_of_node(const EqnNode* node) {
    const int32_t t = node->type;
    const bool two = is_infix(t) || t == NT_BESSJ;
    const bool one = is_one_operand_function(t) && t != NT_BESSJ;
    if (two && (node->left == nullptr || node->right == nullptr)) throw LeaveUnchanged{};
    if (one && (node->left == nullptr || node->right != nullptr)) throw LeaveUnchanged{};
    auto of = [](const EqnNode* n) { return static_cast<FormId>(n->mark); };
    switch (t) {
    case NT_NUMBER: return number(node->value);
    case NT_VARIABLE:
    case NT_PI: return leaf(t, t == NT_VARIABLE ? node->value : 0.0);
    case NT_PLUS:
    case NT_MINUS: return chain_form(node, true);
    case NT_TIMES:
    case NT_DIVIDE: return chain_form(node, false);
    case NT_POWER:
    case NT_STARSTAR: return power_of_operands(of(node->left), of(node->right));
    case NT_COMB:
    case NT_PERM:
    case NT_BESSJ: return function(t, of(node->left), of(node->right));
    default:
        if (one) return function(t, of(node->left), NO_FORM);
        throw LeaveUnchanged{};
    }
}

FormId Collector::from_tree(EqnNode* root) {
    FormId result = NO_FORM;
    mark_readings(root);
    // Post-order: the operands' forms are in their marks when a node is
    // read. Only the top of a chain of sums or products reads the chain.
    for_each_postorder(root, [&](EqnNode* n) {
        if (is_member(n)) {
            if (n->left == nullptr || n->right == nullptr) throw LeaveUnchanged{};
            return;
        }
        const FormId f = form_of_node(n);
        if (f > static_cast<FormId>(INT32_MAX)) throw LeaveUnchanged{};
        n->mark = static_cast<int32_t>(f);
        if (n->parent == nullptr) result = f;
    });
    return result;
}

// ---- Writing the tree ----

OwnedNode Collector::to_tree(NodeStore& store, FormId root) {
    store_ = &store;
    OwnedNode tree = own_subtree(store, store.allocate());
    tasks_.push_back({tree.get(), root, NO_FORM});
    while (!tasks_.empty()) {
        const Task task = tasks_.back();
        tasks_.pop_back();
        if (task.exponent == NO_FORM) {
            write(task.dest, task.form);
        } else {
            EqnTree::set_node(task.dest, NT_POWER, 0.0, 0);
            tasks_.push_back({operand(task.dest, false), task.form, NO_FORM});
            tasks_.push_back({operand(task.dest, true), task.exponent, NO_FORM});
        }
    }
    return tree;
}

void Collector::write(EqnNode* dest, FormId id) {
    const Form f = forms_[id];
    switch (f.kind) {
    case Kind::number:
    case Kind::leaf:
        EqnTree::set_node(dest, f.type, f.value, 0);
        return;
    case Kind::function:
        EqnTree::set_node(dest, f.type, 0.0, 0);
        tasks_.push_back({operand(dest, false), f.a, NO_FORM});
        if (f.b != NO_FORM) tasks_.push_back({operand(dest, true), f.b, NO_FORM});
        return;
    case Kind::product:
        write_product(dest, f);
        return;
    case Kind::sum:
        write_sum(dest, f);
        return;
    }
}

/// A left-grouped chain of the items; each item after the first joins the
/// ones before it with its own operator.
void Collector::write_chain(EqnNode* dest, const std::vector<Item>& items) {
    EqnNode* cur = dest;
    for (std::size_t i = items.size() - 1; i > 0; --i) {
        EqnTree::set_node(cur, items[i].op, 0.0, 0);
        tasks_.push_back({operand(cur, true), items[i].form, items[i].exponent});
        cur = operand(cur, false);
    }
    tasks_.push_back({cur, items[0].form, items[0].exponent});
}

/// coefficient * numerator factors / denominator factors; a factor with a
/// negative exponent is written in the denominator with the exponent
/// negated. Coefficient 0 (kept for a product not defined everywhere) is
/// written t - t.
void Collector::write_product(EqnNode* dest, const Form& f) {
    std::vector<Factor> unit(&factors_[f.first], &factors_[f.first] + f.count);
    if (f.value == 0) {
        const FormId t = make_product(1.0, unit);
        write_chain(dest, {{t, NO_FORM, NT_PLUS}, {t, NO_FORM, NT_MINUS}});
        return;
    }
    std::vector<Item> numerator, denominator;
    for (const Factor& g : unit) {
        const Form& e = forms_[g.exponent];
        const bool negative = e.kind == Kind::number ? e.value < 0 : (e.kind == Kind::product && e.value < 0);
        const FormId shown = negative ? scale(g.exponent, -1) : g.exponent;
        // b^-e is written 1 / b^e only where that division reads back as
        // b^-e: for another base (o^-x, defined at o = 0 for x < 0) it would
        // be kept whole as a divisor, another form in another place.
        if (negative && !inverts_with_its_domain({g.base, shown})) {
            numerator.push_back({g.base, g.exponent, NT_TIMES});
            continue;
        }
        (negative ? denominator : numerator).push_back({g.base, shown == one_ ? NO_FORM : shown, NT_TIMES});
    }
    EqnNode* top = dest;
    if (!denominator.empty()) {
        EqnTree::set_node(dest, NT_DIVIDE, 0.0, 0);
        write_chain(operand(dest, true), denominator);
        top = operand(dest, false);
    }
    if (numerator.empty()) {
        EqnTree::set_node(top, NT_NUMBER, f.value, 0);
        return;
    }
    if (f.value != 1) {
        EqnTree::set_node(top, NT_TIMES, 0.0, 0);
        EqnTree::set_node(operand(top, false), NT_NUMBER, f.value, 0);
        top = operand(top, true);
    }
    write_chain(top, numerator);
}

/// The terms in order, each after the first joined by + or by - with its
/// coefficient made positive, then the constant.
void Collector::write_sum(EqnNode* dest, const Form& f) {
    std::vector<Item> items;
    for (uint32_t i = 0; i < f.count; ++i) {
        const Term t = terms_[f.first + i];
        if (t.coefficient == 0) {
            items.push_back({t.monomial, NO_FORM, NT_PLUS});
            items.push_back({t.monomial, NO_FORM, NT_MINUS});
        } else if (t.coefficient < 0 && !items.empty()) {
            items.push_back({scaled_monomial(-t.coefficient, t.monomial), NO_FORM, NT_MINUS});
        } else {
            items.push_back({scaled_monomial(t.coefficient, t.monomial), NO_FORM, NT_PLUS});
        }
    }
    if (f.value > 0) items.push_back({number(f.value), NO_FORM, NT_PLUS});
    if (f.value < 0) items.push_back({number(-f.value), NO_FORM, NT_MINUS});
    write_chain(dest, items);
}

std::size_t tree_size(const EqnNode* root) {
    std::size_t n = 0;
    for_each_postorder(const_cast<EqnNode*>(root), [&n](EqnNode*) { ++n; });
    return n;
}

/// A node the tidy of a parse rewrites: an operation on numbers alone, or
/// a power to 0 or 1. Collecting leaves such nodes where its domain rule
/// keeps a factor (x^0 where x may be undefined) or where a sum of its
/// operands became a number (exp (x - x)).
bool tidy_would_rewrite(const EqnNode* n) {
    if (n->left == nullptr) return false;
    const auto is_number = [](const EqnNode* m) { return m->type == NT_NUMBER && m->left == nullptr; };
    if (is_power(n->type) && n->right != nullptr && is_number(n->right) &&
        (n->right->value == 0 || n->right->value == 1))
        return true;
    return is_number(n->left) && (n->right == nullptr || is_number(n->right)) && !is_trig(n->type) &&
           !is_inverse_trig(n->type);
}

/// What reading the collected text back would do first: the parse's tidy,
/// then collecting again, so that a second Simplify of the text changes
/// nothing. Only a tree holding a node the tidy rewrites takes the pass;
/// when the tidy fails (a fold reports), the collected tree stays.
void tidy_as_read_back(Equation& eq) {
    bool rewrites = false;
    for_each_postorder(eq.root, [&rewrites](EqnNode* n) { rewrites = rewrites || tidy_would_rewrite(n); });
    if (!rewrites) return;
    auto again = std::make_unique<Equation>();
    again->delete_subtree(again->root);
    again->root = copy_tree(*again, eq.root).release();
    for (const auto& v : eq.variables) again->append_variable(v->name, v->value);
    again->radians = eq.radians;
    try {
        tidy(*again);
    } catch (const error_struct&) {
        return;
    }
    collect_like_terms(*again);
    eq.swap_tree(*again);
    eq.tree_changed();
}


/// The characters that the texts read back while looking for the round of
/// an equation that could not be collected may hold together, and the most
/// readings. The tidy moves the operands of a chain to other places at each
/// reading, so a round is as long as that move takes to bring them back:
/// 2, 3, 4, 6 or 12 texts in random equations, 49 for a chain of 9 factors.
constexpr std::size_t MAX_READ_BACK_CHARACTERS = std::size_t{1} << 18;
constexpr std::size_t MAX_READINGS = 1024;

/// Gives the variable leaves of tree, numbered as in from, the numbers of
/// the same names in to. False when to lacks one of the names.
bool renumber_variables(EqnNode* tree, const Equation& from, const Equation& to) {
    std::vector<int> number(static_cast<std::size_t>(from.variable_count()) + 1, 0);
    for (int i = 1; i <= from.variable_count(); ++i)
        for (int j = 1; j <= to.variable_count() && number[static_cast<std::size_t>(i)] == 0; ++j)
            if (std::strcmp(from.variable_name(i), to.variable_name(j)) == 0) number[static_cast<std::size_t>(i)] = j;
    bool named = true;
    for_each_postorder(tree, [&](EqnNode* n) {
        if (n->type != NT_VARIABLE) return;
        const int32_t v = n->var_number();
        const int renumbered = v >= 1 && v <= from.variable_count() ? number[static_cast<std::size_t>(v)] : 0;
        if (renumbered == 0) named = false;
        else n->value = renumbered;
    });
    return named;
}

/// A tree that could not be collected stays as the tidy left it, but
/// reading its text back tidies it again, and the tidy of a tidied tree may
/// move a factor to and fro: 7x * pi reads back as 7pi * x, which reads
/// back as 7x * pi. Of the texts that reading back goes round, the least is
/// kept, with the tree it reads into: every text of the round leads to the
/// same one, so a second Simplify of the text changes nothing. Where a text
/// does not read back, or no round shows within the bounds above, the tree
/// stays.
void settle_on_its_reading(Equation& eq) {
    const QuietListing quiet;
    EqnParser parser;
    std::vector<std::string> texts{print(eq)};
    std::vector<std::unique_ptr<Equation>> readings;
    readings.push_back(nullptr);  // the first text is eq's own
    std::size_t characters = 0;
    for (std::size_t i = 0; i < MAX_READINGS; ++i) {
        characters += texts.back().size();
        if (characters > MAX_READ_BACK_CHARACTERS) return;
        std::unique_ptr<Equation> again;
        try {
            again = parser.parse(texts.back().c_str());
        } catch (const error_struct&) {
            return;
        }
        const auto met = std::find(texts.begin(), texts.end(), again->text);
        if (met == texts.end()) {
            texts.push_back(again->text);
            readings.push_back(std::move(again));
            continue;
        }
        const auto least = std::min_element(met, texts.end());
        Equation* chosen = readings[static_cast<std::size_t>(least - texts.begin())].get();
        if (chosen == nullptr || !renumber_variables(chosen->root, *chosen, eq)) return;
        eq.swap_tree(*chosen);
        eq.tree_changed();
        return;
    }
}

}  // namespace

bool collect_like_terms(Equation& eq) {
    if (eq.root == nullptr) return false;
    const std::size_t source = tree_size(eq.root);
    const std::size_t limit = std::max(MAX_SIMPLIFY_NODES, std::min(source, SIZE_MAX / 16) * SIMPLIFY_GROWTH);
    OwnedNode tree;
    try {
        Collector collector(eq, 2 * limit, source);
        const FormId root = collector.from_tree(eq.root);
        if (collector.size_of(root) > limit) return false;
        tree = collector.to_tree(eq.nodes(), root);
    } catch (const LeaveUnchanged&) {
        eq.mark_subtree(0);
        return false;
    }
    eq.delete_subtree(eq.root);
    eq.root = tree.release();
    eq.tree_changed();
    return true;
}

void simplify_unshared(Equation& eq) {
    // A tree that could not be collected stays as it was, or as its text
    // reads back, as in simplify_and_print.
    if (collect_like_terms(eq))
        tidy_as_read_back(eq);
    else
        settle_on_its_reading(eq);
    print_text(eq);
    eq.prepare_evaluation();
}

void simplify_and_print(Equation& eq) {
    // The collected tree is printed before the old one is released, so a
    // failure leaves the equation as it was.
    auto copy = std::make_unique<Equation>();
    copy->delete_subtree(copy->root);
    copy->root = copy_tree(*copy, eq.root).release();
    for (const auto& v : eq.variables) copy->append_variable(v->name, v->value);
    copy->radians = eq.radians;
    // A tree that could not be collected (a number that overflows, a result
    // too large) stays as it was, or as its text reads back: the tidy pass
    // that follows a collection would only reorder it, and again at every
    // Simplify.
    if (collect_like_terms(*copy))
        tidy_as_read_back(*copy);
    else
        settle_on_its_reading(*copy);
    std::string text = print(*copy);
    eq.swap_tree(*copy);
    eq.text = std::move(text);
    eq.tree_changed();
    eq.prepare_evaluation();
}

}  // namespace zym
