#include <algorithm>
#include <cmath>

#include "inertia/ZORSiInertiaServices.h"

namespace {

constexpr int kMaxSweeps = 100;
constexpr double kOffDiagonalRatio = 1e-15; // stop when every |a_pq| < this × ‖A‖
constexpr double kTieRatio = 1e-9;          // equal moments: within this × max|λ|
constexpr double kShortProjection = 1e-6;   // projections skipped in a degenerate eigenspace
constexpr double kSignTie = 1e-9;           // component magnitudes that count as equal

using Mat = double[3][3];

// Cyclic Jacobi on the symmetric a: on return a is diagonal (to the stopping
// ratio) and the columns of v are the eigenvectors.
void Jacobi(Mat a, Mat v) {
  double norm2 = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      norm2 += a[i][j] * a[i][j];
      v[i][j] = i == j ? 1.0 : 0.0;
    }
  const double limit = kOffDiagonalRatio * std::sqrt(norm2);

  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    const double off = std::max({std::fabs(a[0][1]), std::fabs(a[0][2]), std::fabs(a[1][2])});
    if (off < limit) return;
    for (int p = 0; p < 2; ++p) {
      for (int q = p + 1; q < 3; ++q) {
        if (a[p][q] == 0.0) continue;
        // Rotation J(p, q, φ) that zeroes a_pq in Jᵀ·A·J: t = tan φ.
        const double tau = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
        const double t = (tau >= 0.0 ? 1.0 : -1.0) / (std::fabs(tau) + std::hypot(1.0, tau));
        const double c = 1.0 / std::hypot(1.0, t);
        const double s = t * c;
        for (int k = 0; k < 3; ++k) { // A·J and V·J: columns p and q
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
        for (int k = 0; k < 3; ++k) { // Jᵀ·(A·J): rows p and q
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        a[p][q] = a[q][p] = 0.0;
      }
    }
  }
}

// The basis of the eigenspace spanned by axes[first..last]: Gram–Schmidt of
// the projections of x, y, z onto it, replacing those axes in place.
void CanonicalBasis(ZORMathVector axes[3], int first, int last) {
  const int size = last - first + 1;
  ZORMathVector span[3];
  for (int i = 0; i < size; ++i)
    span[i] = axes[first + i];
  const ZORMathVector canonical[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  int found = 0;
  for (const ZORMathVector& e : canonical) {
    if (found == size) break;
    ZORMathVector p;
    for (int i = 0; i < size; ++i)
      p += span[i] * span[i].Dot(e);
    for (int i = 0; i < found; ++i)
      p -= axes[first + i] * p.Dot(axes[first + i]);
    const double length = p.Norm(); // at most the projection's length
    if (length < kShortProjection) continue;
    axes[first + found++] = p / length;
  }
}

// Flips v so that its component of largest magnitude (the first of x, y, z
// among equal magnitudes) is positive.
ZORMathVector WithSignRule(const ZORMathVector& v) {
  const double c[3] = {v.GetX(), v.GetY(), v.GetZ()};
  const double largest = std::max({std::fabs(c[0]), std::fabs(c[1]), std::fabs(c[2])});
  for (double component : c)
    if (std::fabs(component) >= largest - kSignTie) return component < 0.0 ? -v : v;
  return v;
}

} // namespace

int ZORSiMainInertia(const ZORMath3x3Matrix& M, double moments[3], ZORMathVector& v1,
                     ZORMathVector& v2, ZORMathVector& v3) {
  v1 = v2 = v3 = ZORMathVector();
  if (!moments) return 0;
  moments[0] = moments[1] = moments[2] = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!std::isfinite(M.GetCoef(i, j))) return 0;

  // Symmetric part, scaled so that its largest coefficient is 1 (no overflow
  // in the norms and rotations whatever the unit of the input).
  Mat a;
  double scale = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      a[i][j] = M.GetCoef(i + 1, j + 1) / 2.0 + M.GetCoef(j + 1, i + 1) / 2.0;
      scale = std::max(scale, std::fabs(a[i][j]));
    }
  Mat v = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  if (scale > 0.0) {
    for (auto& row : a)
      for (double& c : row)
        c /= scale;
    Jacobi(a, v);
  }

  int order[3] = {0, 1, 2};
  // Stable insertion sort of the three diagonal terms (no buffer).
  for (int k = 1; k < 3; ++k)
    for (int j = k; j > 0 && a[order[j]][order[j]] < a[order[j - 1]][order[j - 1]]; --j)
      std::swap(order[j], order[j - 1]);
  double lambda[3];
  ZORMathVector axes[3];
  for (int k = 0; k < 3; ++k) {
    const int i = order[k];
    lambda[k] = a[i][i];
    axes[k] = ZORMathVector(v[0][i], v[1][i], v[2][i]);
  }

  // Equal moments: runs of neighbours within the tie tolerance (a zero
  // matrix is one run of three).
  const double tie =
      kTieRatio * std::max({std::fabs(lambda[0]), std::fabs(lambda[1]), std::fabs(lambda[2])});
  for (int first = 0; first < 3;) {
    int last = first;
    while (last < 2 && lambda[last + 1] - lambda[last] <= tie)
      ++last;
    if (last > first) CanonicalBasis(axes, first, last);
    first = last + 1;
  }

  v1 = WithSignRule(axes[0]);
  v2 = WithSignRule(axes[1]);
  const ZORMathVector normal = v1.Cross(v2);
  v3 = normal / normal.Norm();
  for (int k = 0; k < 3; ++k)
    moments[k] = lambda[k] * scale;
  return 1;
}
