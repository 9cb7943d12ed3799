#pragma once
// Taylor coefficients of an expression tree in one variable by truncated
// power-series arithmetic: every node carries its first few coefficients
// about the point, computed from its operands' by the recurrence of its
// operation. The cost grows with the square of the number of terms and
// linearly with the size of the tree, where repeated symbolic derivatives
// grow factorially.

#include <cstddef>
#include <vector>

#include "engine/tree/eqn_tree.h"

namespace zym {

/// Most multiply-adds one expansion may take (about a second of work): a
/// tree of a million nodes expanded to 170 terms is refused, not run.
inline constexpr double MAX_TAYLOR_WORK = 1e9;

/// Most coefficients held at once while the tree is walked.
inline constexpr std::size_t MAX_TAYLOR_LIVE_COEFFICIENTS = std::size_t{1} << 24;

/// True when every variable node of the tree is variable `var` and every
/// node is of a type a finished tree holds, so that the coefficients are
/// plain numbers that taylor_coefficients can compute.
bool taylor_applicable(const EqnNode* root, int var);

/// The coefficients f^(k)(a) / k!, k = 0 .. terms - 1, of the tree in
/// variable `var` about a. When `radians` is false the angle functions are
/// those of degree mode, values and derivatives alike: the trigonometric
/// functions take degrees (their derivatives carry pi/180) and the inverse
/// ones give degrees (theirs carry 180/pi).
///
/// Throws error_struct as the symbolic expansion does: first the errors of
/// the value at the point (ErrorCode 8, 5 or 6 naming the node), then, with
/// two or more terms, ErrorCode 10 naming the first node without a
/// derivative rule in the order the symbolic derivative meets them, then
/// the errors of the higher orders (for example ErrorCode 8 for sqrt x at
/// 0). A coefficient that is not finite raises ErrorCode 6; a tree too large
/// for the number of terms raises ErrorCode 10 "expression too large".
std::vector<double> taylor_coefficients(const EqnNode* root, int var, double a, int terms, bool radians);

}  // namespace zym
