#pragma once
// The symbolic derivative of an expression tree, shared by differentiation
// and the power series.

#include <cstddef>
#include <memory>

#include "engine/tree/equation.h"
#include "engine/tree/translatable.h"

namespace zym {

class WorkMonitor;

/// Most nodes a raw derivative tree may have before it is tidied, unless the
/// source is large enough for DERIVATIVE_GROWTH to allow more. Repeated
/// derivatives of products grow factorially (and a tree this size takes the
/// tidy about a second), so beyond the bound the derivative fails with
/// ErrorCode 10 "expression too large" instead of exhausting memory.
inline constexpr std::size_t MAX_DERIVATIVE_NODES = 500'000;

/// Nodes a raw derivative may have per node of its source: a long sum whose
/// derivative is no larger than itself is never refused.
inline constexpr std::size_t DERIVATIVE_GROWTH = 4;

/// Most nodes any raw derivative may have, however large its source: about
/// half a gigabyte of nodes. Without it, taking the derivative of a
/// derivative again and again could double the memory in use every time.
inline constexpr std::size_t MAX_DERIVATIVE_NODES_EVER = 8'000'000;

/// Most nodes one power series may make in all: its raw derivatives and
/// the copies of its terms. Derivatives that stay large order after order
/// would otherwise run for minutes and pile up a huge series.
inline constexpr std::size_t MAX_SERIES_NODES = 4 * MAX_DERIVATIVE_NODES;

/// The detail text of the error raised when a tree outgrows its bound.
inline constexpr const char* TOO_LARGE_TEXT = ENGINE_TEXT("engine", "expression too large");

/// The bound on the raw derivative of a source of `source_nodes` nodes:
/// MAX_DERIVATIVE_NODES or DERIVATIVE_GROWTH times the source, the larger,
/// and never more than MAX_DERIVATIVE_NODES_EVER.
std::size_t derivative_node_limit(std::size_t source_nodes);

/// A new parentless tree of `dest`'s nodes holding the derivative of the
/// subtree below `node` with respect to variable number `var` of `source`;
/// dest links it into its tree or releases it. `node` may belong to
/// another equation whose variables are numbered as the source's. Throws
/// error_struct with ErrorCode 10 naming the first node without a rule, or
/// with TOO_LARGE_TEXT when the tree would exceed `node_limit` nodes; no
/// node is left allocated after a throw.
EqnNode* derivative(EqnTree& dest, const Equation& source, const EqnNode* node, int var, std::size_t node_limit);

/// The same within derivative_node_limit of the subtree's size.
EqnNode* derivative(EqnTree& dest, const Equation& source, const EqnNode* node, int var);

/// The first node without a derivative rule, in the order the symbolic
/// derivative visits the tree (a node before its operands, the right
/// operand first under " * " and the powers), or null when there is none:
/// the node derivative() reports.
const EqnNode* first_node_without_derivative(const EqnNode* root);

/// Number of nodes below `node` (itself included), counted up to `limit`:
/// the result is `limit` + 1 once the subtree is known to be larger.
std::size_t count_nodes(const EqnNode* node, std::size_t limit);

/// A new equation holding the derivative of `source` with respect to its
/// variable number `var`: tidied and printed, with the source's variables
/// and their values. Throws error_struct with ErrorCode 10 for a node
/// without a rule or a derivative too large, and the tidy's errors. An
/// optional monitor is told before the derivative is built and before it is
/// tidied, and can stop it then (ErrorCode 0 is thrown).
std::unique_ptr<Equation> differentiate(const Equation& source, int var, WorkMonitor* monitor = nullptr);

/// The derivative as differentiate() makes it, then simplified and printed
/// as simplify_and_print() does (simplify.h): the same equation, without
/// printing and preparing the tree before Simplify. Throws as both do.
std::unique_ptr<Equation> differentiate_simplified(const Equation& source, int var, WorkMonitor* monitor = nullptr);

}  // namespace zym
