// Knowledge parameters and relations answer ZORISpecObject through an
// extension that shares their reference count: the feature's name, type,
// container, father, update and pre-update, while the parameter keeps its
// own ZORIMoxParm::GetType.
#include <gtest/gtest.h>

#include <string>

#include "feature/ZORISpecObject.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORMeasureObjects.h"
#include "product/ZORModelObjects.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Session.h"

namespace {

class KnowledgeFeatureTest : public ::testing::Test {
protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    doc_ = zhost::NewDocument("ZORPart");
    part_ = zhost::PartOf(doc_);
    container_ = static_cast<ZORISpecObject&>(*part_).GetFeatContainer();
    factory_ = ZORIMoxParmFactory_var(container_);
    ASSERT_TRUE(!!factory_);
  }
  void TearDown() override {
    factory_ = nullptr;
    zhost::CloseDocument(doc_);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  // "Twice" = 2 * a, computing `out`, active.
  ZORIMoxRelation_var Twice(ZORIMoxParm* out, ZORIMoxParm* a) {
    ZORListValZORBaseUnknown_var inputs;
    inputs.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(a)));
    ZORIMoxRelation_var formula;
    EXPECT_EQ(factory_->CreateFormula("Twice", "", "", out, &inputs, "2*a1", nullptr, ZORMox::True,
                                      formula),
              S_OK);
    return formula;
  }
  static double V(ZORIMoxParm* p) { return p->GetValue()->AsReal(); }

  zhost::Session session_;
  long live_ = 0;
  ZORDocument* doc_ = nullptr;
  ZORPartObject* part_ = nullptr;
  ZORBaseUnknown* container_ = nullptr;
  ZORIMoxParmFactory_var factory_;
};

TEST_F(KnowledgeFeatureTest, ParametersAndRelationsAreFeaturesOfTheirPart) {
  ZORIMoxParm_var a = factory_->CreateReal("a", 2.0);
  ZORIMoxParm_var x = factory_->CreateCoordinate("X", 0.0);
  ZORIMoxRelation_var twice = Twice(x, a);
  ASSERT_TRUE(!!twice);

  ZORISpecObject_var parm(x);
  ZORISpecObject_var relation(twice);
  ASSERT_TRUE(!!parm);
  ASSERT_TRUE(!!relation);
  // The same objects, each with two types of its own.
  EXPECT_TRUE(ZORIsSameObject(parm, x));
  EXPECT_TRUE(ZORIsSameObject(relation, twice));
  EXPECT_STREQ(parm->GetType(), "ZORMoxParm");
  EXPECT_EQ(x->GetType(), ZORParmDictionary::FindMagnitude("LENGTH"));
  EXPECT_STREQ(relation->GetType(), "ZORMoxRelation");
  EXPECT_EQ(parm->GetName(), ZORUnicodeString("X"));
  EXPECT_EQ(relation->GetName(), ZORUnicodeString("Twice"));
  // Back from the feature to the parameter.
  ZORIMoxParm_var again(parm);
  EXPECT_EQ(V(again), 4.0);

  // Made by the part's container, in the part.
  for (ZORISpecObject* f :
       {static_cast<ZORISpecObject*>(parm), static_cast<ZORISpecObject*>(relation)}) {
    EXPECT_EQ(f->GetFeatContainer(), container_);
    ZORISpecObject* father = f->GetFather();
    EXPECT_TRUE(ZORIsSameObject(father, &static_cast<ZORISpecObject&>(*part_)));
    if (father) father->Release();
    // No geometry, no attributes.
    ZORListValZORBaseUnknown_var* bodies = f->GetRelatedObjects("ZORBody");
    ASSERT_NE(bodies, nullptr);
    EXPECT_EQ(bodies->Size(), 0);
    delete bodies;
    EXPECT_EQ(f->GetRelatedObjects(nullptr), nullptr);
    EXPECT_EQ(f->AddAttribute("A", 2, 0), nullptr);
    EXPECT_EQ(f->GetUpdateStamp(), 1);
  }
}

// A parameter published by a measure: its father is the measure that
// valuates it; one that no part's container made has no feature container.
TEST_F(KnowledgeFeatureTest, APublishedParameterBelongsToItsValuator) {
  ZORIMoxParmFactory_var measureFactory(zhost::MeasureContainer(doc_));
  ZORIMoxParm_var g = measureFactory->CreateReal("Gx", 0.0);
  ZORISpecObject_var feature(g);
  ASSERT_TRUE(!!feature);
  EXPECT_EQ(feature->GetFeatContainer(), nullptr);
  EXPECT_EQ(feature->GetFather(), nullptr);
  ZORISpecObject_var owner(&static_cast<ZORISpecObject&>(*zhost::MainBody(doc_)));
  g->SetValuator(owner, ZORMox::True);
  ZORISpecObject* father = feature->GetFather();
  EXPECT_TRUE(ZORIsSameObject(father, owner));
  if (father) father->Release();
  g->SetValuator(nullptr, ZORMox::False);
}

// The feature handle alone keeps the parameter: one reference count.
TEST_F(KnowledgeFeatureTest, TheFeatureHandleHoldsTheParameter) {
  ZORISpecObject_var feature;
  {
    ZORIMoxParm_var a = factory_->CreateReal("a", 2.0);
    feature = ZORISpecObject_var(a);
  }
  ASSERT_TRUE(!!feature);
  EXPECT_EQ(feature->GetName(), ZORUnicodeString("a"));
  EXPECT_EQ(V(ZORIMoxParm_var(feature)), 2.0);
}

// A stale relation is evaluated again by its update; an up-to-date one is
// left alone. Update and pre-update take the features' injection points.
TEST_F(KnowledgeFeatureTest, UpdatingAStaleRelationEvaluatesIt) {
  ZORIMoxParm_var a = factory_->CreateReal("a", 2.0);
  ZORIMoxParm_var x = factory_->CreateCoordinate("X", 0.0);
  ZORIMoxRelation_var twice = Twice(x, a);
  ZORISpecObject_var relation(twice);
  auto* out = dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(x));
  ASSERT_NE(out, nullptr);

  out->SetStoredValue(7.0);
  EXPECT_EQ(relation->IsUpToDate(nullptr), 1);
  EXPECT_EQ(relation->Update(nullptr), S_OK);
  EXPECT_EQ(out->StoredValue(), 7.0);
  relation->SetUpToDate(0);
  EXPECT_EQ(relation->IsUpToDate(nullptr), 0);
  EXPECT_EQ(relation->Update(nullptr), S_OK);
  EXPECT_EQ(out->StoredValue(), 4.0);
  EXPECT_EQ(relation->IsUpToDate(nullptr), 1);

  ZORISpecObject_var parm(x);
  parm->SetUpToDate(0);
  zhost::Inject("spec.update", zhost::Fail, ZORIdentityOf(x));
  EXPECT_EQ(parm->Update(nullptr), E_FAIL);
  EXPECT_EQ(parm->IsUpToDate(nullptr), 0);
  zhost::ClearInjections();
  EXPECT_EQ(parm->Update(nullptr), S_OK);
  EXPECT_EQ(parm->IsUpToDate(nullptr), 1);

  zhost::ClearLog();
  EXPECT_EQ(parm->PreUpdate(nullptr), S_OK);
  ASSERT_EQ(zhost::Log().size(), 1u);
  EXPECT_EQ(zhost::Log()[0].operation, "PreUpdate");
  EXPECT_EQ(zhost::Log()[0].target, zhost::SessionId(ZORIdentityOf(x)));
  zhost::Inject("spec.preUpdate", zhost::Fail, ZORIdentityOf(x));
  EXPECT_EQ(parm->PreUpdate(nullptr), E_FAIL);
}

} // namespace
