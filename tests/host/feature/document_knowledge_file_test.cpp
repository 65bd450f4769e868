// A part's knowledge in its document file: parameters, ties and formulas,
// and the points, lines and axis systems they drive, read back working;
// files of the first version still read; broken knowledge records refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/testsupport/DocumentFileText.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxParmServices.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "partdesign/ZORIMf3DAxisSystemFactory.h"
#include "partdesign/ZORITOVFactory.h"
#include "partdesign/ZORShapeDesignObjects.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

using testsupport::ReadAll;
using testsupport::Reseal;
using testsupport::WriteAll;

ZORBaseUnknown* AsUnknown(ZORPartObject* part) {
  return &static_cast<ZORBaseUnknown&>(static_cast<ZORIPrtPart&>(*part));
}

std::vector<ZORBaseUnknown_var> Children(ZORBaseUnknown* publisher, const char* type) {
  std::vector<ZORBaseUnknown_var> out;
  ZORIParmPublisher_var p(publisher);
  ZORListValZORBaseUnknown_var* list = nullptr;
  if (!!p && p->GetDirectChildren(type, list) == S_OK && list)
    for (int i = 1; i <= list->Size(); ++i)
      out.push_back((*list)[i]);
  delete list;
  return out;
}

// The entries of the part's parameter set `name`.
std::vector<ZORBaseUnknown_var> SetEntries(ZORPartObject* part, const char* name) {
  for (auto& set : Children(AsUnknown(part), "ZORIMoxParameterSet"))
    if (ZORIMoxParameterSet_var(set)->GetName() == ZORUnicodeString(name))
      return Children(set, "ZORBaseUnknown");
  return {};
}

ZORMoxParmObject* Parm(const ZORBaseUnknown_var& o) {
  return dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(o));
}

// The file's lines, and the same text with some lines replaced or dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.push_back(line);
  return out;
}
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l + "\n";
  return out;
}
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The id of the knowledge parameter `name` in the file ("" when absent).
std::string PidOf(const std::string& text, const std::string& name) {
  for (const std::string& l : Lines(text)) {
    std::istringstream in(l);
    std::string word, pid, n;
    in >> word >> pid >> n;
    if (word == "kparm" && n == name) return pid;
  }
  return "";
}

class DocumentKnowledgeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    path_ = (std::filesystem::temp_directory_path() /
             ("zor_docknow_" + std::to_string(::getpid()) + ".zdoc"))
                .string();
  }
  void TearDown() override {
    for (ZORDocument* d : docs_)
      zhost::CloseDocument(d);
    std::filesystem::remove(path_);
    std::filesystem::remove(path_ + ".again");
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }

  // A part whose external parameter D (20 mm) drives, through a formula
  // (X = 2 D + 1 mm) and a tie (Y = D), a point; its third coordinate has a
  // formula that is switched off. A second fixed-coordinate point and a line
  // between the two; an axis system whose origin x is tied to D. E is an
  // external parameter with markings and no relation.
  ZORDocument* MakePart() {
    ZORDocument* doc = zhost::NewDocument("ZORPart");
    docs_.push_back(doc);
    ZORPartObject* part = zhost::PartOf(doc);
    ZORBaseUnknown* container = part->GetFeatContainer();
    ZORIMoxParmFactory_var parms(container);
    ZORIMoxRelationFactory_var relations(container);
    ZORITOVFactory_var shapes(container);
    ZORIMf3DAxisSystemFactory_var axes(container);
    ZORIParmPublisher_var publisher(AsUnknown(part));
    ZORIMoxParm_var d = parms->CreateCoordinate("D", 0.02);
    ZORIMoxParm_var e = parms->CreateReal("E", 2.5);
    e->SetBooleanMarking(0, ZORMox::True);
    e->SetIntMarking(0, 3);
    ZOREditorContext(publisher).AddToCurrentExternalParamSet(d);
    ZOREditorContext(publisher).AddToCurrentExternalParamSet(e);
    ZORIMoxParm_var xyz[3] = {parms->CreateCoordinate("X", 0), parms->CreateCoordinate("Y", 0),
                              parms->CreateCoordinate("Z", 0)};
    ZORListValZORBaseUnknown_var inputs;
    inputs.Append(ZORBaseUnknown_var(static_cast<ZORIMoxParm*>(d)));
    const char* bodies[2] = {"a1*2 + 0.001", "a1*3"};
    ZORIMoxParm_var* outputs[2] = {&xyz[0], &xyz[2]};
    for (int i = 0; i < 2; ++i) {
      ZORIMoxRelation_var f;
      EXPECT_EQ(parms->CreateFormula(i == 0 ? "Formula_X" : "Formula_Z", "", "", *outputs[i],
                                     &inputs, bodies[i], nullptr, ZORMox::False, f),
                S_OK);
      if (i == 0) f->Activate(ZORMox::True);
      ZORMoxParmServices::AddToCurrentRelationSet(f, publisher);
    }
    relations->CreateTie(xyz[1], d);
    ZORITOVPoint_var p1 = shapes->CreatePoint(xyz[0], xyz[1], xyz[2]);
    ZORITOVPoint_var p2 = shapes->CreatePoint(100, 0, 0);
    ZORITOVLine_var line = shapes->CreateLine(p1, p2, nullptr);
    for (ZORBaseUnknown* f : {static_cast<ZORBaseUnknown*>(static_cast<ZORITOVPoint*>(p1)),
                              static_cast<ZORBaseUnknown*>(static_cast<ZORITOVPoint*>(p2)),
                              static_cast<ZORBaseUnknown*>(static_cast<ZORITOVLine*>(line))})
      dynamic_cast<ZORDrivenFeatureObject*>(ZORIdentityOf(f))->InsertUnderCurrentFeature();
    ZORIMf3DAxisSystem_var axisSystem;
    EXPECT_EQ(axes->CreateAxisSystem(ZORMathAxis(), axisSystem), S_OK);
    ZORIMoxParm_var twelve[12];
    axisSystem->GetParameters(twelve);
    relations->CreateTie(twelve[0], d);
    return doc;
  }
  // Saves `doc` (kept open) and loads its file into a new document.
  ZORDocument* SaveAndLoad(ZORDocument* doc, std::string* text = nullptr) {
    std::string message;
    EXPECT_EQ(zhost::SaveDocument(doc, path_, &message), S_OK) << message;
    if (text) *text = ReadAll(path_);
    return Load(ReadAll(path_), nullptr);
  }
  // Loads `text`; null, with the reason in `why`, when refused.
  ZORDocument* Load(const std::string& text, std::string* why) {
    const std::string file = path_ + ".again";
    WriteAll(file, text);
    ZORDocument* loaded = nullptr;
    std::string message;
    const ZORResult rc = zhost::LoadDocument(file, loaded, &message);
    if (why) *why = message;
    if (rc != S_OK) return nullptr;
    docs_.push_back(loaded);
    return loaded;
  }
  // The driven features of the main body: the two points, the line, the axis system.
  static std::vector<ZORDrivenFeatureObject*> Driven(ZORDocument* doc) {
    std::vector<ZORDrivenFeatureObject*> out;
    for (ZORModelObject* f : zhost::MainBody(doc)->Children())
      if (auto* d = dynamic_cast<ZORDrivenFeatureObject*>(f)) out.push_back(d);
    return out;
  }

  zhost::Session session_;
  long live_ = 0;
  std::string path_;
  std::vector<ZORDocument*> docs_;
};

TEST_F(DocumentKnowledgeFileTest, ParametersRelationsAndDrivenFeaturesReadBackWorking) {
  ZORDocument* made = MakePart();
  std::string text;
  ZORDocument* back = SaveAndLoad(made, &text);
  ASSERT_TRUE(back);
  ZORPartObject* part = zhost::PartOf(back);

  // The external parameters in their order, with their values and markings.
  const std::vector<ZORBaseUnknown_var> external = SetEntries(part, "External Parameters");
  ASSERT_EQ(external.size(), 2u);
  ZORMoxParmObject* d = Parm(external[0]);
  ZORMoxParmObject* e = Parm(external[1]);
  ASSERT_TRUE(d && e);
  EXPECT_EQ(d->GetName(), ZORUnicodeString("D"));
  EXPECT_EQ(d->StoredValue(), 0.02);
  EXPECT_EQ(e->StoredValue(), 2.5);
  EXPECT_EQ(e->BooleanMarking(0), ZORMox::True);
  EXPECT_EQ(e->IntMarking(0), 3);
  EXPECT_EQ(e->GetType(), nullptr);
  ASSERT_TRUE(d->GetType());

  // The relations in their order, each with its body and activity.
  std::vector<std::string> relations;
  for (auto& r : SetEntries(part, "Relations")) {
    auto* rel = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(r));
    ASSERT_TRUE(rel);
    relations.push_back(std::string(rel->GetName().ConvertToChar()) + "=" + rel->Body() +
                        (rel->IsActive() == ZORMox::True ? " on" : " off"));
  }
  EXPECT_EQ(relations, (std::vector<std::string>{"Formula_X=a1*2 + 0.001 on", "Formula_Z=a1*3 off",
                                                 "Tie=a1 on", "Tie=a1 on"}));

  // The features are driven as they were: the point by its coordinates, the
  // line by both points, the axis system by its twelve parameters.
  const std::vector<ZORDrivenFeatureObject*> driven = Driven(back);
  ASSERT_EQ(driven.size(), 4u);
  ZORDrivenFeatureObject* point = driven[0];
  ZORDrivenFeatureObject* line = driven[2];
  ZORDrivenFeatureObject* axisSystem = driven[3];
  ASSERT_TRUE(point->IsPointFeature() && line->IsLine() && axisSystem->IsAxisSystem());
  EXPECT_EQ(point->DrivingParameters().size(), 3u);
  EXPECT_TRUE(driven[1]->DrivingParameters().empty()); // the fixed point
  EXPECT_EQ(line->End(0), point);
  EXPECT_EQ(line->End(1), driven[1]);
  EXPECT_EQ(axisSystem->DrivingParameters().size(), 12u);
  const ZORMathPoint at = point->PointValue();
  EXPECT_NEAR(at.DistanceTo(ZORMathPoint(41, 20, 0)), 0.0, 1e-9);

  // A loaded relation works as a made one: D = 30 mm moves the point to
  // (61, 30, 0) mm, the line's end with it and the axis system's origin to
  // x = 30 mm; the switched-off formula leaves Z.
  d->Valuate(0.03);
  EXPECT_NEAR(point->PointValue().DistanceTo(ZORMathPoint(61, 30, 0)), 0.0, 1e-9);
  auto g = line->Geometry();
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->Vertex(0).x, 61, 1e-9);
  EXPECT_NEAR(axisSystem->AxisValue().GetOrigin().GetX(), 30, 1e-9);

  // The reloaded part keeps its ids: saved again, it writes the same file
  // but for the new values.
  d->Valuate(0.02);
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(back, path_ + ".again", &message), S_OK) << message;
  std::vector<std::string> before = Lines(text), after = Lines(ReadAll(path_ + ".again"));
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool kept = StartsWith(before[i], "kparm") || StartsWith(before[i], "krel") ||
                      StartsWith(before[i], "drive") || StartsWith(before[i], "obj");
    if (kept) {
      EXPECT_EQ(after[i], before[i]);
    }
  }
}

TEST_F(DocumentKnowledgeFileTest, FilesOfTheFirstVersionStillRead) {
  ZORDocument* made = MakePart();
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(made, path_, &message), S_OK) << message;
  const std::string text = ReadAll(path_);
  ASSERT_EQ(text.rfind("ZORHOSTDOC 2\n", 0), 0u);
  // A first-version file: no knowledge and no drives. With them left in, a
  // first-version reader skips them as unknown records.
  std::vector<std::string> bare, kept;
  for (const std::string& l : Lines(text)) {
    const std::string line = StartsWith(l, "ZORHOSTDOC") ? "ZORHOSTDOC 1" : l;
    kept.push_back(line);
    if (!StartsWith(l, "kparm") && !StartsWith(l, "krel") && !StartsWith(l, "drive"))
      bare.push_back(line);
  }
  for (const std::string& old : {Reseal(Join(bare)), Reseal(Join(kept))}) {
    std::string why;
    ZORDocument* back = Load(old, &why);
    ASSERT_TRUE(back) << why;
    // The geometry as saved, fixed: nothing drives it.
    EXPECT_TRUE(SetEntries(zhost::PartOf(back), "Relations").empty());
    EXPECT_TRUE(SetEntries(zhost::PartOf(back), "External Parameters").empty());
    EXPECT_TRUE(Driven(back).empty());
    ASSERT_EQ(zhost::MainBody(back)->Children().size(), 4u);
    auto* point = dynamic_cast<ZORFeatureObject*>(zhost::MainBody(back)->Children()[0]);
    ASSERT_TRUE(point && point->Geometry());
    EXPECT_NEAR(point->Geometry()->Vertex(0).x, 41, 1e-9);
  }
}

TEST_F(DocumentKnowledgeFileTest, BrokenKnowledgeIsRefusedWithoutADocument) {
  ZORDocument* made = MakePart();
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(made, path_, &message), S_OK) << message;
  const std::string text = ReadAll(path_);
  const std::string d = PidOf(text, "D"), x = PidOf(text, "X"), y = PidOf(text, "Y");
  ASSERT_FALSE(d.empty() || x.empty() || y.empty());
  // The text with the first line starting with `prefix` replaced (or a line added).
  auto edit = [&](const std::string& prefix, const std::string& replacement) {
    std::vector<std::string> lines = Lines(text);
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return StartsWith(l, prefix); });
    if (it == lines.end() || prefix.empty())
      lines.insert(lines.end() - 1, replacement);
    else
      *it = replacement;
    return Reseal(Join(lines));
  };
  std::string deepSum = "a1"; // 301 terms: a tree 301 high
  for (int i = 0; i < 300; ++i)
    deepSum += "+a1";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"input not in the file", edit("krel Formula_X", "krel Formula_X 1 @" + x + " a1 1 @999"),
       "a relation on parameters that are not in the file"},
      {"body that does not parse",
       edit("krel Formula_X", "krel Formula_X 1 @" + x + " a1* 1 @" + d),
       "malformed relation body"},
      {"input beyond the inputs", edit("krel Formula_X", "krel Formula_X 1 @" + x + " a2 1 @" + d),
       "malformed relation body"},
      {"body nested too deep",
       edit("krel Formula_X", "krel Formula_X 1 @" + x + " " + deepSum + " 1 @" + d),
       "malformed relation body: formula nested deeper than 256"},
      {"parameter with an object's id", edit("kparm " + d, "kparm 1 D LENGTH 1 0.02 0 0 1 0"),
       "duplicate object id"},
      {"unknown parameter type", edit("kparm " + d, "kparm " + d + " D FOO 1 0.02 0 0 1 0"),
       "malformed knowledge parameter"},
      {"value that is no number", edit("kparm " + d, "kparm " + d + " D LENGTH 1 nan 0 0 1 0"),
       "malformed knowledge parameter"},
      {"point on a missing parameter", edit("drive point", "drive point @998 @997 @996"),
       "a feature on parameters that are not in the file"},
      {"line on a parameter", edit("drive line", "drive line @" + d + " @" + d),
       "a line on points that are not defined before it"},
      {"relation closing a cycle", edit("", "krel Tie 1 @" + d + " a1 1 @" + y),
       "a relation that closes an update cycle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long before = zhost::LiveObjects();
    std::string why;
    EXPECT_EQ(Load(c.text, &why), nullptr);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(zhost::LiveObjects(), before); // nothing half-made
    EXPECT_EQ(zhost::Errors().escaped, 0);
  }
}

} // namespace
