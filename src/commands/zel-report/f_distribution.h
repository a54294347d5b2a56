// The F distribution's quantiles, for the confidence interval of alpha:
// through the regularized incomplete beta function, which the standard
// library does not have.
#pragma once

namespace zel::class_report {

// I_x(a, b), the regularized incomplete beta function, for a, b > 0 and x in [0, 1].
double incomplete_beta(double x, double a, double b);

// The p-quantile (0 < p < 1) of the F distribution with d1 and d2 degrees
// of freedom: the F with P(X <= F) = p.
double f_quantile(double p, double d1, double d2);

}  // namespace zel::class_report
