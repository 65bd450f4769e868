// Associative geometry of an L-shaped part kept right through edits, moves
// of its instance and a save and reload (then an edit and a move again), in the part's own frame
// and in a part placed in a product. The L is a bar along x and a leg along y, both 20 mm thick:
// its centre and principal axes in the part's frame come from the boxes' own inertia and the
// parallel-axis theorem, computed here.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomCreation.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "measure/ZORIMeasurable.h"
#include "partdesign/ZORIMf3DAxisSystem.h"
#include "product/ZORIContainer.h"
#include "support/UpdateKeys.h"
#include "zhost/Frame.h"
#include "zhost/Idle.h"
#include "zhost/Moves.h"
#include "zhost/OpenDocuments.h"

namespace {

// ---------------------------------------------------------------- closed form
struct Block {
  double x0, y0, z0, dx, dy, dz; // mm
};

// The bar (its length along x given) and the leg standing on its first end.
std::vector<Block> LBody(double barLength) {
  return {{0, 0, 0, barLength, 10, 20}, {0, 10, 0, 10, 40, 20}};
}

struct Frame {
  ZORMathPoint centre; // mm
  ZORMathVector axes[3];
};

// Centre and principal axes of uniform blocks. Every block spans the same z,
// so z is a principal axis and the other two turn in the xy-plane by the
// angle that cancels the product of inertia there.
Frame PrincipalFrame(const std::vector<Block>& blocks) {
  double v = 0, g[3] = {0, 0, 0};
  for (const Block& b : blocks) {
    const double vol = b.dx * b.dy * b.dz;
    v += vol;
    g[0] += vol * (b.x0 + b.dx / 2);
    g[1] += vol * (b.y0 + b.dy / 2);
    g[2] += vol * (b.z0 + b.dz / 2);
  }
  for (double& c : g)
    c /= v;
  double ixx = 0, iyy = 0, ixy = 0; // per unit density, about the centre
  for (const Block& b : blocks) {
    const double vol = b.dx * b.dy * b.dz;
    const double cx = b.x0 + b.dx / 2 - g[0], cy = b.y0 + b.dy / 2 - g[1];
    const double cz = b.z0 + b.dz / 2 - g[2];
    ixx += vol * (b.dy * b.dy + b.dz * b.dz) / 12 + vol * (cy * cy + cz * cz);
    iyy += vol * (b.dx * b.dx + b.dz * b.dz) / 12 + vol * (cx * cx + cz * cz);
    ixy -= vol * cx * cy;
  }
  const double theta = 0.5 * std::atan2(2 * ixy, ixx - iyy);
  Frame f;
  f.centre = ZORMathPoint(g[0], g[1], g[2]);
  f.axes[0] = ZORMathVector(std::cos(theta), std::sin(theta), 0);
  f.axes[1] = ZORMathVector(-std::sin(theta), std::cos(theta), 0);
  f.axes[2] = ZORMathVector(0, 0, 1);
  return f;
}

// Rotation by `degrees` about `axis` (Rodrigues), then the shift (mm).
ZORMathTransformation Placement(ZORMathVector axis, double degrees, double tx, double ty,
                                double tz) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  axis = axis * (1.0 / axis.Norm());
  const double x = axis.GetX(), y = axis.GetY(), z = axis.GetZ();
  const double m[12] = {c + x * x * (1 - c),
                        x * y * (1 - c) - z * s,
                        x * z * (1 - c) + y * s,
                        y * x * (1 - c) + z * s,
                        c + y * y * (1 - c),
                        y * z * (1 - c) - x * s,
                        z * x * (1 - c) - y * s,
                        z * y * (1 - c) + x * s,
                        c + z * z * (1 - c),
                        tx,
                        ty,
                        tz};
  return ZORMathTransformation(m);
}

bool Parallel(const ZORMathVector& v, const ZORMathVector& w) {
  return std::fabs(std::fabs(v.Dot(w)) - v.Norm() * w.Norm()) < 1e-9;
}

// Each direction runs along one of the expected axes, a different one each.
void ExpectAxes(const ZORMathVector (&dirs)[3], const Frame& f) {
  std::vector<int> matched;
  for (const ZORMathVector& d : dirs) {
    EXPECT_NEAR(d.Norm(), 1.0, 1e-9);
    for (int k = 0; k < 3; ++k)
      if (Parallel(d, f.axes[k])) matched.push_back(k);
  }
  std::sort(matched.begin(), matched.end());
  EXPECT_EQ(matched, (std::vector<int>{0, 1, 2}));
}

} // namespace

class GeomPlacementsTest : public FeatureTest {
protected:
  void SetUp() override {
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
    dir_ =
        std::filesystem::temp_directory_path() / ("zor_feature_geom_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    creator_.reset();
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    FeatureTest::TearDown();
    std::filesystem::remove_all(dir_);
  }

  // The L in a new part document, measured in that document or, placed at
  // `placement`, in a new product document; inside a sub-product placed at
  // `module` when one is given.
  void Start(const ZORMathTransformation* placement,
             const ZORMathTransformation* module = nullptr) {
    partDoc_ = Doc("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    ZORBodyObject* body = zhost::MainBody(partDoc_);
    const std::vector<Block> l = LBody(60);
    for (const Block& b : l)
      zhost::AddPad(body, Box(b.x0, b.y0, b.z0, b.dx, b.dy, b.dz));
    ZORPathElement* path = nullptr;
    if (placement) {
      productDoc_ = Doc("ZORProduct");
      module_ = module ? zhost::AddSubAssembly(zhost::RootProduct(productDoc_), "Module", *module)
                       : nullptr;
      instance_ = zhost::AddInstance(module_ ? module_ : zhost::RootProduct(productDoc_), partDoc_,
                                     *placement);
      measureDoc_ = productDoc_;
      path = module_ ? Keep(zhost::PathTo(body, {module_, instance_}))
                     : Keep(zhost::PathTo(body, {instance_}));
    } else {
      measureDoc_ = partDoc_;
      path = PathTo(body);
    }
    editor_ = zhost::OpenInEditor(measureDoc_);
    measure_ = NewKeptVolumeMeasure("PartBody", "PartBody", &path, 1);
    ASSERT_FALSE(!measure_);
    ZORIMoxParmFactory_var factory(
        static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(measureDoc_)));
    ZORIParmPublisher_var publisher(measure_);
    for (const char* n : {"Pt1x", "Pt1y", "Pt1z", "Pt2x", "Pt2y", "Pt2z"})
      publisher->Append(factory->CreateReal(n, 0.0));
    Rebuild();
  }
  ZORFeatureObject* Bar() {
    return dynamic_cast<ZORFeatureObject*>(part_->MainBody()->Children()[0]);
  }
  // The measure measures again; as a distance measure would, it publishes
  // the ends of a 100 mm segment along its first principal axis through its
  // centre (SI, in its own frame).
  void Rebuild() {
    ZORISpecObject_var f(measure_);
    ZORQelMeasFeatServices::SetMeasureNotUptodate(f);
    ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(measureDoc_)));
    // A part document is updated for its part.
    ZORBaseUnknown* updated = nullptr;
    if (measureDoc_ == partDoc_)
      updated = &static_cast<ZORBaseUnknown&>(static_cast<ZORIPrtPart&>(*part_));
    ASSERT_EQ(ZORQelMeasFeatServices::UpdateMeasures(c, updated), S_OK);
    const ZORMathVector g(PublishedValue(measure_, "Gx"), PublishedValue(measure_, "Gy"),
                          PublishedValue(measure_, "Gz"));
    const ZORMathVector a(PublishedValue(measure_, "A1x"), PublishedValue(measure_, "A1y"),
                          PublishedValue(measure_, "A1z"));
    const ZORMathVector e1 = g - a * 0.05, e2 = g + a * 0.05;
    const double ends[6] = {e1.GetX(), e1.GetY(), e1.GetZ(), e2.GetX(), e2.GetY(), e2.GetZ()};
    const char* const names[6] = {"Pt1x", "Pt1y", "Pt1z", "Pt2x", "Pt2y", "Pt2z"};
    ZORIParmPublisher_var publisher(measure_);
    ZORListValZORBaseUnknown_var* list = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", list);
    for (int i = 1; list && i <= list->Size(); ++i) {
      ZORIMoxParm_var p((*list)[i]);
      for (int k = 0; k < 6; ++k)
        if (p->GetName() == ZORUnicodeString(names[k])) p->Valuate(ends[k]);
    }
    delete list;
  }
  void Create() {
    ZORISpecObject_var measure(measure_);
    ZORIPrtPart_var part(static_cast<ZORIPrtPart*>(part_));
    creator_ = std::make_unique<ZORQelMeasureGeomCreation>(measure, part);
    if (instance_) {
      ZORMathTransformation toPart;
      ASSERT_EQ(instance_->AbsolutePosition().Inverse(toPart), S_OK);
      creator_->StoreTransformation(toPart);
    }
    ZORMathPoint ignored, from(0, 0, 0), to(100, 0, 0); // only their distance is read
    ZORMathAxis axis;
    ASSERT_EQ(creator_->CreateCOG(1, ignored), S_OK);
    ASSERT_EQ(creator_->CreateLine(1, from, to, ZORMeasDistMinimum), S_OK);
    ASSERT_EQ(creator_->CreateAxisSystem(1, axis), S_OK);
  }
  // The centre point, the line and the axis system in the part's
  // geometrical set, by their types.
  void Expect(const Frame& f, const char* step) {
    SCOPED_TRACE(step);
    ZORModelObject* set = nullptr;
    for (ZORModelObject* c : part_->Children())
      if (std::string(c->IsA()) == "HybridBody") set = c;
    ASSERT_TRUE(set);
    std::vector<ZORModelObject*> points, lines, axisSystems;
    for (ZORModelObject* c : set->Children()) {
      const std::string type = c->IsA();
      (type == "Point" ? points : type == "Line" ? lines : axisSystems).push_back(c);
    }
    ASSERT_EQ(points.size(), 3u); // the centre, then the line's two points
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(axisSystems.size(), 1u);

    ZORIMeasurablePoint_var point(static_cast<ZORBaseUnknown*>(points[0]));
    ASSERT_TRUE(!!point);
    ZORMathPoint p;
    point->GetPoint(p);
    EXPECT_NEAR(p.DistanceTo(f.centre), 0.0, 1e-9);

    ZORIMf3DAxisSystem_var axisSystem(static_cast<ZORBaseUnknown*>(axisSystems[0]));
    ASSERT_TRUE(!!axisSystem);
    ZORMathAxis made;
    axisSystem->GetMathAxis(made);
    EXPECT_NEAR(made.GetOrigin().DistanceTo(f.centre), 0.0, 1e-9);
    const ZORMathVector dirs[3] = {made.GetFirstDirection(), made.GetSecondDirection(),
                                   made.GetThirdDirection()};
    ExpectAxes(dirs, f);

    ZORIMeasurableLine_var line(static_cast<ZORBaseUnknown*>(lines[0]));
    ASSERT_TRUE(!!line);
    ZORMathPoint origin;
    ZORMathVector direction;
    line->GetOrigin(origin);
    line->GetDirection(direction);
    EXPECT_NEAR((origin + direction * 50.0).DistanceTo(f.centre), 0.0, 1e-9);
    EXPECT_TRUE(Parallel(direction, dirs[0])); // the first principal axis
  }
  // Both documents go and come back from their files (new ones each time:
  // a document still open from a file would be used again).
  void SaveAndReload() {
    std::string message;
    const std::string n = std::to_string(++saves_);
    const std::string partFile = (dir_ / ("L" + n + ".zdoc")).string();
    const std::string productFile = (dir_ / ("P" + n + ".zdoc")).string();
    ASSERT_EQ(zhost::SaveDocument(partDoc_, partFile, &message), S_OK) << message;
    if (productDoc_) {
      ASSERT_EQ(zhost::SaveDocument(productDoc_, productFile, &message), S_OK) << message;
    }
    creator_.reset();
    measure_ = nullptr;
    paths_.clear();
    zhost::CloseEditor(std::exchange(editor_, nullptr));
    for (ZORDocument* d : {productDoc_, partDoc_}) {
      if (!d) continue;
      zhost::CloseDocument(d);
      docs_.erase(std::find(docs_.begin(), docs_.end(), d));
    }
    const std::size_t open = zhost::OpenDocuments().size();
    ZORDocument* back = nullptr;
    ASSERT_EQ(zhost::LoadDocument(productDoc_ ? productFile : partFile, back, &message), S_OK)
        << message;
    const std::vector<ZORDocument*> now = zhost::OpenDocuments();
    for (std::size_t k = open; k < now.size(); ++k)
      docs_.push_back(now[k]);
    measureDoc_ = back;
    if (productDoc_) {
      productDoc_ = back;
      ZORModelObject* top = zhost::RootProduct(back)->Children()[0];
      if (module_) {
        module_ = dynamic_cast<ZORProductObject*>(top);
        ASSERT_TRUE(module_);
        top = module_->Children()[0];
      }
      instance_ = dynamic_cast<ZORProductObject*>(top);
      ASSERT_TRUE(instance_);
      part_ = instance_->ShapePart();
      partDoc_ = part_->GetDocument();
    } else {
      partDoc_ = back;
      part_ = zhost::PartOf(back);
    }
    editor_ = zhost::OpenInEditor(measureDoc_);
    measure_ = ZORISiMeasureInertia_var(zhost::MeasureContainer(measureDoc_)->Members()[0]);
    ASSERT_TRUE(!!measure_);
    measure_->RebuildSpecObjListAndSubscribe();
  }

  int saves_ = 0;
  std::filesystem::path dir_;
  ZORDocument* partDoc_ = nullptr;
  ZORDocument* productDoc_ = nullptr;
  ZORDocument* measureDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORProductObject* instance_ = nullptr;
  ZORProductObject* module_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
  std::unique_ptr<ZORQelMeasureGeomCreation> creator_;
};

TEST_F(GeomPlacementsTest, GeometryStaysOnThePartsCentreAndAxesThroughEditsMovesAndReloads) {
  const ZORMathVector skew(1, 2, 2);
  const ZORMathTransformation shifted = Placement(skew, 0, 120, -40, 75);
  const ZORMathTransformation shiftedMoved = Placement(skew, 0, 150, -40, 75);
  const ZORMathTransformation turned = Placement(skew, 50, 120, -40, 75);
  const ZORMathTransformation turnedMoved = Placement(skew, 80, 150, -40, 75);
  struct Case {
    const char* name;
    const ZORMathTransformation* placement; // null: the part's own document
    const ZORMathTransformation* moved;
    // Set: the part sits in a sub-product placed there, and the moves move
    // the sub-product.
    const ZORMathTransformation* module = nullptr;
  };
  // Created where the placement is a shift alone, or none at all, the geometry
  // must still follow a later move that turns the part.
  const ZORMathTransformation atOrigin = Placement(skew, 0, 0, 0, 0);
  const ZORMathTransformation module = Placement(ZORMathVector(0, 1, 1), 70, 200, -30, 40);
  const ZORMathTransformation moduleMoved = Placement(ZORMathVector(3, -2, 1), 160, -120, 90, 15);
  const Case cases[] = {
      {"own frame", nullptr, nullptr},
      {"shifted", &shifted, &shiftedMoved},
      {"turned about a skew axis and shifted", &turned, &turnedMoved},
      {"shifted, then turned by a move", &shifted, &turnedMoved},
      {"at the product's origin, then turned by a move", &atOrigin, &turnedMoved},
      {"turned in a turned sub-product, the sub-product moved", &turned, &moduleMoved, &module}};
  // The closed forms really are apart: the L's axes are turned in its plane.
  const Frame first = PrincipalFrame(LBody(60)), longer = PrincipalFrame(LBody(90)),
              longest = PrincipalFrame(LBody(120));
  ASSERT_GT(std::fabs(first.axes[0].GetY()), 0.05);
  ASSERT_GT(first.centre.DistanceTo(longer.centre), 5.0);
  ASSERT_GT(std::fabs(first.axes[0].Dot(longer.axes[1])), 0.01);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.placement, c.module);
    Create();
    Expect(first, "created");

    zhost::Modify(Bar(), Box(0, 0, 0, 90, 10, 20));
    Rebuild();
    Expect(longer, "after an edit");

    if (c.moved) {
      EXPECT_GE(zhost::MoveProduct(c.module ? module_ : instance_, *c.moved), 1);
      Rebuild();
      Expect(longer, "after a move of the instance");
    }

    SaveAndReload();
    Expect(longer, "reloaded");

    zhost::Modify(Bar(), Box(0, 0, 0, 120, 10, 20));
    Rebuild();
    Expect(longest, "after an edit of the reloaded part");

    if (c.moved) {
      // Back where it was.
      EXPECT_GE(
          zhost::MoveProduct(c.module ? module_ : instance_, c.module ? *c.module : *c.placement),
          1);
      Rebuild();
      Expect(longest, "after a move of the reloaded instance");
    }

    // The next case starts afresh.
    measure_ = nullptr;
    zhost::CloseEditor(std::exchange(editor_, nullptr));
    instance_ = nullptr;
    module_ = nullptr;
    productDoc_ = nullptr;
  }
}

// The product's file links the part's imports of its measure by their ids in
// the part's file: imports made after that file was written refuse the save
// until the part is saved again.
TEST_F(GeomPlacementsTest, AProductIsNotSavedWithImportsThatItsPartsFileLacks) {
  const ZORMathTransformation shifted = Placement(ZORMathVector(0, 0, 1), 0, 120, -40, 75);
  Start(&shifted);
  std::string message;
  const std::string partFile = (dir_ / "L.zdoc").string(), productFile = (dir_ / "P.zdoc").string();
  ASSERT_EQ(zhost::SaveDocument(partDoc_, partFile, &message), S_OK) << message;
  Create();
  EXPECT_EQ(zhost::SaveDocument(productDoc_, productFile, &message), E_FAIL);
  EXPECT_NE(message.find("holds objects that are not in its file: save it before"),
            std::string::npos)
      << message;
  EXPECT_FALSE(std::filesystem::exists(productFile));
  ASSERT_EQ(zhost::SaveDocument(partDoc_, partFile, &message), S_OK) << message;
  EXPECT_EQ(zhost::SaveDocument(productDoc_, productFile, &message), S_OK) << message;
}

// The centre and the principal axis system of the measured L made in another
// part of the product, as the geometry creation does for the part being
// edited in context: they sit on the L's centre and axes, seen from that
// part, and stay there when that part's instance moves, when the L's
// instance moves, and after an edit.
TEST_F(GeomPlacementsTest, GeometryMadeInAnotherPartStaysOnTheMeasuredCentreAndAxes) {
  const ZORMathTransformation lPlaced = Placement(ZORMathVector(1, 2, 2), 50, 120, -40, 75);
  const ZORMathTransformation lMoved = Placement(ZORMathVector(1, 2, 2), 80, 150, -40, 75);
  const ZORMathTransformation refPlaced = Placement(ZORMathVector(-2, 1, 3), 125, -70, 10, 55);
  const ZORMathTransformation refMoved = Placement(ZORMathVector(3, -2, 1), 160, -120, 90, 15);
  Start(&lPlaced);
  ZORDocument* refDoc = Doc("ZORPart");
  zhost::AddPad(zhost::MainBody(refDoc), Box(0, 0, 0, 5, 5, 5));
  ZORProductObject* ref = zhost::AddInstance(zhost::RootProduct(productDoc_), refDoc, refPlaced);
  ZORPartObject* refPart = zhost::PartOf(refDoc);
  {
    ZORISpecObject_var measure(measure_);
    ZORIPrtPart_var part(static_cast<ZORIPrtPart*>(refPart));
    creator_ = std::make_unique<ZORQelMeasureGeomCreation>(measure, part);
    ZORMathTransformation toRef;
    ASSERT_EQ(ref->AbsolutePosition().Inverse(toRef), S_OK);
    creator_->StoreTransformation(toRef);
    ZORMathPoint ignored;
    ZORMathAxis axis;
    ASSERT_EQ(creator_->CreateCOG(1, ignored), S_OK);
    ASSERT_EQ(creator_->CreateAxisSystem(1, axis), S_OK);
  }
  auto expect = [&](const ZORMathTransformation& l, const ZORMathTransformation& r,
                    double barLength, const char* step) {
    SCOPED_TRACE(step);
    ZORMathTransformation toRef;
    ASSERT_EQ(r.Inverse(toRef), S_OK);
    const Frame inL = PrincipalFrame(LBody(barLength));
    const ZORMathTransformation lToRef = toRef * l;
    const ZORMathPoint want = lToRef * inL.centre;
    ZORModelObject* set = nullptr;
    for (ZORModelObject* c : refPart->Children())
      if (std::string(c->IsA()) == "HybridBody") set = c;
    ASSERT_TRUE(set && set->Children().size() == 2u);
    ZORIMeasurablePoint_var point(static_cast<ZORBaseUnknown*>(set->Children()[0]));
    ASSERT_TRUE(!!point);
    ZORMathPoint p;
    point->GetPoint(p);
    EXPECT_NEAR(p.DistanceTo(want), 0.0, 1e-9);
    ZORIMf3DAxisSystem_var axisSystem(static_cast<ZORBaseUnknown*>(set->Children()[1]));
    ASSERT_TRUE(!!axisSystem);
    ZORMathAxis made;
    axisSystem->GetMathAxis(made);
    EXPECT_NEAR(made.GetOrigin().DistanceTo(want), 0.0, 1e-9);
    const ZORMathVector dirs[3] = {made.GetFirstDirection(), made.GetSecondDirection(),
                                   made.GetThirdDirection()};
    Frame seen = inL;
    seen.centre = want;
    for (ZORMathVector& a : seen.axes)
      a = lToRef * a;
    ExpectAxes(dirs, seen);
  };
  expect(lPlaced, refPlaced, 60, "created");
  zhost::MoveProduct(ref, refMoved); // no measure watches that part
  Rebuild();
  expect(lPlaced, refMoved, 60, "the receiving part moved");
  EXPECT_GE(zhost::MoveProduct(instance_, lMoved), 1);
  Rebuild();
  expect(lMoved, refMoved, 60, "the measured part moved");
  zhost::Modify(Bar(), Box(0, 0, 0, 90, 10, 20));
  Rebuild();
  expect(lMoved, refMoved, 90, "the measured part edited");

  // Saved and reloaded, the receiving part moved back: still on the centre.
  creator_.reset();
  measure_ = nullptr;
  ZORDocument* back = nullptr;
  SaveCloseReload({{refDoc, (dir_ / "Ref.zdoc").string()},
                   {partDoc_, (dir_ / "L.zdoc").string()},
                   {productDoc_, (dir_ / "P.zdoc").string()}},
                  editor_, 3, back);
  ASSERT_TRUE(back);
  productDoc_ = measureDoc_ = back;
  const std::vector<ZORModelObject*> top = zhost::RootProduct(back)->Children();
  ASSERT_EQ(top.size(), 2u);
  instance_ = dynamic_cast<ZORProductObject*>(top[0]);
  ref = dynamic_cast<ZORProductObject*>(top[1]);
  ASSERT_TRUE(instance_ && ref);
  part_ = instance_->ShapePart();
  partDoc_ = part_->GetDocument();
  refPart = ref->ShapePart();
  editor_ = zhost::OpenInEditor(back);
  measure_ = ZORISiMeasureInertia_var(zhost::MeasureContainer(back)->Members()[0]);
  ASSERT_TRUE(!!measure_);
  measure_->RebuildSpecObjListAndSubscribe();
  zhost::MoveProduct(ref, refPlaced);
  Rebuild();
  expect(lMoved, refPlaced, 90, "reloaded, the receiving part moved back");
}
