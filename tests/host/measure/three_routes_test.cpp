// One box in an assembly, measured three ways: the measurement operations of
// the instance (SI, placed by its absolute position), the representation
// services on the instance's representation path (mm, absolute axes) and the
// modeler's 3-D operator on the body (mm, part frame, placed here). All three
// give the SI values of the closed form of the placed box.
#include <algorithm>
#include <cmath>
#include <string>

#include "../product/ModelFixture.h"
#include "inertia/ZORSiInertiaServices.h"
#include "measure/ZORISiMeasureOperations.h"
#include "modeler/ZORDynMassProperties.h"
#include "support/ResultArrays.h"
#include "support/RigidPlacement.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"

namespace {

constexpr double kRel = 1e-12;

using testsupport::Host;
using testsupport::Of;
using testsupport::Rigid;
using testsupport::Scaled;
using testsupport::Tensor;
using testsupport::Then; // (a ∘ b)(p) = a(b(p))
using testsupport::Turn;
using Point = testsupport::Vec;

Point Apply(const Rigid& p, const Point& x) {
  Point y{};
  for (int i = 0; i < 3; ++i) {
    y.v[i] = p.t[i];
    for (int j = 0; j < 3; ++j) y.v[i] += p.R[i][j] * x.v[j];
  }
  return y;
}

// R·J·Rᵀ.
Tensor Apply(const Rigid& p, const Tensor& J) {
  Tensor out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      out.m[i][j] = 0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) out.m[i][j] += p.R[i][k] * J.m[k][l] * p.R[j][l];
    }
  return out;
}

// SI values of one route.
struct Values {
  double area = 0, volume = 0;
  Point centre{};
  Tensor J{};  // J_V at the centre, m5
};

void ExpectSame(const Values& got, const Values& want, const char* route) {
  SCOPED_TRACE(route);
  EXPECT_NEAR(got.area, want.area, kRel * want.area);
  EXPECT_NEAR(got.volume, want.volume, kRel * want.volume);
  const double gNorm = std::sqrt(want.centre.v[0] * want.centre.v[0] +
                                 want.centre.v[1] * want.centre.v[1] +
                                 want.centre.v[2] * want.centre.v[2]);
  double jMax = 0;
  for (const auto& row : want.J.m)
    for (double x : row) jMax = std::max(jMax, std::fabs(x));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got.centre.v[i], want.centre.v[i], kRel * gNorm) << "G" << i + 1;
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(got.J.m[i][j], want.J.m[i][j], kRel * jMax) << "J" << i + 1 << j + 1;
  }
}

ZORRep* RepOf(ZORBaseUnknown* element) {
  ZORI3DGeoVisu_var visu(element);
  return !visu ? nullptr : visu->BuildRep();  // the element keeps it
}

// Box of edges a (x), b (y), c (z) mm with its lowest corner at o, in the
// part's frame: V = abc, A = 2(ab + bc + ca), G = o + (a, b, c)/2,
// J_V = V/12 · diag(b² + c², a² + c², a² + b²).
constexpr double kO[3] = {10, 20, 30};
constexpr double kA = 40, kB = 20, kC = 10;

class ThreeRoutesTest : public ModelTest {};

TEST_F(ThreeRoutesTest, PlacedBoxHasTheSameSiValuesThroughEveryRoute) {
  ZORDocument* partDoc = Doc("ZORPart");
  ZORBodyObject* body = zhost::MainBody(partDoc);
  zhost::AddPad(body, Box(kO[0], kO[1], kO[2], kA, kB, kC));
  ZORPartObject* part = zhost::PartOf(partDoc);

  const double V = kA * kB * kC;
  const Values local{2 * (kA * kB + kB * kC + kC * kA), V,
                     Point{{kO[0] + kA / 2, kO[1] + kB / 2, kO[2] + kC / 2}},
                     Tensor{{{V / 12 * (kB * kB + kC * kC), 0, 0},
                             {0, V / 12 * (kA * kA + kC * kC), 0},
                             {0, 0, V / 12 * (kA * kA + kB * kB)}}}};

  // The instance is turned about a skew axis and moved; optionally it sits in
  // a sub-assembly with a placement of its own, or far from the origin.
  const Rigid skew = Turn(1, 2, 2, 0.7, 100, -50, 25);
  struct Case {
    const char* what;
    bool nested;
    Rigid sub, instance;
  };
  const Case cases[] = {
      {"instance turned about (1, 2, 2) and moved", false, Rigid(), skew},
      {"inside a sub-assembly turned 30 deg about z", true,
       Turn(0, 0, 1, M_PI / 6, 1000, 0, 0), skew},
      {"a kilometre away, turned 2.5 rad about (-3, 4, 12)", true,
       Turn(0, 1, 0, -1.2, 0, 0, 1e6), Turn(-3, 4, 12, 2.5, 1e6, -2e5, 3e5)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZORDocument* assembly = Doc("ZORProduct");
    ZORProductObject* root = zhost::RootProduct(assembly);
    ZORProductObject* father =
        k.nested ? zhost::AddSubAssembly(root, "Sub", Host(k.sub)) : root;
    ZORProductObject* instance = zhost::AddInstance(father, partDoc, Host(k.instance));
    const Rigid placement = k.nested ? Then(k.sub, k.instance) : k.instance;

    // Closed form of the placed box, SI.
    const Values want{local.area * 1e-6, local.volume * 1e-9,
                      Scaled(Apply(placement, local.centre), 1e-3),
                      Scaled(Apply(placement, local.J), 1e-15)};

    // The instance's absolute position is the composition, father first.
    ZORMathTransformation absolute;
    ASSERT_EQ(instance->GetAbsPosition(absolute), S_OK);
    double got[12];
    absolute.GetCoef(got);
    const ZORMathTransformation composed = Host(placement);
    double expected[12];
    composed.GetCoef(expected);
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(got[i], expected[i], kRel * (i < 9 ? 1.0 : 1e6)) << "coefficient " << i;

    // (a) The measurement operations of the instance, at its absolute position.
    {
      ZORISiMeasureOperations_var ops(As<ZORBaseUnknown>(instance));
      ASSERT_TRUE(!!ops);
      ASSERT_EQ(ops->SetPositioning(absolute), S_OK);
      testsupport::ResultArrays r;
      ASSERT_EQ(ops->GetVolumeResults(r.areas, r.volumes, r.centres, r.matrices, r.densities,
                                      r.names, r.count),
                S_OK);
      ASSERT_EQ(r.count, 1);
      ExpectSame({r.areas[0], r.volumes[0], Of(r.centres[0]), Of(r.matrices[0])}, want,
                 "operations");
    }

    // (b) The representation services on [root, (sub,) instance, part, body].
    {
      ZORRepPath path;
      path.AddRep(RepOf(root), 0);
      if (k.nested) path.AddRep(RepOf(father), 0);
      path.AddRep(RepOf(instance), 0);
      path.AddRep(RepOf(part), 0);
      path.AddRep(RepOf(body), 0);
      double volume = 0;
      ZORMathPoint G;
      ZORMath3x3Matrix J;
      ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
      const double area = ZORSiAreaRep(&path, nullptr, 3, 1);
      ExpectSame({area * 1e-6, volume * 1e-9, Scaled(Of(G), 1e-3), Scaled(Of(J), 1e-15)}, want,
                 "representations");
    }

    // (c) The modeler's 3-D operator on the body, placed here.
    {
      std::unique_ptr<ZORListValZORBaseUnknown_var> related(
          As<ZORSpecModelObject>(body)->GetRelatedObjects("ZORBody"));
      ASSERT_TRUE(related && related->Size() == 1);
      ZORVar<ZORBody> modelerBody((*related)[1]);
      ASSERT_TRUE(!!modelerBody);
      ZORTopData data;
      std::unique_ptr<ZORDynMassProperties3D> op(ZORDynCreateMassProperties3D(&data, modelerBody));
      ASSERT_NE(op, nullptr);
      ExpectSame({op->GetArea() * 1e-6, op->GetVolume() * 1e-9,
                  Scaled(Apply(placement, Of(op->GetCenterOfGravity())), 1e-3),
                  Scaled(Apply(placement, Of(op->GetInertiaMatrix())), 1e-15)},
                 want, "modeler operator");
    }
  }
}

}  // namespace
