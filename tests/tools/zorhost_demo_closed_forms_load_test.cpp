// zorhost demo run as a separate process: every figure it prints for the
// bodies of the sample and for the total (centres, matrices at G, principal
// moments and axes, inertial boxes) held against the closed forms of its
// boxes, placed and summed here. The sample: Bracket, a steel box 100 × 50 ×
// 20 mm at the origin and an aluminium box 50³ at x = 100; Pin, a steel box
// 20 × 20 × 100 on [-10, 10]² × [0, 100], placed at (0, 200, 0) and turned a
// quarter about x at (100, 200, 0); Motor, a declared equivalent of 2.5 kg at
// (0, 0, 60) in its axes, diag(0.004, 0.004, 0.002) kg·m², placed at (300, 0,
// 0); Cover, a skin 150 × 50 mm at z = 60 with the default 10 kg/m², which
// the total leaves out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/PlacedBodies.h"
#include "support/RunCommand.h"

namespace {

using testsupport::Body;
using testsupport::M3;
using testsupport::V3;

std::string Demo() {
  const testsupport::CommandRun run =
      testsupport::RunCommand(std::string("'") + ZORHOST_PATH + "' demo 2>/dev/null");
  EXPECT_EQ(run.status, 0);
  return run.out;
}

std::string Block(const std::string& out, const std::string& title) {
  const std::size_t start = out.find(title + ": ");
  if (start == std::string::npos) return "";
  return out.substr(start, out.find("\n\n", start) - start) + "\n";
}

// The numbers of the line `label` of the block and of the `extra` lines
// after it (the rows of a matrix).
std::vector<double> Numbers(const std::string& block, const std::string& label, int extra = 0) {
  std::vector<double> out;
  std::size_t at = block.find("\n  " + label);
  if (at == std::string::npos) return out;
  at += 3 + label.size();
  for (int line = 0; line <= extra; ++line) {
    const std::size_t end = block.find('\n', at);
    std::istringstream in(block.substr(at, end - at));
    double v;
    while (in >> v)
      out.push_back(v);
    at = end + 1;
  }
  return out;
}

// Printed with ten significant digits.
void ExpectNear(const std::vector<double>& printed, const std::vector<double>& expected,
                double scale, const char* what) {
  ASSERT_EQ(printed.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(printed[i], expected[i], 1e-9 * scale) << what << " " << i;
}

std::vector<double> Flat(const M3& I) {
  return {I[0][0], I[0][1], I[0][2], I[1][0], I[1][1], I[1][2], I[2][0], I[2][1], I[2][2]};
}

double Largest(const M3& I) {
  return std::max({std::abs(I[0][0]), std::abs(I[1][1]), std::abs(I[2][2])});
}

// The printed axes: unit, orthogonal, right-handed, each an eigenvector of
// the expected matrix for the printed moment of the same rank; then the
// printed box: the extent of the corners along those axes from the centre.
void ExpectAxesAndBox(const std::string& block, const Body& body, bool box) {
  const std::vector<double> moments = Numbers(block, "principal moments");
  ASSERT_EQ(moments.size(), 3u);
  // A diagonal matrix (a tie among its moments is lost precision in the
  // trigonometric roots): its sorted diagonal.
  const bool diagonal = body.I[0][1] == 0 && body.I[0][2] == 0 && body.I[1][2] == 0;
  V3 lambda = testsupport::Eigenvalues(body.I);
  if (diagonal) {
    lambda = {body.I[0][0], body.I[1][1], body.I[2][2]};
    std::sort(lambda.begin(), lambda.end());
  }
  const double scale = Largest(body.I);
  std::vector<V3> axes;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(moments[k], lambda[k], 1e-9 * scale);
    const std::vector<double> a = Numbers(block, "principal axis " + std::to_string(k + 1));
    ASSERT_EQ(a.size(), 3u);
    const V3 u{a[0], a[1], a[2]};
    EXPECT_NEAR(testsupport::Dot(u, u), 1.0, 1e-9);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(testsupport::Dot(body.I[i], u), lambda[k] * u[i], 1e-8 * scale) << i;
    axes.push_back(u);
  }
  EXPECT_NEAR(testsupport::Dot(axes[0], axes[1]), 0.0, 1e-9);
  const V3 cross{axes[0][1] * axes[1][2] - axes[0][2] * axes[1][1],
                 axes[0][2] * axes[1][0] - axes[0][0] * axes[1][2],
                 axes[0][0] * axes[1][1] - axes[0][1] * axes[1][0]};
  EXPECT_NEAR(testsupport::Dot(cross, axes[2]), 1.0, 1e-9);
  if (!box) return;
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  for (const V3& c : body.corners)
    for (int k = 0; k < 3; ++k) {
      const V3 d{c[0] - body.g[0], c[1] - body.g[1], c[2] - body.g[2]};
      lo[k] = std::min(lo[k], testsupport::Dot(d, axes[k]));
      hi[k] = std::max(hi[k], testsupport::Dot(d, axes[k]));
    }
  std::vector<double> origin(body.g.begin(), body.g.end()), length(3);
  for (int k = 0; k < 3; ++k) {
    length[k] = hi[k] - lo[k];
    for (int i = 0; i < 3; ++i)
      origin[i] += lo[k] * axes[k][i];
  }
  ExpectNear(Numbers(block, "bounding box origin"), origin, 1.0, "box origin");
  ExpectNear(Numbers(block, "bounding box lengths"), length, 1.0, "box lengths");
}

TEST(ZorhostDemoClosedForms, EveryPrintedFigureOfTheBodiesAndTheTotal) {
  const std::string out = Demo();
  const Body steel = testsupport::Block({0, 0, 0, 100, 50, 20}, 7800.0);
  const Body aluminium = testsupport::Block({100, 0, 0, 50, 50, 50}, 2700.0);
  const Body bracket = testsupport::Sum({steel, aluminium});
  const Body pin = testsupport::Block({-10, -10, 0, 20, 20, 100}, 7800.0);
  testsupport::Rigid at1, at2;
  at1.t[1] = 200;
  at2.R[1][1] = at2.R[2][2] = 0;
  at2.R[1][2] = -1;
  at2.R[2][1] = 1;
  at2.t[0] = 100;
  at2.t[1] = 200;
  const Body pin1 = testsupport::Placed(pin, at1), pin2 = testsupport::Placed(pin, at2);
  Body motor;
  motor.volume = 7.68e-4;
  motor.mass = 2.5;
  motor.g = {0.3, 0, 0.06};
  motor.I[0][0] = motor.I[1][1] = 0.004;
  motor.I[2][2] = 0.002;
  const Body total = testsupport::Sum({bracket, pin1, pin2, motor});

  struct Case {
    const char* title;
    const Body& body;
    bool box;
  } cases[] = {
      {"Sub-component 1", bracket, true},
      {"Sub-component 2", pin1, true},
      {"Sub-component 3", pin2, true},
      {"Sub-component 4", motor, false},
      {"Total", total, false}, // declared values carry no geometry: no box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string block = Block(out, c.title);
    ASSERT_FALSE(block.empty()) << out;
    ExpectNear(Numbers(block, "mass"), {c.body.mass}, c.body.mass, "mass");
    ExpectNear(Numbers(block, "volume"), {c.body.volume}, c.body.volume, "volume");
    ExpectNear(Numbers(block, "centre of gravity"), {c.body.g[0], c.body.g[1], c.body.g[2]}, 1.0,
               "centre");
    ExpectNear(Numbers(block, "inertia matrix at G", 2), Flat(c.body.I), Largest(c.body.I),
               "matrix at G");
    ExpectAxesAndBox(block, c.body, c.box);
  }
}

} // namespace
