#include "f_distribution.h"

#include <cmath>
#include <limits>

namespace zel::class_report {

namespace {

// The continued fraction of I_x(a, b) (modified Lentz), which converges
// quickly for x < (a + 1) / (a + b + 2).
double beta_fraction(double x, double a, double b) {
    constexpr double tiny = 1e-300, epsilon = 1e-16;
    constexpr int most_terms = 1000000;
    const double qab = a + b, qap = a + 1, qam = a - 1;
    double c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < tiny) d = tiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= most_terms; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < epsilon) break;
    }
    return h;
}

}  // namespace

double incomplete_beta(double x, double a, double b) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double log_front = std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    const double front = std::exp(log_front);
    if (x < (a + 1) / (a + b + 2)) return front * beta_fraction(x, a, b) / a;
    return 1 - front * beta_fraction(1 - x, b, a) / b;
}

double f_quantile(double p, double d1, double d2) {
    // X ~ F(d1, d2) exactly when d1 X / (d1 X + d2) ~ Beta(d1 / 2, d2 / 2):
    // the beta quantile, found by halving its interval to the last bit.
    const double a = d1 / 2, b = d2 / 2;
    double low = 0, high = 1;
    for (int step = 0; step < 2000; ++step) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (incomplete_beta(middle, a, b) < p ? low : high) = middle;
    }
    const double x = low + (high - low) / 2;
    return d2 * x / (d1 * (1 - x));
}

}  // namespace zel::class_report
