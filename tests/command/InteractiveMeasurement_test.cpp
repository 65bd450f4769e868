// One interactive measurement from the pick to the document and back: the
// command measures a product of two parts of different densities, its dialog
// shows the values, OK keeps the measure in the product, the document file
// keeps it, an update of the reloaded product makes it follow an edited part;
// a picked line, the edit mode, the export and the geometry creation each
// work on what the dialog shows. Expected values are closed forms of boxes.
#include "CommandFixture.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MeasureCommandArgument.h"
#include "ZORDlgFileInertiaExport.h"
#include "ZORDlgMeasureInertiaGeometryCreation.h"
#include "ZORInertiaReportWriter.h"
#include "ZORMeasureComputeInertia.h"
#include "ZORQelMeasFeatServices.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgEditor.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORApplicationFrame.h"
#include "knowledge/ZORParmDictionary.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "system/ZORSettingRepository.h"
#include "vyx/ZORVYXGeoCreationPanel.h"
#include "zhost/Features.h"
#include "zhost/Frame.h"
#include "zhost/Moves.h"
#include "zhost/OpenDocuments.h"
#include "zhost/Settings.h"
#include "zhost/Ui.h"
#include "support/UpdateKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCharac = "MainFrame/ResultFrame/CharacAndCoFGFrame/CharacFrame";
constexpr const char* kCentre = "MainFrame/ResultFrame/CharacAndCoFGFrame/CenterOfGravityFrame";
constexpr const char* kButtons = "MainFrame/ButtonFrame";
constexpr const char* kTabs = "MainFrame/TabResultFrame/TabResultCont";

// A box given by its corner and edges (m) and its density (kg/m3).
struct Box {
  double corner[3], edge[3], density;
  double Mass() const { return edge[0] * edge[1] * edge[2] * density; }
  double G(int k) const { return corner[k] + edge[k] / 2; }
  // Diagonal of the inertia matrix at its own centre (kg m2).
  double IG(int k) const {
    const double a = edge[(k + 1) % 3], b = edge[(k + 2) % 3];
    return Mass() * (a * a + b * b) / 12;
  }
};

// Mass, centre and diagonal of the matrix at the common centre of boxes,
// and their moment about the line through O along the unit direction d.
struct Boxes {
  std::vector<Box> boxes;
  double Mass() const {
    double m = 0;
    for (const Box& b : boxes)
      m += b.Mass();
    return m;
  }
  double G(int k) const {
    double s = 0;
    for (const Box& b : boxes)
      s += b.Mass() * b.G(k);
    return s / Mass();
  }
  double IG(int k) const {
    double s = 0;
    for (const Box& b : boxes) {
      const double u = b.G((k + 1) % 3) - G((k + 1) % 3), v = b.G((k + 2) % 3) - G((k + 2) % 3);
      s += b.IG(k) + b.Mass() * (u * u + v * v);
    }
    return s;
  }
  double MomentAbout(const double O[3], const double d[3]) const {
    double s = 0;
    for (const Box& b : boxes) {
      double r[3], dot = 0;
      for (int k = 0; k < 3; ++k) {
        r[k] = b.G(k) - O[k];
        dot += r[k] * d[k];
      }
      double dist2 = 0;
      for (int k = 0; k < 3; ++k) {
        const double perp = r[k] - dot * d[k];
        dist2 += perp * perp;
        s += d[k] * d[k] * b.IG(k);
      }
      s += b.Mass() * dist2;
    }
    return s;
  }
};

// Part X: a cube of 200 mm at the origin, 2000 kg/m3. Part Y: 400 x 200 x
// 100 mm, 1000 kg/m3, placed at x = 500 mm. Together 24 kg centred at
// (300, 100, 83.33) mm.
const Box kX{{0, 0, 0}, {0.2, 0.2, 0.2}, 2000};
const Box kY{{0.5, 0, 0}, {0.4, 0.2, 0.1}, 1000};
const Boxes kProduct{{kX, kY}};
// Y moved to x = 600 mm: 24 kg centred at (333.33, 100, 83.33) mm.
const Box kYMoved{{0.6, 0, 0}, {0.4, 0.2, 0.1}, 1000};
const Boxes kMoved{{kX, kYMoved}};
// Then X grown to 300 mm along x.
const Box kXGrown{{0, 0, 0}, {0.3, 0.2, 0.2}, 2000};
const Boxes kGrown{{kXGrown, kYMoved}};

// What a measure stores, or what a fresh measurement gives (SI).
struct Values {
  double mass = 0, volume = 0, g[3] = {0, 0, 0}, mat[6] = {0, 0, 0, 0, 0, 0};
};

Values Read(const ZORISiMeasureInertia_var& m) {
  Values v;
  m->GetMass(v.mass);
  m->GetVolume(v.volume);
  m->GetCoFG(v.g[0], v.g[1], v.g[2]);
  m->GetInertiaMat(v.mat[0], v.mat[1], v.mat[2], v.mat[3], v.mat[4], v.mat[5]);
  return v;
}

Values Read(const ZORMeasureInertiaAssembly& a) {
  Values v;
  v.mass = a.GetMass();
  v.volume = a.GetVolume();
  const ZORMathPoint& g = a.GetInertiaCenter();
  v.g[0] = g.GetX();
  v.g[1] = g.GetY();
  v.g[2] = g.GetZ();
  const ZORMath3x3Matrix& m = a.GetInertiaMatrix();
  const double six[6] = {m.GetCoef(1, 1), m.GetCoef(2, 2), m.GetCoef(3, 3),
                         m.GetCoef(1, 2), m.GetCoef(1, 3), m.GetCoef(2, 3)};
  std::copy(six, six + 6, v.mat);
  return v;
}

void ExpectNear(const Values& got, const Values& expected, double tolerance, const char* what) {
  EXPECT_NEAR(got.mass, expected.mass, tolerance) << what;
  EXPECT_NEAR(got.volume, expected.volume, tolerance) << what;
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(got.g[k], expected.g[k], tolerance) << what << " G" << k;
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(got.mat[k], expected.mat[k], tolerance) << what << " I" << k;
}

// The closed form of boxes: mass, volume, centre and the diagonal of the matrix.
void ExpectClosedForm(const Values& v, const Boxes& b, const char* what) {
  double volume = 0;
  for (const Box& box : b.boxes)
    volume += box.Mass() / box.density;
  EXPECT_NEAR(v.mass, b.Mass(), 1e-9) << what;
  EXPECT_NEAR(v.volume, volume, 1e-12) << what;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(v.g[k], b.G(k), 1e-12) << what << " G" << k;
    EXPECT_NEAR(v.mat[k], b.IG(k), 1e-12) << what << " I" << k;
  }
}

ZORMathTransformation Translation(double x, double y, double z) {
  const double c[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
  return ZORMathTransformation(c);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text without its "Date" line.
std::string WithoutDate(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line))
    if (line.rfind("Date\t", 0) != 0) out.append(line).append("\n");
  return out;
}

class InteractiveMeasurementTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    testsupport::EnableEveryUpdateKey();
    // Every page of the result area, so that the reference buttons exist.
    int flags[40] = {};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
      flags[i] = 1;
    zhost::Settings().Create("Wendrix")->WriteSetting("MeasInertiaCustomisation", flags, 40);
    dir_ = fs::temp_directory_path() / ("zor_road_" + std::to_string(::getpid()));
    fs::create_directories(dir_);

    partX_ = zhost::NewDocument("ZORPart");
    padX_ = zhost::AddPad(zhost::MainBody(partX_), CommandTest::Box(0, 0, 0, 200, 200, 200));
    zhost::SetMaterial(zhost::PartOf(partX_), 2000.0);
    partY_ = zhost::NewDocument("ZORPart");
    padY_ = zhost::AddPad(zhost::MainBody(partY_), CommandTest::Box(0, 0, 0, 400, 200, 100));
    zhost::SetMaterial(zhost::PartOf(partY_), 1000.0);
    product_ = zhost::NewDocument("ZORProduct");
    instX_ = zhost::AddInstance(zhost::RootProduct(product_), partX_);
    instY_ = zhost::AddInstance(zhost::RootProduct(product_), partY_, Translation(500, 0, 0));
    editor_ = zhost::OpenInEditor(product_);
    zhost::ClearNotifications();
  }
  void TearDown() override {
    if (cmd_) End(false);
    if (editor_) zhost::CloseEditor(editor_);
    zhost::RunIdle();
    CommandTest::TearDown();
    fs::remove_all(dir_);
  }

  // The command started, the keep option checked in its dialog, the product picked.
  void MeasureTheProduct() {
    cmd_ = Start();
    ASSERT_NE(cmd_, nullptr);
    dialog_ = cmd_->GetDialog();
    ASSERT_NE(dialog_, nullptr);
    zhost::Ui::Toggle(
        zhost::Ui::Find<ZORDlgCheckButton>(dialog_, std::string(kButtons) + "/KeepState"));
    ASSERT_EQ(cmd_->GetKeepState(), 1);
    zhost::Ui::Pick({PathTo(zhost::RootProduct(product_))});
  }
  // The dialog's OK or Cancel, then the idle that ends the command.
  void End(bool ok) {
    if (ok)
      zhost::Ui::Ok(dialog_);
    else
      zhost::Ui::Cancel(dialog_);
    zhost::RunIdle();
    cmd_ = nullptr;
    dialog_ = nullptr;
  }
  // A fresh measurement of the product by the engine.
  Values Fresh(ZORDocument* product) {
    ZORPathElement* paths[1] = {PathTo(zhost::RootProduct(product))};
    ZORMeasureInertiaAssembly assembly;
    int status = 0;
    ZORSiMeasureItemType type = ItemNone;
    EXPECT_GE(ComputeInertiaFromPaths(paths, 1, "Product", &assembly, &status, &type, 1, 0, 1, 1, 1,
                                      1, 1, 0, 1),
              0);
    return Read(assembly);
  }
  std::vector<ZORISiMeasureInertia_var> Measures(ZORDocument* doc) {
    std::vector<ZORISiMeasureInertia_var> out;
    for (ZORBaseUnknown* m : zhost::MeasureContainer(doc)->Members())
      if (ZORISiMeasureInertia_var measure(m); !!measure) out.push_back(measure);
    return out;
  }

  std::string Text(const std::string& path) const {
    auto* editor = zhost::Ui::Find<ZORDlgEditor>(dialog_, path);
    return editor ? editor->GetText().ConvertToChar() : "<none>";
  }
  std::string RowText(const std::string& parent, const std::string& labelFrame) const {
    return shown::RowText(zhost::Ui::Find(dialog_, parent), labelFrame);
  }
  // The dialog shows `v`: volume, mass, centre (mm) and the matrix at the centre.
  void ExpectShown(const Values& v, const char* what) {
    EXPECT_EQ(Text(std::string(kCharac) + "/VolumeFrame_E/Volume"), shown::Printed("VOLUME", v.volume))
        << what;
    EXPECT_EQ(Text(std::string(kCharac) + "/MassFrame_E/Mass"), shown::Printed("MASS", v.mass)) << what;
    const char* axes[3] = {"/CoFGxFrame_E/X", "/CoFGyFrame_E/Y", "/CoFGzFrame_E/Z"};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Text(std::string(kCentre) + axes[k]), shown::Printed("LENGTH", v.g[k] * 1000)) << what;
    const std::string g = std::string(kTabs) + "/TabPageInertiaG/FrameInertiaG/InertiaMatrixG";
    const char* frames[6] = {"IXX_F", "IYY_F", "IZZ_F", "IXY_F", "IXZ_F", "IYZ_F"};
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(RowText(g, frames[k]), shown::Printed("INERTIAMOMENT", v.mat[k])) << what << frames[k];
  }

  fs::path dir_;
  ZORDocument* partX_ = nullptr;
  ZORDocument* partY_ = nullptr;
  ZORDocument* product_ = nullptr;
  ZORFeatureObject* padX_ = nullptr;
  ZORFeatureObject* padY_ = nullptr;
  ZORProductObject* instX_ = nullptr;
  ZORProductObject* instY_ = nullptr;
  ZORFrmEditor* editor_ = nullptr;
  ZORSiLaMeasureInertiaCmd* cmd_ = nullptr;
  ZORDlgMeasureInertiaDialog* dialog_ = nullptr;
};

TEST_F(InteractiveMeasurementTest, TheShownValuesAreKeptSavedReloadedAndFollowAMoveAndAnEdit) {
  const Values fresh = Fresh(product_);
  ExpectClosedForm(fresh, kProduct, "engine");
  MeasureTheProduct();
  ASSERT_EQ(dialog_->GetItemType(), 3);
  ExpectShown(fresh, "dialog");
  // Two densities: the dialog says so instead of showing one of them.
  EXPECT_EQ(Text(std::string(kCharac) + "/DensityFrame_E/Density"), "Mixed");
  End(true);

  // OK kept the measure in the product, with what was shown.
  std::vector<ZORISiMeasureInertia_var> measures = Measures(product_);
  ASSERT_EQ(measures.size(), 1u);
  const Values kept = Read(measures[0]);
  ExpectNear(kept, fresh, 1e-15, "kept");
  const std::string alias = ZORILinkableObject_var(measures[0])->GetAlias().ConvertToChar();
  measures.clear();

  // The product's file keeps it, bit for bit.
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(partX_, (dir_ / "X.zdoc").string(), &message), S_OK) << message;
  ASSERT_EQ(zhost::SaveDocument(partY_, (dir_ / "Y.zdoc").string(), &message), S_OK) << message;
  ASSERT_EQ(zhost::SaveDocument(product_, (dir_ / "P.zdoc").string(), &message), S_OK) << message;
  paths_.clear();
  zhost::CloseEditor(std::exchange(editor_, nullptr));
  for (ZORDocument* d : {product_, partY_, partX_})
    zhost::CloseDocument(d);
  ZORDocument* back = nullptr;
  ASSERT_EQ(zhost::LoadDocument((dir_ / "P.zdoc").string(), back, &message), S_OK) << message;
  editor_ = zhost::OpenInEditor(back);
  measures = Measures(back);
  ASSERT_EQ(measures.size(), 1u);
  const Values reloaded = Read(measures[0]);
  ExpectNear(reloaded, kept, 0.0, "reloaded");
  EXPECT_EQ(ZORILinkableObject_var(measures[0])->GetAlias().ConvertToChar(), alias);

  // Y moves 100 mm along x: the move marks the measure and the host's
  // update of the product brings it to the new closed form, the same as a
  // fresh measurement.
  ZORProductObject* root = zhost::RootProduct(back);
  ASSERT_EQ(root->Children().size(), 2u);
  auto* y = dynamic_cast<ZORProductObject*>(root->Children()[1]);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(zhost::MoveProduct(y, Translation(600, 0, 0)), 1);
  ASSERT_EQ(zhost::UpdateDocument(back), S_OK);
  const Values updated = Read(measures[0]);
  ExpectClosedForm(updated, kMoved, "updated");
  ExpectNear(updated, Fresh(back), 1e-12, "updated");

  // X grows to 300 mm along x in its reloaded part: the edit marks the
  // measure of the whole product, and the update measures it again.
  auto* x = dynamic_cast<ZORProductObject*>(root->Children()[0]);
  ASSERT_TRUE(x && x->ShapePart());
  ZORBodyObject* bodyX = zhost::MainBody(x->ShapePart()->GetDocument());
  ASSERT_EQ(bodyX->Children().size(), 1u);
  auto* padX = dynamic_cast<ZORFeatureObject*>(bodyX->Children()[0]);
  ASSERT_NE(padX, nullptr);
  zhost::Modify(padX, CommandTest::Box(0, 0, 0, 300, 200, 200));
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(measures[0], state);
  EXPECT_EQ(state, ZORMeasNotUpToDate);
  ASSERT_EQ(zhost::UpdateDocument(back), S_OK);
  ExpectClosedForm(Read(measures[0]), kGrown, "after the edit");
  ExpectNear(Read(measures[0]), Fresh(back), 1e-12, "after the edit");
  measures.clear();
}

TEST_F(InteractiveMeasurementTest, PickedReferencesShowTheirClosedFormsAndTheExportWritesThem) {
  MeasureTheProduct();
  zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
      dialog_, std::string(kTabs) + "/TabPageInertiaA/FrameInertiaA/SelectAxisA/ButtonAxisA"));
  ZORBRepElement* edge = zhost::Edge(padX_, 1);
  ZORPathElement* edgePath = Keep(zhost::PathTo(edge, {instX_}));
  edge->Release();
  zhost::Ui::Hover(edgePath);
  zhost::Ui::Pick({edgePath});
  ASSERT_NE(dialog_->GetReferenceAxis(), nullptr);
  // The line as the dialog shows it (mm), in metres with a unit direction.
  const ZORMathLine* line = dialog_->GetReferenceAxis();
  const double n = line->GetDirection().Norm();
  const double O[3] = {line->GetOrigin().GetX() * 0.001, line->GetOrigin().GetY() * 0.001,
                       line->GetOrigin().GetZ() * 0.001};
  const double d[3] = {line->GetDirection().GetX() / n, line->GetDirection().GetY() / n,
                       line->GetDirection().GetZ() / n};
  // An edge of the cube X: it lies on one of its faces, along an axis.
  EXPECT_NEAR(std::fabs(d[0]) + std::fabs(d[1]) + std::fabs(d[2]), 1.0, 1e-12);
  const double moment = kProduct.MomentAbout(O, d);
  const std::string a = std::string(kTabs) + "/TabPageInertiaA/FrameInertiaA/InertiaMomentA";
  EXPECT_EQ(Text(a + "/MomentAFrame_E/MomentA"), shown::Printed("INERTIAMOMENT", moment));
  EXPECT_EQ(Text(a + "/RadiusMomentAFrame_E/RadiusMomentA"),
            shown::Printed("LENGTH", std::sqrt(moment / kProduct.Mass()) * 1000));
  // The measurement itself is unchanged by the line.
  ExpectShown(Fresh(product_), "with a line");

  // A vertex of X as the reference point: its page shows the point and the
  // matrix carried there, Ixx(P) = Ixx(G) + m ((Gy - Py)^2 + (Gz - Pz)^2).
  zhost::Ui::Toggle(zhost::Ui::Find<ZORDlgCheckButton>(
      dialog_, std::string(kTabs) + "/TabPageInertiaP/FrameInertiaP/SelectPointP/ButtonPointP"));
  ZORBRepElement* vertex = zhost::Vertex(padX_, 1);
  ZORPathElement* vertexPath = Keep(zhost::PathTo(vertex, {instX_}));
  vertex->Release();
  zhost::Ui::Hover(vertexPath);
  zhost::Ui::Pick({vertexPath});
  ASSERT_NE(cmd_->GetHeldReferencePoint(), nullptr);
  const ZORMathPoint& P = *cmd_->GetHeldReferencePoint();
  const double Pm[3] = {P.GetX() * 0.001, P.GetY() * 0.001, P.GetZ() * 0.001};
  const std::string pp = std::string(kTabs) + "/TabPageInertiaP/FrameInertiaP/";
  EXPECT_EQ(RowText(pp + "PointP", "OXPt_F"), shown::Printed("LENGTH", P.GetX()));
  const char* diagonal[3] = {"IXX_P_F", "IYY_P_F", "IZZ_P_F"};
  for (int k = 0; k < 3; ++k) {
    const double u = kProduct.G((k + 1) % 3) - Pm[(k + 1) % 3];
    const double v = kProduct.G((k + 2) % 3) - Pm[(k + 2) % 3];
    EXPECT_EQ(RowText(pp + "InertiaMatrixP", diagonal[k]),
              shown::Printed("INERTIAMOMENT", kProduct.IG(k) + kProduct.Mass() * (u * u + v * v)))
        << diagonal[k];
  }

  // The export writes the report of the shown result, flags, line and point.
  zhost::Ui::Click(zhost::Ui::Find(dialog_, std::string(kButtons) + "/ExportButton"));
  ZORDlgFileInertiaExport* exporter = dialog_->GetExportDialog();
  ASSERT_NE(exporter, nullptr);
  zhost::Ui::PickFile(exporter, "road.txt", dir_.string());
  zhost::Ui::Ok(exporter);
  int flags[40] = {};
  dialog_->GetDisplayFlags(flags);
  ZORMathLine shownLine(*line);
  ASSERT_NE(dialog_->GetReferencePoint(), nullptr);
  ZORMathPoint shownPoint(*dialog_->GetReferencePoint());
  ZORInertiaReportWriter writer(const_cast<ZORMeasureInertiaAssembly*>(cmd_->GetResult()), flags,
                                &shownLine, &shownPoint, nullptr, 0);
  ZORUnicodeString report("");
  ASSERT_GE(writer.GenerateReport(report, nullptr), 0);
  // The same report but for the time it was made.
  EXPECT_EQ(WithoutDate(ReadFile(dir_ / "road.txt")),
            WithoutDate(std::string(report.ConvertToChar()) + "\n"));
  // Its total row carries the moment and the radius the dialog shows.
  char moment3[32], radius3[32];
  std::snprintf(moment3, sizeof moment3, "| %-24.3f |", moment);
  std::snprintf(radius3, sizeof radius3, "| %-22.3f |", std::sqrt(moment / kProduct.Mass()) * 1000);
  const std::string written = ReadFile(dir_ / "road.txt");
  const std::size_t total = written.find("\nProduct1 ");
  ASSERT_NE(total, std::string::npos);
  const std::string row = written.substr(total, written.find('\n', total + 1) - total);
  EXPECT_NE(row.find(moment3), std::string::npos) << row;
  EXPECT_NE(row.find(radius3), std::string::npos) << row;
  EXPECT_TRUE(zhost::Notifications().empty());
}

TEST_F(InteractiveMeasurementTest, TheEditModeShowsTheStoredValuesAndCancelLeavesTheMeasure) {
  MeasureTheProduct();
  End(true);
  ASSERT_EQ(Measures(product_).size(), 1u);
  ZORISiMeasureInertia_var measure = Measures(product_)[0];
  const Values stored = Read(measure);

  cmd_ = StartEditing(measure);
  ASSERT_NE(cmd_, nullptr);
  ASSERT_EQ(cmd_->IsEditMode(), 1);
  dialog_ = cmd_->GetDialog();
  ASSERT_NE(dialog_, nullptr);
  ExpectShown(stored, "edit mode");
  End(false);

  const auto after = Measures(product_);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->GetImpl(0), measure->GetImpl(0));
  ExpectNear(Read(after[0]), stored, 0.0, "after Cancel");
}

TEST_F(InteractiveMeasurementTest, TheCreatedPointSitsAtTheShownCentre) {
  MeasureTheProduct();
  // The measure lives in the product: the part that takes the geometry is
  // picked in the mock-up's panel.
  zhost::Ui::Click(zhost::Ui::Find(dialog_, std::string(kButtons) + "/CreateGeometry"));
  auto* panel = NewestWindow<ZORVYXGeoCreationPanel>();
  ASSERT_NE(panel, nullptr);
  panel->SetPartPath(Keep(zhost::PathTo(zhost::PartOf(partX_), {instX_})));
  ASSERT_EQ(panel->RaiseCreateGeom(), 1);
  auto* geometry = NewestWindow<ZORDlgMeasureInertiaGeometryCreation>();
  ASSERT_NE(geometry, nullptr);
  zhost::Ui::Click(Named(geometry, "NoAssocGeomRadioButton"));
  zhost::Ui::Click(Named(geometry, "GeomCreationCOG"));
  zhost::Ui::Ok(geometry);
  zhost::RunIdle();
  EXPECT_TRUE(zhost::Notifications().empty());

  ZORIMeasurablePoint_var point;
  for (ZORModelObject* c : zhost::PartOf(partX_)->Children())
    if (auto* set = dynamic_cast<ZORBodyObject*>(c))
      for (ZORModelObject* g : set->Children())
        if (std::string(g->IsA()) == "Point") point = ZORIMeasurablePoint_var(g);
  ASSERT_TRUE(!!point);
  ZORMathPoint p;
  ASSERT_EQ(point->GetPoint(p), S_OK);
  // X sits at the product's origin: the part's frame is the product's (mm).
  EXPECT_NEAR(p.GetX(), kProduct.G(0) * 1000, 1e-9);
  EXPECT_NEAR(p.GetY(), kProduct.G(1) * 1000, 1e-9);
  EXPECT_NEAR(p.GetZ(), kProduct.G(2) * 1000, 1e-9);
  EXPECT_EQ(Text(std::string(kCentre) + "/CoFGxFrame_E/X"), shown::Printed("LENGTH", p.GetX()));
}

} // namespace
