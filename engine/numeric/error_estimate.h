#pragma once

namespace zym {

// When the estimated error of a numerical result is too large to trust the
// result: the estimate is judged against a scale of the problem, not
// against the result itself, which may be 0 (the integral of an odd
// function) while every value that went into it is large.

/// An estimate above this fraction of the scale makes a result doubtful.
/// Smooth integrands and equations at the usual steps (0.1 on ranges of a
/// few units) stay below a ten-thousandth of their scale; an interior pole
/// or an unstable step gives one or two hundredths.
inline constexpr double DOUBTFUL_ERROR_FRACTION = 1e-3;

/// True when `estimate` is a number above DOUBTFUL_ERROR_FRACTION of
/// `scale`; an estimate that is NaN (none could be made) is never doubtful.
inline bool error_is_doubtful(double estimate, double scale) {
    return estimate > DOUBTFUL_ERROR_FRACTION * scale;
}

}  // namespace zym
