// The shape-design side of a part: the factories of its feature container
// (geometrical sets, points, lines, axis systems, parameters, relations,
// imports), the procedural view, feature removal, the relation and external
// parameter sets, and the document file of the geometry made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "knowledge/ZOREditorContext.h"
#include "knowledge/ZORIMoxParameterSet.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORLieServices.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxParmServices.h"
#include "measure/ZORIMeasurable.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "object/ZORError.h"
#include "partdesign/ZORIGeometricalSets.h"
#include "partdesign/ZORIMechanicalRootFactory.h"
#include "partdesign/ZORIMf3DAxisSystemFactory.h"
#include "partdesign/ZORITOVFactory.h"
#include "partdesign/ZORITOVProceduralView.h"
#include "path/ZORPathElement.h"
#include "support/ParameterSets.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

// Drives the modelling interfaces of a part through one document that is made fresh for each test.
// SetUp opens the document and keeps its part, main body and feature container; the tests ask the
// container for factories, make features or parameters, and place them in the part or in its sets.
// Making and placing are separate steps, and a feature inserted without a father goes under the
// current feature. Further documents and files are registered in the fixture, so that TearDown can
// close and remove them before it compares the number of live objects with the starting count.
class ShapeDesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count is taken before the first document exists, so whatever the documents create has to
    // be gone again at TearDown.
    live_ = zhost::LiveObjects();
    doc_ = Doc("ZORPart");
    part_ = zhost::PartOf(doc_);
    body_ = zhost::MainBody(doc_);
    container_ = static_cast<ZORISpecObject&>(*part_).GetFeatContainer();
  }
  void TearDown() override {
    // Documents close newest first. This has to come before the live object check, and the smart
    // pointers local to a test body are already released by then.
    for (auto it = docs_.rbegin(); it != docs_.rend(); ++it) zhost::CloseDocument(*it);
    for (const std::string& f : files_) std::filesystem::remove(f);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORDocument* Doc(const char* type) {
    // Registering the document here hands its closing to TearDown, so a test that stops early at
    // an ASSERT still leaves nothing open.
    docs_.push_back(zhost::NewDocument(type));
    return docs_.back();
  }
  // The cast picks the interface through which the part is passed as ZORBaseUnknown. Pointers
  // obtained through different interfaces need not be equal, which is why the tests compare
  // objects with ZORIdentityOf.
  ZORBaseUnknown* PartBase() { return &static_cast<ZORIPrtPart&>(*part_); }
  static ZORMathPoint PointOf(ZORBaseUnknown* feature) {
    // The start value survives when the feature is not a measurable point, so a comparison with
    // the non-negative coordinates used in these tests fails instead of matching by accident.
    ZORMathPoint p(-1, -1, -1);
    ZORIMeasurablePoint_var point(feature);
    if (!!point) point->GetPoint(p);
    return p;
  }
  // Lists direct children only, in the order of Children(); a point inside a geometrical set does
  // not show up in the list of the part.
  static std::vector<std::string> Aliases(ZORModelObject* father) {
    std::vector<std::string> out;
    for (ZORModelObject* c : father->Children()) out.push_back(c->AliasText());
    return out;
  }
  // The names of the entries of the part's parameter set `name`.
  std::vector<std::string> SetEntries(const char* name) {
    std::vector<std::string> out;
    for (const ZORBaseUnknown_var& entry : testsupport::ParameterSetEntries(PartBase(), name)) {
      ZORIMoxParm_var p(entry);
      ZORIMoxRelation_var r(entry);
      // A set may hold parameters or relations, so each entry is asked for both interfaces, and
      // the relation supplies the name when the entry is not a parameter.
      out.push_back(!!p ? p->GetName().ConvertToChar() : r->GetName().ConvertToChar());
    }
    return out;
  }

  zhost::Session session_;
  long live_ = 0;
  std::vector<ZORDocument*> docs_;
  std::vector<std::string> files_;
  ZORDocument* doc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORBaseUnknown* container_ = nullptr;
};

// Who takes the user's parameters and where new ones are made: the part
// into its feature container, the root product (no container of its own),
// the generic measure not at all (it publishes its results).
TEST_F(ShapeDesignTest, PublishersSayWhetherTheUserMayAppendAndWhere) {
  ZORBaseUnknown* generic = static_cast<ZORBaseUnknown*>(zhost::NewMeasure(doc_, "MEASURE"));
  ZORBaseUnknown* measures = static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_));
  struct Row {
    const char* name;
    ZORBaseUnknown* object;
    int allowed;
    ZORBaseUnknown* container;
  };
  for (const Row& r : {Row{"part", PartBase(), 1, container_},
                       Row{"root product", zhost::RootProduct(doc_), 1, nullptr},
                       Row{"generic measure", generic, 0, measures}}) {
    SCOPED_TRACE(r.name);
    ZORIParmPublisher_var publisher(r.object);
    ASSERT_TRUE(!!publisher);
    EXPECT_EQ(publisher->AllowUserAppend(), r.allowed);
    // Compared by identity rather than by address. The root product row expects null here although
    // appending is allowed, so callers cannot infer a container from AllowUserAppend.
    EXPECT_EQ(ZORIdentityOf(publisher->GetContainer()), ZORIdentityOf(r.container));
  }
}

TEST_F(ShapeDesignTest, ThePartsFeatureContainerOffersTheFactories) {
  ASSERT_NE(container_, nullptr);
  EXPECT_EQ(ZORIdentityOf(container_), ZORIdentityOf(doc_->RootContainer()));
  EXPECT_TRUE(!!ZORIMechanicalRootFactory_var(container_));
  EXPECT_TRUE(!!ZORITOVFactory_var(container_));
  EXPECT_TRUE(!!ZORIMf3DAxisSystemFactory_var(container_));
  EXPECT_TRUE(!!ZORIMoxParmFactory_var(container_));
  EXPECT_TRUE(!!ZORIMoxRelationFactory_var(container_));
  // A product document's root container has no part: nothing is made there.
  ZORDocument* product = Doc("ZORProduct");
  ZORBaseUnknown* other = &static_cast<ZORIContainer&>(*product->RootContainer());
  ZORITOVFactory_var tov(other);
  // The factory interface is present even here, so getting it does not prove that features can be
  // made; the result of each creation has to be tested.
  ASSERT_TRUE(!!tov);
  EXPECT_TRUE(!tov->CreatePoint(1, 2, 3));
  ZORBaseUnknown_var set;
  // The father is a valid part, but of the other document, and the call still fails.
  EXPECT_EQ(ZORIMechanicalRootFactory_var(other)->CreateGeometricalSet("", PartBase(), set, 0),
            E_FAIL);
}

TEST_F(ShapeDesignTest, PointsGoIntoTheCurrentFeatureThroughTheProceduralView) {
  ZORBaseUnknown_var set;
  ASSERT_EQ(ZORIMechanicalRootFactory_var(container_)->CreateGeometricalSet("", PartBase(), set, 0),
            S_OK);
  EXPECT_EQ(Aliases(part_), (std::vector<std::string>{"PartBody", "Geometrical Set.1"}));
  // The current feature must be set before the insertion below, because the insertion names no
  // father and takes the current one.
  ASSERT_EQ(part_->SetCurrentFeature(set), S_OK);
  // A father of another part is refused.
  ZORDocument* otherDoc = Doc("ZORPart");
  ZORBaseUnknown_var refused;
  EXPECT_EQ(ZORIMechanicalRootFactory_var(container_)->CreateGeometricalSet(
                "", &static_cast<ZORIPrtPart&>(*zhost::PartOf(otherDoc)), refused, 0),
            E_FAIL);
  EXPECT_TRUE(!refused);

  ZORITOVPoint_var point = ZORITOVFactory_var(container_)->CreatePoint(1, 2, 3);
  ASSERT_TRUE(!!point);
  ZORISpecObject_var feature(point);
  EXPECT_EQ(feature->GetFather(), nullptr);  // made, not placed yet
  ZORITOVProceduralView_var view(point);
  // The null father sends the point to the current feature, the set; with the main body current it
  // would have landed there.
  ASSERT_EQ(view->InsertInProceduralView(nullptr, 1, nullptr), S_OK);
  auto* setObject = dynamic_cast<ZORModelObject*>(ZORIdentityOf(set));
  EXPECT_EQ(Aliases(setObject), (std::vector<std::string>{"Point.1"}));
  ZORISpecObject* father = feature->GetFather();
  EXPECT_EQ(ZORIdentityOf(father), ZORIdentityOf(set));
  // GetFather returns a counted reference, so it has to be released, or the live object count in
  // TearDown would be off.
  father->Release();
  const ZORMathPoint p = PointOf(point);
  EXPECT_EQ(p.GetX(), 1);
  EXPECT_EQ(p.GetY(), 2);
  EXPECT_EQ(p.GetZ(), 3);
  // A plain line, from two triples; coincident ends raise.
  const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
  ZORITOVLine_var line = ZORITOVFactory_var(container_)->CreateLine(a, b, "");
  ASSERT_TRUE(!!line);
  ZORIMeasurableLine_var measurable(line);
  ASSERT_TRUE(!!measurable);
  try {
    ZORITOVFactory_var(container_)->CreateLine(a, a, "");
    ADD_FAILURE() << "coincident ends made a line";
  } catch (ZORError& error) {
    error.Flush();
  }
}

TEST_F(ShapeDesignTest, DrivenPointAndItsLineFollowTheirParameters) {
  ZORIMoxParmFactory_var factory(container_);
  // Parameters hold lengths in metres while points are in millimetres: 0.001, 0.002 and 0.003 give
  // the point (1, 2, 3).
  ZORIMoxParm_var x = factory->CreateCoordinate("X", 0.001);
  ZORIMoxParm_var y = factory->CreateCoordinate("Y", 0.002);
  ZORIMoxParm_var z = factory->CreateCoordinate("Z", 0.003);
  ZORITOVFactory_var tov(container_);
  ZORITOVPoint_var moving = tov->CreatePoint(x, y, z);
  ZORITOVPoint_var fixed = tov->CreatePoint(0.0, 0.0, 0.0);
  ASSERT_TRUE(!!moving && !!fixed);
  // No current feature was set, so both points go under the main body, whose stamp is watched
  // below.
  for (ZORITOVPoint* p : {&static_cast<ZORITOVPoint&>(*moving), &static_cast<ZORITOVPoint&>(*fixed)})
    ZORITOVProceduralView_var(p)->InsertInProceduralView(nullptr, 1, nullptr);
  // The order of the ends gives the direction: from the fixed origin towards the moving point.
  ZORITOVLine_var line = tov->CreateLine(fixed, moving, nullptr);
  ASSERT_TRUE(!!line);
  ZORITOVProceduralView_var(line)->InsertInProceduralView(nullptr, 1, nullptr);
  EXPECT_EQ(PointOf(moving).DistanceTo(ZORMathPoint(1, 2, 3)), 0.0);

  ZORISpecObject_var point(moving), lineFeature(line);
  // Both stamps are read after the insertions, so the differences below come from the parameter
  // change alone.
  const int pointStamp = point->GetUpdateStamp();
  const int bodyStamp = body_->GetUpdateStamp();
  x->Valuate(0.010);  // 10 mm
  EXPECT_EQ(PointOf(moving).DistanceTo(ZORMathPoint(10, 2, 3)), 0.0);
  EXPECT_EQ(point->GetUpdateStamp(), pointStamp + 1);
  EXPECT_FALSE(point->IsUpToDate());
  // The body grows once for the point and once for the line.
  EXPECT_EQ(body_->GetUpdateStamp(), bodyStamp + 2);
  ZORIMeasurableLine_var measurable(line);
  ZORMathVector d;
  measurable->GetDirection(d);
  // With one end at the origin the direction is (10, 2, 3) divided by its length, the root of 113,
  // so about (0.941, 0.188, 0.282).
  EXPECT_NEAR((d - ZORMathVector(10, 2, 3) / ZORMathVector(10, 2, 3).Norm()).Norm(), 0.0, 1e-12);
  // The same value again is no modification.
  x->Valuate(0.010);
  EXPECT_EQ(point->GetUpdateStamp(), pointStamp + 1);
  // Ends that would coincide leave the line where it was.
  x->Valuate(0.0);
  y->Valuate(0.0);
  // The ends pass through (0, 2, 3) and (0, 0, 3) and meet at the origin only with this last
  // change. The line then keeps its previous direction, so its length is still 1 rather than 0.
  z->Valuate(0.0);
  measurable->GetDirection(d);
  EXPECT_NEAR(d.Norm(), 1.0, 1e-12);
}

TEST_F(ShapeDesignTest, AxisSystemHasTwelveParametersThatMoveIt) {
  ZORIMf3DAxisSystem_var axis;
  // The directions are a quarter turn about Z, so that swapped or transposed components would show
  // in the parameter list.
  const ZORMathAxis given(ZORMathPoint(10, 20, 30), {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  ASSERT_EQ(ZORIMf3DAxisSystemFactory_var(container_)->CreateAxisSystem(given, axis), S_OK);
  EXPECT_EQ(Aliases(body_), (std::vector<std::string>{"Axis System.1"}));
  ZORIMoxParm_var parms[12];
  ASSERT_EQ(axis->GetParameters(parms), S_OK);
  // The origin comes first, in metres, followed by the X, Y and Z directions, which carry no unit:
  // 10 mm becomes 0.01 while the direction values stay as given.
  const double expected[12] = {0.01, 0.02, 0.03, 0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(parms[i]->GetValue()->AsReal(), expected[i]) << i;
  parms[0]->Valuate(0.5);
  ZORMathAxis now;
  axis->GetMathAxis(now);
  // 0.5 m becomes 500 mm in the first coordinate, and the other two keep their values.
  EXPECT_EQ(now.GetOrigin().DistanceTo(ZORMathPoint(500, 20, 30)), 0.0);
  // An axis with a null direction is refused; an axis system made otherwise has no parameters.
  ZORIMf3DAxisSystem_var none;
  EXPECT_EQ(ZORIMf3DAxisSystemFactory_var(container_)->CreateAxisSystem(
                ZORMathAxis(ZORMathPoint(), {0, 0, 0}, {0, 1, 0}, {0, 0, 1}), none),
            E_FAIL);
  ZORFeatureObject* plain = zhost::AddAxisSystem(body_, ZORMathAxis());
  EXPECT_EQ(ZORIMf3DAxisSystem_var(&static_cast<ZORBaseUnknown&>(*plain))->GetParameters(parms),
            E_FAIL);
  // The array was filled by the earlier successful call, so an empty entry here shows that a
  // failing call clears it.
  EXPECT_TRUE(!parms[0]);
  zhost::Inject("factory.ZORIMf3DAxisSystemFactory", zhost::Fail);
  // The same axis was accepted at the start of the test, so this failure comes from the injection.
  EXPECT_EQ(ZORIMf3DAxisSystemFactory_var(container_)->CreateAxisSystem(given, none), E_FAIL);
}

TEST_F(ShapeDesignTest, RemovalTakesTheSubtreeOutOfThePartAndItsContainer) {
  ZORBaseUnknown_var set;
  ZORIMechanicalRootFactory_var(container_)->CreateGeometricalSet("Results", PartBase(), set, 0);
  part_->SetCurrentFeature(set);
  ZORITOVPoint_var point = ZORITOVFactory_var(container_)->CreatePoint(1, 1, 1);
  ZORITOVProceduralView_var(point)->InsertInProceduralView(nullptr, 1, nullptr);
  // Counted once the set and the point both exist; removing the set must lower it by two, since
  // the point goes along with its father.
  const int members = static_cast<int>(doc_->RootContainer()->Members().size());
  ZORIDescendants_var partDescendants(PartBase());
  EXPECT_EQ(partDescendants->RemoveChild(point), E_FAIL);  // not a direct child
  EXPECT_EQ(partDescendants->RemoveChild(nullptr), E_FAIL);
  ASSERT_EQ(partDescendants->RemoveChild(set), S_OK);
  EXPECT_EQ(Aliases(part_), (std::vector<std::string>{"PartBody"}));
  EXPECT_EQ(static_cast<int>(doc_->RootContainer()->Members().size()), members - 2);
  // The removed set was the current feature, so the part falls back to its main body.
  EXPECT_EQ(ZORIdentityOf(part_->GetCurrentFeature()), ZORIdentityOf(&static_cast<ZORISpecObject&>(*body_)));
  // The smart pointer keeps the removed point alive, but it no longer belongs to a document.
  EXPECT_EQ(ZORILinkableObject_var(point)->GetDocument(), nullptr);
  // The main body itself, current by default: the part is left without one.
  ASSERT_EQ(partDescendants->RemoveChild(&static_cast<ZORISpecObject&>(*body_)), S_OK);
  EXPECT_TRUE(part_->Children().empty());
  EXPECT_EQ(part_->GetCurrentFeature(), nullptr);
}

TEST_F(ShapeDesignTest, RelationsAndExternalParametersGoToThePartsSets) {
  ZORIMoxParmFactory_var factory(container_);
  ZORIMoxParm_var x = factory->CreateCoordinate("X", 0.0);
  ZORIMoxParm_var a = factory->CreateReal("a", 2.0);
  ZORListValZORBaseUnknown_var inputs;
  inputs.Append(ZORBaseUnknown_var(&static_cast<ZORIMoxParm&>(*a)));
  ZORIMoxRelation_var formula;
  // In the expression a1 refers to the first entry of the inputs, here the parameter a, so x
  // becomes 2 * 2.0 = 4.
  ASSERT_EQ(factory->CreateFormula("Twice", "", "", x, &inputs, "2*a1", nullptr, ZORMox::True,
                                   formula),
            S_OK);
  // The relation set of the part that made the output parameter.
  ASSERT_EQ(ZORMoxParmServices::AddToCurrentRelationSet(formula, nullptr), S_OK);
  // Adding the same relation twice is accepted and leaves one entry, as the list below shows.
  ASSERT_EQ(ZORMoxParmServices::AddToCurrentRelationSet(formula, nullptr), S_OK);
  ZORIMoxParm_var b = factory->CreateReal("b", 0.0);
  // The tie is never added by hand, yet it is listed under "Relations" below, so CreateTie puts it
  // there itself.
  ZORIMoxRelation_var tie = ZORIMoxRelationFactory_var(container_)->CreateTie(b, x);
  // The value travels through both relations: the formula sets x to 4 and the tie passes it on to
  // b.
  EXPECT_EQ(b->GetValue()->AsReal(), 4.0);
  EXPECT_EQ(SetEntries("Relations"), (std::vector<std::string>{"Twice", "Tie"}));
  ZOREditorContext context{ZORIParmPublisher_var(PartBase())};
  ASSERT_EQ(context.AddToCurrentExternalParamSet(a), S_OK);
  // This set takes parameters only; the refused relation leaves its entries unchanged.
  EXPECT_EQ(context.AddToCurrentExternalParamSet(formula), E_FAIL);
  EXPECT_EQ(SetEntries("External Parameters"), (std::vector<std::string>{"a"}));
  // The document of a parameter: its valuator's, else its maker's.
  EXPECT_EQ(ZORILinkableObject_var(x)->GetDocument(), doc_);
  EXPECT_EQ(ZORMoxParmServices::AddToCurrentRelationSet(nullptr, nullptr), E_FAIL);
}

TEST_F(ShapeDesignTest, ImportedParameterFollowsItsSourceAndIsFoundAgain) {
  ZORDocument* other = Doc("ZORPart");
  ZORPartObject* otherPart = zhost::PartOf(other);
  ZORIMoxParmFactory_var otherFactory(static_cast<ZORISpecObject&>(*otherPart).GetFeatContainer());
  ZORIMoxParm_var source = otherFactory->CreateCoordinate("Gx", 0.005);
  source->SetValuator(&static_cast<ZORIPrtPart&>(*otherPart), ZORMox::True);
  ZORIMoxParm_var imported = ZORIMoxParmFactory_var(container_)->Import(source, 1, 0);
  ASSERT_TRUE(!!imported);
  // The imported name is the alias of the source part, one backslash and the source name.
  EXPECT_EQ(imported->GetName(), ZORUnicodeString((otherPart->AliasText() + "\\Gx").c_str()));
  EXPECT_EQ(imported->GetValue()->AsReal(), 0.005);
  source->Valuate(0.02);
  // The import stays linked: the new source value arrives without another call on the imported
  // parameter.
  EXPECT_EQ(imported->GetValue()->AsReal(), 0.02);

  ZORPathElement* path = new ZORPathElement();
  path->AddChildElement(PartBase());
  // Importing alone is not enough to be found. The search succeeds only after the parameter is
  // added to the external parameter set of the part on the path.
  EXPECT_TRUE(!ZORLieServices::IsAlreadyImportedFromZORPathElement(source, path));
  ZOREditorContext(ZORIParmPublisher_var(PartBase())).AddToCurrentExternalParamSet(imported);
  ZORIMoxParm_var found = ZORLieServices::IsAlreadyImportedFromZORPathElement(source, path);
  EXPECT_EQ(ZORIdentityOf(found), ZORIdentityOf(imported));
  // The path was made with new and is counted, so the test gives up its own reference here.
  path->Release();
  EXPECT_EQ(ZORILinkableObject_var(source)->GetDocument(), other);
  EXPECT_EQ(ZORILinkableObject_var(imported)->GetDocument(), doc_);
}

TEST_F(ShapeDesignTest, PreUpdateIsLoggedAndCanFail) {
  ZORISpecObject_var body(&static_cast<ZORISpecObject&>(*body_));
  // The log is cleared first so that its last entry can only stem from the call that follows.
  zhost::ClearLog();
  EXPECT_EQ(body->PreUpdate(nullptr), S_OK);
  ASSERT_FALSE(zhost::Log().empty());
  EXPECT_EQ(zhost::Log().back().operation, "PreUpdate");
  // The failure is bound to this body, and the identical call succeeded just before.
  zhost::Inject("spec.preUpdate", zhost::Fail, &static_cast<ZORBaseUnknown&>(*body));
  EXPECT_EQ(body->PreUpdate(nullptr), E_FAIL);
  // The part has no father.
  EXPECT_EQ(static_cast<ZORISpecObject&>(*part_).GetFather(), nullptr);
}

TEST_F(ShapeDesignTest, MadeGeometryIsSavedWithItsDocument) {
  ZORBaseUnknown_var set;
  ZORIMechanicalRootFactory_var(container_)->CreateGeometricalSet("", PartBase(), set, 0);
  part_->SetCurrentFeature(set);
  ZORITOVPoint_var point = ZORITOVFactory_var(container_)->CreatePoint(5, 10, 15);
  ZORITOVProceduralView_var(point)->InsertInProceduralView(nullptr, 1, nullptr);
  // The process id in the name keeps test runs going on at the same time from overwriting each
  // other's file.
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("zor_shape_" + std::to_string(::getpid()) + ".zdoc"))
                               .string();
  // Registered before saving, so TearDown removes the file even when an ASSERT below ends the test
  // early.
  files_.push_back(file);
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(doc_, file, &message), S_OK) << message;
  ZORDocument* loaded = nullptr;
  ASSERT_EQ(zhost::LoadDocument(file, loaded, &message), S_OK) << message;
  // The loaded document was not made by Doc, so it has to be registered here for TearDown to close
  // it.
  docs_.push_back(loaded);
  ZORPartObject* again = zhost::PartOf(loaded);
  // ASSERT rather than EXPECT, because the next line indexes the second child and needs it to
  // exist.
  ASSERT_EQ(Aliases(again), (std::vector<std::string>{"PartBody", "Geometrical Set.1"}));
  ZORModelObject* loadedSet = again->Children()[1];
  ASSERT_EQ(Aliases(loadedSet), (std::vector<std::string>{"Point.1"}));
  EXPECT_EQ(PointOf(loadedSet->Children()[0]).DistanceTo(ZORMathPoint(5, 10, 15)), 0.0);
}

}  // namespace
