/*
 * Compiles the text once in the constructor, so that value() only evaluates it at the number last
 * stored through x().
 */
#include "bench/exprtk_peer.h"

#include <stdexcept>

#include <mrpt/3rdparty/exprtk.hpp>

namespace bench {

struct ExprtkPeer::Impl {
    double x = 0.0;
    exprtk::symbol_table<double> symbols;
    exprtk::expression<double> expression;
};

ExprtkPeer::ExprtkPeer(const std::string& text) : impl_(std::make_unique<Impl>()) {
    // The table refers to this variable instead of copying it, so writes through x() reach the
    // expression.
    impl_->symbols.add_variable("x", impl_->x);
    impl_->symbols.add_constants();
    impl_->expression.register_symbol_table(impl_->symbols);
    exprtk::parser<double> parser;
    if (!parser.compile(text, impl_->expression)) throw std::runtime_error(parser.error());
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ExprtkPeer::~ExprtkPeer() = default;

double& ExprtkPeer::x() { return impl_->x; }

double ExprtkPeer::value() const { return impl_->expression.value(); }

}  // namespace bench
