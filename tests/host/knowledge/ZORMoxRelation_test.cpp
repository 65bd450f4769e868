// Formulas and ties made by the measure container's knowledge factories:
// the body grammar, evaluation on activation and on every input change,
// cycles, non-finite results, and the parameters' own operations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORError.h"
#include "zhost/Documents.h"
#include "zhost/Features.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

class RelationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    doc_ = zhost::NewDocument("ZORPart");
    ZORBaseUnknown* container = zhost::MeasureContainer(doc_);
    factory_ = ZORIMoxParmFactory_var(container);
    relations_ = ZORIMoxRelationFactory_var(container);
    ASSERT_TRUE(!!factory_);
    ASSERT_TRUE(!!relations_);
  }
  void TearDown() override {
    factory_ = nullptr;
    relations_ = nullptr;
    zhost::CloseDocument(doc_);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORIMoxParm_var Real(const char* name, double v) { return factory_->CreateReal(name, v); }
  static double V(ZORIMoxParm* p) { return p->GetValue()->AsReal(); }
  ZORResult Formula(ZORIMoxParm* out, std::initializer_list<ZORIMoxParm*> ins, const char* body,
                    ZORIMoxRelation_var& f, ZORMox::Boolean active = ZORMox::True) {
    ZORListValZORBaseUnknown_var inputs;
    for (ZORIMoxParm* p : ins) inputs.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(p)));
    return factory_->CreateFormula("F", "", "", out, &inputs, body, nullptr, active, f);
  }

  zhost::Session session_;
  long live_ = 0;
  ZORDocument* doc_ = nullptr;
  ZORIMoxParmFactory_var factory_;
  ZORIMoxRelationFactory_var relations_;
};

TEST_F(RelationTest, FormulaBodiesFollowTheGrammar) {
  ZORIMoxParm_var a = Real("a", 3.0), b = Real("b", -2.0), out = Real("out", 0.0);
  const struct {
    const char* body;
    double expected;  // NAN: a syntax error
  } cases[] = {
      {"a1 + a2", 1.0},
      {"a1 + a2 * 4", -5.0},         // * before +
      {"(a1 + a2) * 4", 4.0},
      {"-a1 - -a2", -5.0},           // unary minus: -3 - 2
      {"a1 / a2 / 2", -0.75},        // left to right
      {" 1.5e2 *\ta1 ", 450.0},      // exponent, white space
      {"8 - 2 - 1", 5.0},
      {"--a1", 3.0},
      {".5", 0.5},
      {"a1 +", NAN},
      {"a3", NAN},                   // only two inputs
      {"a0", NAN},
      {"b1", NAN},
      {"(a1", NAN},
      {"a1 a2", NAN},
      {"1,5", NAN},                  // C locale only
      {"", NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ZORIMoxRelation_var f;
    const ZORResult rc = Formula(out, {a, b}, c.body, f);
    if (std::isnan(c.expected)) {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_TRUE(!f);
    } else {
      ASSERT_EQ(rc, S_OK);
      EXPECT_EQ(f->IsActive(), ZORMox::True);
      EXPECT_DOUBLE_EQ(V(out), c.expected);
    }
  }
}

TEST_F(RelationTest, ChangesPropagateThroughActiveRelationsOnly) {
  ZORIMoxParm_var a = Real("a", 1.0), b = Real("b", 0.0), c = Real("c", 0.0);
  ZORIMoxRelation_var f1, f2;
  ASSERT_EQ(Formula(b, {a}, "a1 * 10", f1), S_OK);
  ASSERT_EQ(Formula(c, {b, a}, "a1 + a2", f2, ZORMox::False), S_OK);
  EXPECT_DOUBLE_EQ(V(b), 10.0);
  EXPECT_DOUBLE_EQ(V(c), 0.0);  // inactive: not evaluated
  ASSERT_EQ(f2->Activate(ZORMox::True), S_OK);
  EXPECT_DOUBLE_EQ(V(c), 11.0);
  a->Valuate(2.0);
  EXPECT_DOUBLE_EQ(V(b), 20.0);
  EXPECT_DOUBLE_EQ(V(c), 22.0);
  f1->Activate(ZORMox::False);
  a->Valuate(3.0);
  EXPECT_DOUBLE_EQ(V(b), 20.0);
  EXPECT_DOUBLE_EQ(V(c), 23.0);

  // A tie copies the SI value of its source and follows it.
  ZORIMoxParm_var length =
      factory_->CreateDimension(ZORParmDictionary::FindMagnitude("LENGTH"), "L", 0.0);
  ZORIMoxRelation_var tie = relations_->CreateTie(length, c);
  ASSERT_TRUE(!!tie);
  EXPECT_DOUBLE_EQ(V(length), 23.0);
  a->Valuate(4.0);
  EXPECT_DOUBLE_EQ(V(length), 24.0);
  EXPECT_TRUE(!relations_->CreateTie(length, length));
  EXPECT_TRUE(!relations_->CreateTie(nullptr, c));
}

TEST_F(RelationTest, ACycleRaisesAndANonFiniteResultMarksTheRelationBroken) {
  ZORIMoxParm_var a = Real("a", 1.0), b = Real("b", 0.0);
  ZORIMoxRelation_var f1, f2;
  ASSERT_EQ(Formula(b, {a}, "a1 + 1", f1), S_OK);
  ASSERT_EQ(Formula(a, {b}, "a1 + 1", f2, ZORMox::False), S_OK);
  try {
    f2->Activate(ZORMox::True);
    ADD_FAILURE() << "no error";
  } catch (const ZORError& e) {
    EXPECT_STREQ(e.What(), "update cycle");
  }
  f2->Activate(ZORMox::False);

  ZORIMoxParm_var x = Real("x", 6.0), d = Real("d", 3.0), q = Real("q", 0.0);
  ZORIMoxRelation_var div;
  ASSERT_EQ(Formula(q, {x, d}, "a1 / a2", div), S_OK);
  EXPECT_DOUBLE_EQ(V(q), 2.0);
  EXPECT_EQ(div->IsBroken(), 0);
  d->Valuate(0.0);
  EXPECT_DOUBLE_EQ(V(q), 2.0);  // left unchanged
  EXPECT_EQ(div->IsBroken(), 1);
  d->Valuate(4.0);
  EXPECT_DOUBLE_EQ(V(q), 1.5);
  EXPECT_EQ(div->IsBroken(), 0);
}

TEST_F(RelationTest, FactoryMadeParametersAndTheirTexts) {
  ZORIMoxParm_var mm = factory_->CreateCoordinate("X", 0.0125);
  EXPECT_EQ(mm->GetType(), ZORParmDictionary::FindMagnitude("LENGTH"));
  EXPECT_STREQ(mm->GetValueText().ConvertToChar(), "12.500 mm");
  ZORIMoxParm_var r = factory_->CreateReal("R", 0.25);
  EXPECT_EQ(r->GetType(), nullptr);
  EXPECT_STREQ(r->GetValueText().ConvertToChar(), "0.250000");
  ZORIMoxParm_var flag = factory_->CreateBoolean("B", true);
  EXPECT_EQ(flag->GetType(), ZORParmDictionary::BooleanType());
  EXPECT_EQ(flag->GetValue()->AsBoolean(), ZORMox::True);
  EXPECT_TRUE(!factory_->CreateDimension(nullptr, "N", 1.0));

  zhost::Inject("parm.factory", zhost::Fail);
  EXPECT_TRUE(!factory_->CreateReal("R2", 1.0));
  zhost::ClearInjections();
}

}  // namespace
