#include "blocks/blockarithmetic.h"

#include <algorithm>
#include <cmath>

namespace BlockArithmetic {

int64_t Truncate(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (v >= kLimit) return INT64_MAX;
    if (v <= -kLimit) return INT64_MIN;
    return static_cast<int64_t>(std::trunc(v));
}

double ClampAnalog(double v) { return std::clamp(v, -double(kAnalogLimit), double(kAnalogLimit)); }

int LimitAndTruncate(double v, int lo, int hi) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(Truncate(std::clamp(v, double(lo), double(hi))));
}

int ScaleAnalog(double w, double gain, int offset) {
    double x = w * gain + offset;
    if (x != 0) {
        // Only the first decimal decides: x.5 and above moves one unit away from zero.
        const double d = std::fabs(std::fmod(std::trunc(10 * x), 10.0));
        if (d >= 5) x += x >= 0 ? 1 : -1;
    }
    return LimitAndTruncate(x, -kAnalogLimit, kAnalogLimit);
}

}  // namespace BlockArithmetic
