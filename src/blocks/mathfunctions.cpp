#include "blocks/mathfunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "blocks/blockarithmetic.h"
#include "model/blockobj.h"

using namespace BlockArithmetic;

namespace MathFunction {
namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr int kPole = 32767;

int ClampTruncate(double v) { return LimitAndTruncate(v, -kAnalogLimit, kAnalogLimit); }

// Saturation of the powers by the sign of the factor.
double SignedLimit(double a) { return a > 0 ? kAnalogLimit : a < 0 ? -kAnalogLimit : 0; }

bool IsOddRightAngle(int x) { return x % 90 == 0 && x % 180 != 0; }

int PowerOfTen(int b) {
    int p = 1;
    for (int i = 0; i < b; ++i) p *= 10;
    return p;
}

}  // namespace

int Mod(int x, int b) {
    const int64_t product = int64_t(x) * b;
    if (product == 0) return ToWord(x);
    const int64_t m = x % b;
    return ToWord(product > 0 ? m : m + b);
}

int Rem(int x, int b) { return ToWord(int64_t(x) * b != 0 ? x % b : x); }

int Log(int x, int b, double a) {
    if (x <= 0) return 0;
    double r;
    switch (b) {
        case 0:
            r = a * std::log(double(x));
            break;
        case 1:
            r = a * std::log10(double(x)) * 3.321928094931296;
            break;
        case 2:
            r = a * std::log10(double(x));
            break;
        default:
            return 0;
    }
    return ToWord(ClampTruncate(r));
}

int Sqrt(int x, double a) {
    if (x < 0) return -1;
    if (x == 0) return 0;
    return ClampTruncate(a * std::sqrt(double(x)));
}

int Abs(int x) { return ToWord(std::abs(x)); }

double Pow2(int x, double a) {
    if (x >= 15) return SignedLimit(a);
    if (x <= -15) return 0;
    return ClampAnalog(a * std::exp2(double(x)));
}

double Exp(int x, double a) {
    if (x >= 11) return SignedLimit(a);
    if (x <= -11) return 0;
    return ClampAnalog(a * std::exp(double(x)));
}

int Fix(int x, int b) {
    b = std::clamp(b, 0, 5);
    if (b == 0) return ToWord(x);
    const int p = PowerOfTen(b);
    const int u = ToWord(std::abs(x));
    const int r = u < p ? 0 : u - u % p;
    return ToWord(x <= 0 ? -r : r);
}

int Round(int x, int b) {
    b = std::clamp(b, 0, 5);
    if (b == 0) return ToWord(x);
    const int p = PowerOfTen(b);
    const int u = ToWord(std::abs(x));
    const int rest = u % p;
    const int r = u - rest + (rest >= p / 2 ? p : 0);
    return ToWord(x <= 0 ? -r : r);
}

int Sin(int x, double a) { return x % 180 == 0 ? 0 : ToWord(Truncate(a * std::sin(x * kDeg))); }

int Cos(int x, double a) { return IsOddRightAngle(x) ? 0 : ToWord(Truncate(a * std::cos(x * kDeg))); }

int Tan(int x, double a) { return IsOddRightAngle(x) ? kPole : ClampTruncate(a * std::tan(x * kDeg)); }

int Cot(int x, double a) { return x % 180 == 0 ? kPole : ClampTruncate(a * (1 / std::tan(x * kDeg))); }

int Sec(int x, double a) { return IsOddRightAngle(x) ? kPole : ClampTruncate(a * (1 / std::cos(x * kDeg))); }

int Csc(int x, double a) { return x % 180 == 0 ? kPole : ClampTruncate(a * (1 / std::sin(x * kDeg))); }

int GcdOf(int x, int y) { return x > 0 && y > 0 ? CBlockObj::Gcd(x, y) : 0; }

int LcmOf(int x, int y) {
    if (x <= 0 || y <= 0) return 0;
    const int64_t lcm = int64_t(x / CBlockObj::Gcd(x, y)) * y;
    return lcm > kAnalogLimit ? kAnalogLimit : int(lcm);
}

int Quad(int A, int B, int C, int dir, int y, double a) {
    // Without a square term there is no quadratic root to take.
    if (A == 0) return 0;
    // The two products are 32-bit integer products, as the device computes them.
    const int32_t bb = static_cast<int32_t>(int64_t(B) * B);
    const int32_t ac = static_cast<int32_t>(int64_t(A) * (int64_t(C) - y));
    const double D = double(bb) - 4.0 * double(ac);
    double root = 0;
    if (D == 0) {
        root = double(int64_t(B) / (-2 * int64_t(A)));
    } else if (D > 0) {
        if (dir == 0)
            root = (std::sqrt(D) - B) / (2.0 * A);
        else if (dir == 1)
            root = (-B - std::sqrt(D)) / (2.0 * A);
    }
    return ClampTruncate(root * a);
}

}  // namespace MathFunction
