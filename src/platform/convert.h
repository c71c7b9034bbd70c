// Float to int conversions that are never undefined: the program truncates
// toward zero everywhere, and a value that is not finite or does not fit an
// int either drops what needed it or saturates, as the caller chooses.
#pragma once

#include <climits>
#include <cmath>
#include <optional>

namespace sagix {

// The truncation of v when it fits an int; nothing otherwise.
inline std::optional<int> trunc_int(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
    return static_cast<int>(v);
}

// The truncation of v, clamped to the int range; NaN gives 0.
inline int trunc_sat(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0) return INT_MIN;
    if (v >= 2147483647.0) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace sagix
