// The measure's parameters taken as features by the associative geometry
// creation. In the part's own frame (the measure in the part) the ties of a
// point and the twelve ties of an axis system read the measure's parameters
// as features; a parameter that is no feature fails those lookups, while the
// formulas of a placed part (a measure in a product, even through an instance
// that leaves the part where it is) take the parameters, or their imports
// into the part, as such. A box of 10 x 20 x 30 mm at the part's origin (centre
// of gravity (5, 10, 15) mm, growing to 40 x 20 x 30 mm: (20, 10, 15) mm).
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomCreation.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORMoxImportedParm.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "measure/ZORIMeasurable.h"
#include "partdesign/ZORIMf3DAxisSystem.h"
#include "product/ZORIContainer.h"
#include "support/ParameterSets.h"
#include "support/UpdateKeys.h"
#include "zhost/Dialog.h"
#include "zhost/Idle.h"
#include "zhost/Inject.h"
#include "zhost/Moves.h"

namespace {

std::string NameOf(ZORBaseUnknown* o) {
  ZORIMoxParm_var p(o);
  if (!!p) return p->GetName().ConvertToChar();
  ZORIMoxRelation_var r(o);
  return !r ? std::string() : std::string(r->GetName().ConvertToChar());
}

ZORMathPoint PointOf(ZORBaseUnknown* feature) {
  ZORMathPoint p(-1, -1, -1);
  ZORIMeasurablePoint_var point(feature);
  if (!!point) point->GetPoint(p);
  return p;
}

ZORMathPoint OriginOf(ZORBaseUnknown* axisSystem) {
  ZORMathAxis made;
  ZORIMf3DAxisSystem_var a(axisSystem);
  if (!!a) a->GetMathAxis(made);
  return made.GetOrigin();
}

const char* const kAxisNames[12] = {"Gx",  "Gy",  "Gz",  "A1x", "A1y", "A1z",
                                    "A2x", "A2y", "A2z", "A3x", "A3y", "A3z"};

class FeatureSourcesTest : public FeatureTest {
protected:
  enum class Where { Part, StillInstance };

  void SetUp() override {
    testsupport::EnableEveryUpdateKey();
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
  }
  void TearDown() override {
    Done();
    zhost::RunIdle(); // the notification windows go at idle
    FeatureTest::TearDown();
  }
  void Done() {
    measure_ = nullptr;
    if (editor_) zhost::CloseEditor(editor_);
    editor_ = nullptr;
  }
  // A new part holding the box, and an inertia measure of the box kept in
  // the part or in a new product that places the part where it is.
  void NewMeasure(Where where) {
    Done();
    partDoc_ = Doc("ZORPart");
    part_ = zhost::PartOf(partDoc_);
    body_ = zhost::MainBody(partDoc_);
    pad_ = zhost::AddPad(body_, Box(0, 0, 0, 10, 20, 30));
    ZORPathElement* path = PathTo(pad_);
    measureDoc_ = partDoc_;
    if (where == Where::StillInstance) {
      measureDoc_ = Doc("ZORProduct");
      ZORProductObject* instance =
          zhost::AddInstance(zhost::RootProduct(measureDoc_), partDoc_, ZORMathTransformation());
      path = Keep(zhost::PathTo(pad_, {instance}));
    }
    editor_ = zhost::OpenInEditor(measureDoc_);
    ZORPathElement* paths[1] = {path};
    measure_ = NewKeptVolumeMeasure("PartBody", "PartBody", paths, 1);
    ASSERT_FALSE(!measure_);
    Rebuild();
    ASSERT_NEAR(PublishedValue(measure_, "Gx"), 0.005, 1e-12);
    zhost::ClearNotifications();
  }
  void Rebuild() {
    SetStale(measure_);
    ASSERT_EQ(UpdateMeasuresOf(measureDoc_, measureDoc_ == partDoc_ ? part_ : nullptr), S_OK);
  }
  void Grow() {
    zhost::Modify(pad_, Box(0, 0, 0, 40, 20, 30));
    Rebuild();
  }
  std::unique_ptr<ZORQelMeasureGeomCreation> Creator() {
    ZORISpecObject_var measure(measure_);
    ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
    return std::make_unique<ZORQelMeasureGeomCreation>(measure, part);
  }
  ZORMoxParmObject* Published(const std::string& name) {
    ZORIParmPublisher_var publisher(measure_);
    ZORListValZORBaseUnknown_var* list = nullptr;
    publisher->GetDirectChildren("ZORIMoxParm", list);
    ZORMoxParmObject* found = nullptr;
    for (int i = 1; list && i <= list->Size(); ++i)
      if (NameOf((*list)[i]) == name)
        found = dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf((*list)[i]));
    delete list;
    return found;
  }
  // The entries of the part's parameter set `name` ("Relations", "External Parameters").
  std::vector<ZORBaseUnknown_var> SetEntries(const char* name) {
    return testsupport::ParameterSetEntries(&static_cast<ZORIPrtPart&>(*part_), name);
  }
  // The parameters of the measure that the ties made from `first` on read,
  // by name, through the imports when the measure is in the product.
  std::vector<std::string> TiedSources(std::size_t first = 0) {
    std::vector<std::string> out;
    const std::vector<ZORBaseUnknown_var> relations = SetEntries("Relations");
    for (std::size_t i = first; i < relations.size(); ++i) {
      auto* tie = dynamic_cast<ZORMoxRelationObject*>(ZORIdentityOf(relations[i]));
      if (!tie || tie->Body() != "a1" || tie->Inputs().size() != 1) {
        out.push_back("<no tie>");
        continue;
      }
      ZORMoxParmObject* source = tie->Inputs()[0];
      if (auto* imported = dynamic_cast<ZORMoxImportedParmObject*>(source))
        source = imported->Source();
      std::string name = "<not the measure's>";
      for (const char* n : kAxisNames)
        if (source && source == Published(n)) name = n;
      out.push_back(name);
    }
    return out;
  }
  std::size_t Relations() { return SetEntries("Relations").size(); }
  ZORBaseUnknown* Last(ZORModelObject* father) {
    return father->Children().empty() ? nullptr : father->Children().back();
  }

  ZORDocument* partDoc_ = nullptr;
  ZORDocument* measureDoc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZORISiMeasureInertia_var measure_;
  ZORFrmEditor* editor_ = nullptr;
};

void ExpectAt(const ZORMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.DistanceTo(ZORMathPoint(x, y, z)), 0.0, 1e-9)
      << p.GetX() << " " << p.GetY() << " " << p.GetZ();
}

// In the part's own frame: the centre of gravity tied to Gx, Gy, Gz and the
// axis system tied to the twelve parameters, in the order of the names. A
// measure of the product is read through imports made once and reused; there
// the part may move later, so its geometry goes through the placement's
// formulas even while the instance leaves the part where it is, and stays on
// the part's centre after a move.
TEST_F(FeatureSourcesTest, TiesInThePartsOwnFrameReadTheMeasuresParameters) {
  const std::vector<std::string> centre = {"Gx", "Gy", "Gz"};
  const std::vector<std::string> twelve(std::begin(kAxisNames), std::end(kAxisNames));
  for (Where where : {Where::Part, Where::StillInstance}) {
    const bool imported = where == Where::StillInstance;
    SCOPED_TRACE(imported ? "measure in the product" : "measure in the part");
    NewMeasure(where);
    // The measure's parameters imported into the part.
    auto imports = [&] {
      std::size_t n = 0;
      for (const ZORBaseUnknown_var& e : SetEntries("External Parameters"))
        n += NameOf(e).find('\\') != std::string::npos;
      return n;
    };
    auto creator = Creator();
    ZORMathPoint ignored;
    ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
    auto* set = dynamic_cast<ZORBodyObject*>(ZORIdentityOf(part_->GetCurrentFeature()));
    ASSERT_NE(set, nullptr);
    ZORBaseUnknown* first = Last(set);
    ExpectAt(PointOf(first), 5, 10, 15);
    if (!imported) {
      EXPECT_EQ(TiedSources(), centre);
    }
    EXPECT_EQ(imports(), imported ? 3u : 0u);

    // A second centre reuses the imports; the axis system imports only the
    // nine components of the axes. Given at the origin, it is moved to the
    // centre by its relations.
    ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
    auto* secondSet = dynamic_cast<ZORBodyObject*>(ZORIdentityOf(part_->GetCurrentFeature()));
    ASSERT_NE(secondSet, nullptr);
    ZORBaseUnknown* second = Last(secondSet);
    if (!imported) {
      EXPECT_EQ(TiedSources(3), centre);
    }
    EXPECT_EQ(imports(), imported ? 3u : 0u);
    ZORMathAxis atOrigin(ZORMathPoint(0, 0, 0), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    ASSERT_EQ(creator->CreateAxisSystem(1, atOrigin), S_OK);
    ZORBaseUnknown* axisSystem = Last(secondSet);
    ASSERT_TRUE(!!ZORIMf3DAxisSystem_var(axisSystem));
    if (!imported) {
      EXPECT_EQ(TiedSources(6), twelve);
    }
    EXPECT_EQ(imports(), imported ? 12u : 0u);
    ExpectAt(OriginOf(axisSystem), 5, 10, 15);

    Grow();
    ExpectAt(PointOf(first), 20, 10, 15);
    ExpectAt(PointOf(second), 20, 10, 15);
    ExpectAt(OriginOf(axisSystem), 20, 10, 15);
    if (imported) {
      const double turned[12] = {0, -1, 0, 1, 0, 0, 0, 0, 1, 100, 50, 20}; // 90 degrees about z
      ZORProductObject* instance =
          dynamic_cast<ZORProductObject*>(zhost::RootProduct(measureDoc_)->Children()[0]);
      ASSERT_NE(instance, nullptr);
      EXPECT_GE(zhost::MoveProduct(instance, ZORMathTransformation(turned)), 1);
      Rebuild();
      ExpectAt(PointOf(first), 20, 10, 15);
      ExpectAt(PointOf(second), 20, 10, 15);
      ExpectAt(OriginOf(axisSystem), 20, 10, 15);
    }
    creator->DeleteAllCreatedFeature();
    EXPECT_EQ(part_->Children().size(), 1u);
  }
}

// A parameter that is no feature: the lookups into a list of features fail
// and nothing is made or tied; the formulas of a shifted frame, which take
// the parameters as they are, still work.
TEST_F(FeatureSourcesTest, AParameterThatIsNoFeatureFailsOnlyTheTies) {
  NewMeasure(Where::Part);
  zhost::HideInterface(Published("Gy"), "ZORISpecObject");
  auto creator = Creator();
  ZORMathPoint ignored;
  EXPECT_EQ(creator->CreateCOG(1, ignored), E_FAIL);
  ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(creator->CreateAxisSystem(1, given), E_FAIL);
  EXPECT_EQ(Relations(), 0u);
  EXPECT_EQ(body_->Children().size(), 1u); // the pad alone

  const double shifted[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0}; // 10 mm along x
  creator->StoreTransformation(ZORMathTransformation(shifted));
  ASSERT_EQ(creator->CreateCOG(1, ignored), S_OK);
  auto* set = dynamic_cast<ZORBodyObject*>(ZORIdentityOf(part_->GetCurrentFeature()));
  ASSERT_NE(set, nullptr);
  ExpectAt(PointOf(Last(set)), 15, 10, 15);
  EXPECT_EQ(TiedSources(), (std::vector<std::string>(3, "<no tie>"))); // three formulas
}

// The twelve-name lookup refused: nothing made, nothing tied, nothing
// imported.
TEST_F(FeatureSourcesTest, AnAxisSystemWhoseParametersAreNotFoundIsNotMade) {
  enum class Spoil { OneMoreA2y, NoA3z, ImportsRefused };
  const struct Case {
    const char* what;
    Where where;
    Spoil spoil;
  } cases[] = {
      {"one more parameter answers A2y", Where::Part, Spoil::OneMoreA2y},
      {"A3z is gone", Where::Part, Spoil::NoA3z},
      {"the part refuses the imports", Where::StillInstance, Spoil::ImportsRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewMeasure(c.where);
    ZORIParmPublisher_var publisher(measure_);
    switch (c.spoil) {
    case Spoil::OneMoreA2y: {
      ZORIMoxParmFactory_var factory(zhost::MeasureContainer(measureDoc_));
      publisher->Append(factory->CreateReal("Copy\\A2y", 0.0));
      break;
    }
    case Spoil::NoA3z:
      publisher->RemoveChild(Published("A3z"));
      break;
    case Spoil::ImportsRefused:
      zhost::Inject("parm.factory", zhost::Fail);
      break;
    }
    auto creator = Creator();
    ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(creator->CreateAxisSystem(1, given), E_FAIL);
    zhost::ClearInjections();
    EXPECT_EQ(body_->Children().size(), 1u);
    EXPECT_EQ(Relations(), 0u);
    EXPECT_TRUE(SetEntries("External Parameters").empty());
  }
  // A "measure" that publishes nothing.
  NewMeasure(Where::Part);
  ZORISpecObject_var notPublishing(&static_cast<ZORISpecObject&>(*pad_));
  ZORIPrtPart_var part(&static_cast<ZORIPrtPart&>(*part_));
  ZORQelMeasureGeomCreation creator(notPublishing, part);
  ZORMathAxis given(ZORMathPoint(5, 10, 15), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(creator.CreateAxisSystem(1, given), E_FAIL);
  EXPECT_EQ(body_->Children().size(), 1u);
}

} // namespace
