// Formulas and ties made by the measure container's knowledge factories:
// the body grammar, evaluation on activation and on every input change,
// cycles, non-finite results, and the parameters' own operations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIMoxRelationFactory.h"
#include "knowledge/ZORMoxParmObjects.h"
#include "knowledge/ZORMoxRelationObject.h"
#include "knowledge/ZORParmDictionary.h"
#include "measure/ZORMeasureObjects.h"
#include "object/ZORError.h"
#include "zhost/Documents.h"
#include "zhost/Features.h"
#include "zhost/Inject.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

// Gives each test a new document and two factory handles taken from the same measure container.
// The live object count is compared before and after, so a test also fails when a parameter or
// relation it made is never released.
class RelationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the document exists, so that closing the document must bring the count back to
    // this value.
    live_ = zhost::LiveObjects();
    doc_ = zhost::NewDocument("ZORPart");
    ZORBaseUnknown* container = zhost::MeasureContainer(doc_);
    factory_ = ZORIMoxParmFactory_var(container);
    relations_ = ZORIMoxRelationFactory_var(container);
    ASSERT_TRUE(!!factory_);
    ASSERT_TRUE(!!relations_);
  }
  void TearDown() override {
    // These handles are members and outlive TearDown, unlike the locals of the test body. They are
    // cleared before the document closes and the objects are counted, so that no reference of the
    // fixture is still held then.
    factory_ = nullptr;
    relations_ = nullptr;
    zhost::CloseDocument(doc_);
    EXPECT_EQ(zhost::LiveObjects(), live_);
  }
  ZORIMoxParm_var Real(const char* name, double v) { return factory_->CreateReal(name, v); }
  static double V(ZORIMoxParm* p) { return p->GetValue()->AsReal(); }
  // Makes a formula that computes out. The order of ins fixes the names used in the body: the
  // first input is a1, the second a2. The relation comes back through f, and the returned code
  // tells whether the body was accepted.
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
  // NAN marks the bodies that must be refused. It is tested with std::isnan because NaN compares
  // unequal even to itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // A new handle for each body, so the null check after a refusal cannot meet a relation left
    // from an earlier case.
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

// Formulas nest at most 256 deep, however the depth comes about: a chain of
// terms, brackets or signs. Deeper ones are refused with a reason (never a
// stack overflow), up to texts of hundreds of thousands of terms.
TEST_F(RelationTest, TheDepthLimitBoundsEveryFormula) {
  ZORIMoxParm_var out = Real("out", 0.0);
  // Repeats a piece of text n times. With a closing operand the term count is one higher:
  // repeat("1+", 3) + "1" is "1+1+1+1", four terms, so 255 repeats give the 256 terms that are
  // just accepted.
  auto repeat = [](const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
      s += piece;
    return s;
  };
  // The number inside brackets or behind signs is a level of its own. 255 brackets around 7
  // therefore make 256 levels and pass, while 256 brackets make 257 and are refused.
  const struct {
    const char* what;
    std::string body;
    double expected; // NAN: refused
  } cases[] = {
      {"256 terms", repeat("1+", 255) + "1", 256.0}, // a left-deep tree 256 high
      {"257 terms", repeat("1+", 256) + "1", NAN},
      {"200,000 terms", repeat("1+", 199999) + "1", NAN},
      {"200,000 products", repeat("2*", 199999) + "2", NAN},
      {"255 brackets", repeat("(", 255) + "7" + repeat(")", 255), 7.0},
      {"256 brackets", repeat("(", 256) + "7" + repeat(")", 256), NAN},
      {"200,000 brackets", repeat("(", 200000) + "7" + repeat(")", 200000), NAN},
      {"255 signs", repeat("-", 255) + "1", -1.0}, // odd: negative
      {"256 signs", repeat("-", 256) + "1", NAN},
      {"200,000 signs", repeat("-", 200000) + "1", NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZORIMoxRelation_var f;
    const ZORResult rc = Formula(out, {}, c.body.c_str(), f);
    if (std::isnan(c.expected)) {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_TRUE(!f);
    } else {
      ASSERT_EQ(rc, S_OK);
      EXPECT_DOUBLE_EQ(V(out), c.expected);
    }
  }
  // The reason given to the host.
  auto* parm = dynamic_cast<ZORMoxParmObject*>(ZORIdentityOf(static_cast<ZORIMoxParm*>(out)));
  // Make is called directly below because the factory call reports only E_FAIL, while Make also
  // writes the reason into a string.
  ASSERT_NE(parm, nullptr);
  std::string error;
  EXPECT_EQ(ZORMoxRelationObject::Make("F", parm, {}, repeat("1+", 300) + "1", &error), nullptr);
  EXPECT_EQ(error, "formula nested deeper than 256");
  // "1 +" fills offsets 0 to 2, so offset 3 is the end of the text, where the second operand is
  // missing.
  EXPECT_EQ(ZORMoxRelationObject::Make("F", parm, {}, "1 +", &error), nullptr);
  EXPECT_EQ(error, "syntax error at offset 3");
}

// One valuation sets off at most 1024 relations in a row; a longer chain
// raises instead of exhausting the stack.
TEST_F(RelationTest, ALongChainOfRelationsRaises) {
  // The longest chain that is accepted and the shortest one that raises.
  for (int length : {1024, 1025}) {
    SCOPED_TRACE(length);
    std::vector<ZORIMoxParm_var> p{Real("p0", 0.0)};
    std::vector<ZORIMoxRelation_var> f(static_cast<std::size_t>(length));
    // The chain is built from its head, so activating a relation finds its input already computed
    // and nothing behind its output yet. The last value thus reaches length even for 1025
    // relations; only the later Valuate on p[0] runs through the whole chain at once.
    for (int i = 1; i <= length; ++i) {
      p.push_back(Real("p", 0.0));
      ASSERT_EQ(Formula(p[i], {p[i - 1]}, "a1 + 1", f[i - 1]), S_OK);
    }
    EXPECT_DOUBLE_EQ(V(p.back()), length);
    if (length == 1024) {
      p[0]->Valuate(10.0);
      EXPECT_DOUBLE_EQ(V(p.back()), 10.0 + length);
    } else {
      try {
        p[0]->Valuate(10.0);
        ADD_FAILURE() << "no error";
      } catch (const ZORError& e) {
        EXPECT_STREQ(e.What(), "relations chained deeper than 1024");
      }
    }
  }
}

TEST_F(RelationTest, ChangesPropagateThroughActiveRelationsOnly) {
  ZORIMoxParm_var a = Real("a", 1.0), b = Real("b", 0.0), c = Real("c", 0.0);
  ZORIMoxRelation_var f1, f2;
  ASSERT_EQ(Formula(b, {a}, "a1 * 10", f1), S_OK);
  // The inputs are listed as b, a, so a1 is b and a2 is a. After activation c is 10 + 1 = 11.
  ASSERT_EQ(Formula(c, {b, a}, "a1 + a2", f2, ZORMox::False), S_OK);
  EXPECT_DOUBLE_EQ(V(b), 10.0);
  EXPECT_DOUBLE_EQ(V(c), 0.0);  // inactive: not evaluated
  ASSERT_EQ(f2->Activate(ZORMox::True), S_OK);
  EXPECT_DOUBLE_EQ(V(c), 11.0);
  a->Valuate(2.0);
  EXPECT_DOUBLE_EQ(V(b), 20.0);
  EXPECT_DOUBLE_EQ(V(c), 22.0);
  // b now keeps its last value 20, but c still has a as a direct input and is evaluated again: 20
  // + 3 = 23.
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
  // The change passes through two relations: c becomes 20 + 4 = 24 and the tie hands that on to
  // length.
  a->Valuate(4.0);
  EXPECT_DOUBLE_EQ(V(length), 24.0);
  // A parameter cannot be tied to itself, and a tie needs a parameter to drive; both cases answer
  // with a null handle.
  EXPECT_TRUE(!relations_->CreateTie(length, length));
  EXPECT_TRUE(!relations_->CreateTie(nullptr, c));
}

TEST_F(RelationTest, ACycleRaisesAndANonFiniteResultMarksTheRelationBroken) {
  ZORIMoxParm_var a = Real("a", 1.0), b = Real("b", 0.0);
  ZORIMoxRelation_var f1, f2;
  ASSERT_EQ(Formula(b, {a}, "a1 + 1", f1), S_OK);
  // This formula closes the loop between a and b. Created inactive, it is accepted; the cycle
  // appears only when activation makes each value set off the other.
  ASSERT_EQ(Formula(a, {b}, "a1 + 1", f2, ZORMox::False), S_OK);
  try {
    f2->Activate(ZORMox::True);
    ADD_FAILURE() << "no error";
  } catch (const ZORError& e) {
    EXPECT_STREQ(e.What(), "update cycle");
  }
  // Opens the loop again before the rest of the test, which works on parameters of its own.
  f2->Activate(ZORMox::False);

  ZORIMoxParm_var x = Real("x", 6.0), d = Real("d", 3.0), q = Real("q", 0.0);
  ZORIMoxRelation_var div;
  ASSERT_EQ(Formula(q, {x, d}, "a1 / a2", div), S_OK);
  EXPECT_DOUBLE_EQ(V(q), 2.0);
  EXPECT_EQ(div->IsBroken(), 0);
  // 6 / 0 is not finite, so q keeps 2.0 and the relation is marked broken. It stays active: the
  // next finite result, 6 / 4 = 1.5, is stored and clears the mark.
  d->Valuate(0.0);
  EXPECT_DOUBLE_EQ(V(q), 2.0);  // left unchanged
  EXPECT_EQ(div->IsBroken(), 1);
  d->Valuate(4.0);
  EXPECT_DOUBLE_EQ(V(q), 1.5);
  EXPECT_EQ(div->IsBroken(), 0);
}

TEST_F(RelationTest, FactoryMadeParametersAndTheirTexts) {
  // Values are given in SI units, here metres, and shown in the current unit of the magnitude:
  // 0.0125 m reads as 12.500 mm.
  ZORIMoxParm_var mm = factory_->CreateCoordinate("X", 0.0125);
  EXPECT_EQ(mm->GetType(), ZORParmDictionary::FindMagnitude("LENGTH"));
  EXPECT_STREQ(mm->GetValueText().ConvertToChar(), "12.500 mm");
  // A plain real has no magnitude, so GetType is null and its text carries six decimals and no
  // unit symbol.
  ZORIMoxParm_var r = factory_->CreateReal("R", 0.25);
  EXPECT_EQ(r->GetType(), nullptr);
  EXPECT_STREQ(r->GetValueText().ConvertToChar(), "0.250000");
  ZORIMoxParm_var flag = factory_->CreateBoolean("B", true);
  EXPECT_EQ(flag->GetType(), ZORParmDictionary::BooleanType());
  EXPECT_EQ(flag->GetValue()->AsBoolean(), ZORMox::True);
  EXPECT_TRUE(!factory_->CreateDimension(nullptr, "N", 1.0));

  // Makes parameter creation fail on purpose: the factory must then answer with a null handle. The
  // injection is cleared afterwards so that it does not reach later calls.
  zhost::Inject("parm.factory", zhost::Fail);
  EXPECT_TRUE(!factory_->CreateReal("R2", 1.0));
  zhost::ClearInjections();
}

}  // namespace
