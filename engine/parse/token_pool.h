#pragma once
// The tokens a parse reads its text into, and the spare ones a parser keeps
// for its next parse. Engine-internal.

#include <cstdint>
#include <utility>

#include "engine/functions/function_table.h"

namespace zym {

/// One token of the text being parsed.
struct EqnToken {
    EqnToken* prev = nullptr;
    EqnToken* next = nullptr;
    int32_t type = NT_NONE;
    double value = 0.0;  ///< a number's value, or a variable's 1-based number
};

/// Tokens given back, linked by `next`, for the next parse: opening a
/// document parses a million short texts. At most SPARE_TOKENS are kept,
/// so a parse of a million-term text leaves no memory held.
class TokenPool {
public:
    TokenPool() = default;
    ~TokenPool() {
        while (spare_ != nullptr) delete std::exchange(spare_, spare_->next);
    }
    TokenPool(const TokenPool&) = delete;
    TokenPool& operator=(const TokenPool&) = delete;

    /// A cleared token; its memory is the pool's until it is given back.
    EqnToken* take() {
        if (spare_ == nullptr) return new EqnToken;
        EqnToken* t = std::exchange(spare_, spare_->next);
        --spare_count_;
        *t = EqnToken{};
        return t;
    }
    void give_back(EqnToken* token) {
        if (spare_count_ >= SPARE_TOKENS) {
            delete token;
            return;
        }
        token->next = std::exchange(spare_, token);
        ++spare_count_;
    }

private:
    static constexpr int SPARE_TOKENS = 4096;
    EqnToken* spare_ = nullptr;
    int spare_count_ = 0;
};

}  // namespace zym
