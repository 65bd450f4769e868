// Object model: QueryInterface order, kind chains, dictionary rows, extension
// instances, identity, smart pointers, metaclasses and components.
#include <cstring>
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "object/ZORComponent.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// An extension class answering a fixed name, counting its calls and its instances.
#define TEST_EXTENSION(Class, kind, lateType, who)                                            \
  class Class : public ZORBaseUnknown {                                                       \
   public:                                                                                    \
    static ZORMetaClass* MetaObject() {                                                       \
      static ZORMetaClass* meta = fct_RetrieveMetaObject(                                     \
          #Class, kind, ZORBaseUnknown::MetaObject(), lateType, "Test", sizeof(Class));       \
      return meta;                                                                            \
    }                                                                                         \
    const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }               \
    std::string Who() {                                                                       \
      ++calls;                                                                                \
      return who;                                                                             \
    }                                                                                         \
    std::string Name() { return who; }                                                        \
    Class() { ++alive; }                                                                      \
    ~Class() override { --alive; }                                                            \
    int calls = 0;                                                                            \
    static inline int alive = 0;                                                              \
  };

// Defines the function a dictionary row calls to build the tie for one interface and class;
// `extended` is the object being extended. TEST_FACTORY(ZORITestWho, PadExt) defines
// CreateTIEZORITestWhoPadExt, the name the row kPadWho takes the address of. Each pair of
// interface and class used in a row needs its own expansion.
#define TEST_FACTORY(Interface, Class)                                                  \
  ZORBaseUnknown* CreateTIE##Interface##Class(ZORBaseUnknown* extended) {               \
    return ZORMakeTie<TIE_##Interface<Class>, Class>(extended, Class::MetaObject(),     \
                                                     Interface::ClassName());           \
  }

// The late type given to each class decides where in a kind chain it answers, and the last text is
// what Who() returns, so a test can tell from the answer which row was chosen. FeatureDefault and
// FeatureModule share "ZORFeature" on purpose, to compete at one level.
TEST_EXTENSION(ShapeExt, ZORDataExtension, "ZORShapeFeature", "shape")
TEST_EXTENSION(PadExt, ZORCodeExtension, "Pad", "pad")
TEST_EXTENSION(FeatureDefault, ZORCodeExtension, "ZORFeature", "feature default")
TEST_EXTENSION(UniversalDefault, ZORCodeExtension, "ZORBaseUnknown", "universal default")
TEST_EXTENSION(FeatureModule, ZORCodeExtension, "ZORFeature", "feature module")
TEST_EXTENSION(NameShadow, ZORCodeExtension, "Pad", "shadow")
TEST_EXTENSION(SurfaceExt, ZORCodeExtension, "TestSurface", "surface")
TEST_EXTENSION(GatedExt, ZORCodeExtension, "TestGated", "gated")
TEST_EXTENSION(ProviderBase, ZORImplementation, "ZORNull", "provider")

TEST_FACTORY(ZORITestWho, ShapeExt)
TEST_FACTORY(ZORITestCounter, ShapeExt)
TEST_FACTORY(ZORITestWho, PadExt)
TEST_FACTORY(ZORITestWho, FeatureDefault)
TEST_FACTORY(ZORITestWho, FeatureModule)
TEST_FACTORY(ZORITestCounter, UniversalDefault)
TEST_FACTORY(ZORITestName, NameShadow)
TEST_FACTORY(ZORITestWho, SurfaceExt)
TEST_FACTORY(ZORITestWho, GatedExt)
TEST_FACTORY(ZORITestWho, ProviderBase)

// Stand-alone implementation (kind 1): serves its interface on its own instances.
using TestProvider = ProviderBase;

// Counts how often the gate is asked, so tests can tell a fresh question from a cached answer.
// Tests that check it reset it first, because it is shared by the whole program.
int g_gateCalls = 0;
// Shut at the start, so an object of "TestSurface" refuses ZORITestWho until a test opens the
// gate.
bool g_gateOpen = false;
// Used by the permanent gate on "TestSurface" and by the temporary one on "Pad"; both add to the
// same counter.
bool Gate() {
  ++g_gateCalls;
  return g_gateOpen;
}
int g_rowConditionCalls = 0;
// Open at the start, unlike the gate above; a test that shuts it must set it again before relying
// on it.
bool g_rowConditionOpen = true;
bool RowCondition() {
  ++g_rowConditionCalls;
  return g_rowConditionOpen;
}

// A default row is registered before the module row that overrides it on
// the same late type, so registration order cannot be what decides.
const ZORFillDictionary kFeatureDefault(FeatureDefault::MetaObject(), ZORITestWho::MetaObject(),
                                        &CreateTIEZORITestWhoFeatureDefault, nullptr,
                                        ZORDefaultRowLevel);
// "ZORBaseUnknown" ends the kind chain, so this row answers ZORITestCounter for objects that have
// no nearer row for it, even those of an unknown late type.
const ZORFillDictionary kUniversalDefault(UniversalDefault::MetaObject(),
                                          ZORITestCounter::MetaObject(),
                                          &CreateTIEZORITestCounterUniversalDefault, nullptr,
                                          ZORDefaultRowLevel);
// ShapeExt has two rows, this one and the next, so one object can be served two interfaces by one
// class; the caching test relies on that to show that both ties share an instance.
const ZORFillDictionary kShapeWho(ShapeExt::MetaObject(), ZORITestWho::MetaObject(),
                                  &CreateTIEZORITestWhoShapeExt);
const ZORFillDictionary kShapeCounter(ShapeExt::MetaObject(), ZORITestCounter::MetaObject(),
                                      &CreateTIEZORITestCounterShapeExt);
// Competes with kShapeWho for pads: "Pad" comes before "ZORShapeFeature" in the chain, so this row
// wins there.
const ZORFillDictionary kPadWho(PadExt::MetaObject(), ZORITestWho::MetaObject(),
                                &CreateTIEZORITestWhoPadExt);
// Meant to lose: TestNative answers ZORITestName itself, so no NameShadow should be created. The
// test of built-in interfaces checks its instance count for that.
const ZORFillDictionary kNameShadow(NameShadow::MetaObject(), ZORITestName::MetaObject(),
                                    &CreateTIEZORITestNameNameShadow);
// This row supplies the implementation and the next one only a condition, with no class or
// factory. An object of "TestSurface" is served when the row exists and the gate is open.
const ZORFillDictionary kSurfaceWho(SurfaceExt::MetaObject(), ZORITestWho::MetaObject(),
                                    &CreateTIEZORITestWhoSurfaceExt);
const ZORFillDictionary kSurfaceGate("TestSurface", "ZORITestWho", nullptr, &Gate);
// Here the condition belongs to the interface row itself, the second way to make an interface
// conditional.
const ZORFillDictionary kGatedWho(GatedExt::MetaObject(), ZORITestWho::MetaObject(),
                                  &CreateTIEZORITestWhoGatedExt, &RowCondition);
// ProviderBase is of kind ZORImplementation, so this row serves ProviderBase objects themselves
// and not other objects whose late type is "ZORNull".
const ZORFillDictionary kProviderWho(ProviderBase::MetaObject(), ZORITestWho::MetaObject(),
                                     &CreateTIEZORITestWhoProviderBase);

// Answer of Who() through interface I, or "none" when the object refuses I.
template <class I>
std::string WhoThrough(ZORBaseUnknown* object) {
  // Query hands over a reference, so it is given back before returning, and the answer is copied
  // into a string first. A call therefore leaves the object's count as it was, which the count
  // checks after it depend on.
  I* iface = Query<I>(object);
  if (!iface) return "none";
  std::string who = iface->Who();
  iface->Release();
  return who;
}

using ObjectModel = ObjectTest;

TEST_F(ObjectModel, DictionaryServesAlongTheKindChainMostSpecificFirst) {
  struct Case {
    const char* lateType;
    std::string who;      // through ZORITestWho
    std::string counter;  // through ZORITestCounter
  };
  // The chain is walked from the object's own type upwards. For "Pad", ZORITestWho is found at
  // once, while ZORITestCounter has no "Pad" row and is answered one step up by ShapeExt.
  // "ZORPart" does not pass through "ZORFeature", so it has no ZORITestWho and gets the universal
  // counter.
  const Case cases[] = {
      {"Pad", "pad", "shape"},  // Pad row beats ZORShapeFeature row
      {"ZORShapeFeature", "shape", "shape"},
      {"MEASURE_INERTIA", "feature default", "universal default"},  // MEASURE_INERTIA -> ZORFeature
      {"ZORPart", "none", "universal default"},                     // a document is no feature
      {"NoSuchType", "none", "universal default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    auto* object = new TestNative(c.lateType);
    EXPECT_EQ(WhoThrough<ZORITestWho>(object), c.who);
    EXPECT_EQ(WhoThrough<ZORITestCounter>(object), c.counter);
    EXPECT_EQ(zhost::RefCount(object), 1);
    object->Release();
  }
  // No count can be negative here, so a sum of 0 means that no extension outlived its object.
  EXPECT_EQ(ShapeExt::alive + PadExt::alive + FeatureDefault::alive + UniversalDefault::alive, 0);
}

TEST_F(ObjectModel, RegularRowOverridesDefaultRowOnTheSameLateType) {
  // Each answer is taken from a new object, so a tie cached on an earlier one cannot supply it.
  auto* feature = new TestNative("MEASURE_INERTIA");
  EXPECT_EQ(WhoThrough<ZORITestWho>(feature), "feature default");
  feature->Release();
  {
    // Made without a level, so it is a regular row, and it lives only until the end of this block.
    // It competes with kFeatureDefault for the same late type and interface.
    const ZORFillDictionary moduleRow(FeatureModule::MetaObject(), ZORITestWho::MetaObject(),
                                      &CreateTIEZORITestWhoFeatureModule);
    feature = new TestNative("MEASURE_INERTIA");
    EXPECT_EQ(WhoThrough<ZORITestWho>(feature), "feature module");
    feature->Release();
  }
  // The row went with its registration.
  feature = new TestNative("MEASURE_INERTIA");
  EXPECT_EQ(WhoThrough<ZORITestWho>(feature), "feature default");
  feature->Release();
}

TEST_F(ObjectModel, BaseUnknownAndBuiltInInterfacesComeBeforeTheDictionary) {
  auto* pad = new TestWhoNative("Pad");
  void* out = nullptr;
  ASSERT_EQ(pad->QueryInterface("ZORBaseUnknown", &out), S_OK);
  // The pointer comes back as void*, so it has to be exactly the ZORBaseUnknown address of the
  // object; the cast on the next line would be wrong for any other.
  EXPECT_EQ(out, static_cast<ZORBaseUnknown*>(pad));
  static_cast<ZORBaseUnknown*>(out)->Release();
  // Built in, although rows on "Pad" serve both interfaces.
  EXPECT_EQ(WhoThrough<ZORITestWho>(pad), "built-in");
  ZORITestName* name = Query<ZORITestName>(pad);
  ASSERT_NE(name, nullptr);
  // The same address as the object's own base shows that no tie was put in between.
  EXPECT_EQ(name, static_cast<ZORITestName*>(pad));
  EXPECT_EQ(name->Name(), "native Pad");
  name->Release();
  // The rows did not merely lose: no instance of either extension class was left by the queries
  // above.
  EXPECT_EQ(NameShadow::alive, 0);
  EXPECT_EQ(PadExt::alive, 0);
  // The row of an interface not built in still applies.
  EXPECT_EQ(WhoThrough<ZORITestCounter>(pad), "shape");
  EXPECT_EQ(zhost::RefCount(pad), 1);
  pad->Release();
}

TEST_F(ObjectModel, BadArgumentsAndRefusals) {
  auto* object = new TestNative("Pad");
  // A value that is not null, so the check below proves that the refused call wrote null to the
  // output.
  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(object->QueryInterface(nullptr, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(object->QueryInterface("ZORITestWho", nullptr), E_FAIL);
  out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(object->QueryInterface("ZORINothing", &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // None of the refused queries left a reference behind.
  EXPECT_EQ(zhost::RefCount(object), 1);
  object->Release();
}

TEST_F(ObjectModel, StandAloneClassServesItsOwnInstances) {
  auto* provider = new TestProvider();
  EXPECT_STREQ(provider->IsA(), "ProviderBase");
  ZORITestWho* who = Query<ZORITestWho>(provider);
  ASSERT_NE(who, nullptr);
  EXPECT_EQ(who->Who(), "provider");
  EXPECT_EQ(who->GetImpl(0), provider);  // the implementation is the object itself
  // Who() was called through the tie, yet the counter of the provider itself moved: there is no
  // second instance.
  EXPECT_EQ(provider->calls, 1);
  // One reference from creation and one from the query.
  EXPECT_EQ(zhost::RefCount(provider), 2);
  who->Release();
  // An ordinary object of the late type "ZORNull" does not exist; other objects do not get it.
  auto* other = new TestNative("ZORNull");
  EXPECT_EQ(WhoThrough<ZORITestWho>(other), "none");
  other->Release();
  provider->Release();
}

TEST_F(ObjectModel, KindChainsAndIsAKindOf) {
  struct Case {
    const char* lateType;
    const char* kind;
    bool expected;
  };
  // Both answers are covered for each kind of link: the type table, the declared C++ class and the
  // end of the chain. "MEASURE_INERTIA" is no "MEASURE", so a shared beginning of the name does
  // not make a kind, and a null kind is answered with false.
  const Case cases[] = {
      {"Pad", "Pad", true},
      {"Pad", "ZORShapeFeature", true},
      {"Pad", "ZORFeature", true},
      {"Pad", "ZORBaseUnknown", true},
      {"Pad", "ZORDocument", false},
      {"MEASURE_INERTIA", "ZORFeature", true},
      {"MEASURE_INERTIA", "MEASURE", false},
      {"ITFCLASH_RESULT", "CLASH_RESULT", true},
      {"ITFCLASH_RESULT", "ZORFeature", true},
      {"ZORPart", "ZORDocument", true},
      {"ZORPart", "ZORFeature", false},
      {"Pad", "TestNative", true},  // the C++ class kind it declares
      {"Pad", "TestWhoNative", false},
      {"Pad", nullptr, false},
  };
  for (const Case& c : cases) {
    // The null case needs its own text, because a std::string must not be built from a null
    // pointer.
    SCOPED_TRACE(std::string(c.lateType) + " / " + (c.kind ? c.kind : "null"));
    auto* object = new TestNative(c.lateType);
    EXPECT_EQ(object->IsAKindOf(c.kind), c.expected);
    object->Release();
  }
  EXPECT_EQ(ZORKindChain("Pad"),
            (std::vector<std::string>{"Pad", "ZORShapeFeature", "ZORFeature", "ZORBaseUnknown"}));

  // The table above showed that a TestNative is no TestWhoNative; this is the other direction,
  // where the derived object has the kinds of both classes.
  auto* viewer = new TestWhoNative("ZORPart");
  EXPECT_TRUE(viewer->IsAKindOf("TestNative"));  // declared by the base class
  EXPECT_TRUE(viewer->IsAKindOf("TestWhoNative"));
  EXPECT_FALSE(viewer->IsAKindOf("ZOR3DViewer"));
  zhost::AddKind(viewer, "ZOR3DViewer");  // a fixture's extra kind
  EXPECT_TRUE(viewer->IsAKindOf("ZOR3DViewer"));
  viewer->Release();
}

namespace {
// Declares the class kind it is given, from whatever memory holds it.
class KindFromTextNative : public ZORImplements<ZORNativeObject> {
public:
  // `kind` points to the caller's memory, which the test overwrites once the object is made, so
  // the object must go on answering for the text it was given here.
  KindFromTextNative(const char* lateType, const char* kind) : ZORImplements(lateType) {
    DeclareClassKind(kind);
  }
};
} // namespace

// Names and parents of late types are remembered by the address they were
// asked with; the same memory holding another text must get that text's
// answer, and a type declared after a refusal must be found.
TEST_F(ObjectModel, AnswersFollowTheTextAtTheAddressAsked) {
  // One buffer is used throughout, so the address stays the same while the text changes. An answer
  // remembered by address alone would still be "ZORShapeFeature" after the text has become
  // "ZORPart".
  char text[32];
  std::strcpy(text, "Pad");
  EXPECT_STREQ(ZORParentKind(text), "ZORShapeFeature");
  std::strcpy(text, "ZORPart");
  EXPECT_STREQ(ZORParentKind(text), "ZORDocument");
  std::strcpy(text, "TestLateDeclared");
  // The refusal is asked for on purpose before the type is declared; if it were remembered, the
  // same question after the declaration would still get null.
  EXPECT_EQ(ZORParentKind(text), nullptr);
  ZORDeclareLateType("TestLateDeclared", "ZORFeature");
  EXPECT_STREQ(ZORParentKind(text), "ZORFeature");
  auto* late = new TestNative(text);
  EXPECT_TRUE(late->IsAKindOf("ZORFeature"));
  late->Release();

  std::strcpy(text, "TestKindOne");
  auto* one = new KindFromTextNative("Pad", text);
  std::strcpy(text, "TestKindTwo");
  auto* two = new KindFromTextNative("Pad", text);
  // Both objects were given this same address, and now it holds neither kind. Their answers below
  // can be right only if each kept its own text.
  std::strcpy(text, "overwritten");
  EXPECT_TRUE(one->IsAKindOf("TestKindOne"));
  EXPECT_FALSE(one->IsAKindOf("TestKindTwo"));
  EXPECT_TRUE(two->IsAKindOf("TestKindTwo"));
  EXPECT_FALSE(two->IsAKindOf("TestKindOne"));
  EXPECT_FALSE(two->IsAKindOf("overwritten"));
  one->Release();
  two->Release();
}

TEST_F(ObjectModel, ExtensionInstancesAreCachedAndShareTheObjectsCount) {
  auto* shape = new TestNative("ZORShapeFeature");
  ZORITestWho* who1 = Query<ZORITestWho>(shape);
  ZORITestWho* who2 = Query<ZORITestWho>(shape);
  ZORITestCounter* counter = Query<ZORITestCounter>(shape);
  ASSERT_TRUE(who1 && who2 && counter);
  EXPECT_EQ(who1, who2);                                // one tie per interface
  // Different interfaces have different ties, even when one class implements both.
  EXPECT_NE(static_cast<ZORBaseUnknown*>(who1), static_cast<ZORBaseUnknown*>(counter));
  EXPECT_EQ(who1->GetImpl(0), counter->GetImpl(0));  // one implementation per class
  EXPECT_EQ(ShapeExt::alive, 1);
  EXPECT_EQ(who1->GetImpl(0)->GetImpl(0), shape);  // the implementation leads to the object
  who1->Who();
  counter->Who();
  // One call came through who1 and one through the counter's tie; a total of 2 shows that both
  // reached the same instance.
  EXPECT_EQ(dynamic_cast<ShapeExt*>(who1->GetImpl(0))->calls, 2);  // one data for both

  // One count for the object, its ties and its implementation.
  EXPECT_EQ(zhost::RefCount(shape), 4);
  // 4 is the reference from creation plus one for each of the three queries. Asking through a tie
  // gives the same figure, since the count is the object's.
  EXPECT_EQ(zhost::RefCount(who1), 4);
  who1->AddRef();
  EXPECT_EQ(zhost::RefCount(shape), 5);
  // The reference added through the tie is given back through the implementation: it does not
  // matter which face of the object is used. GetImpl itself adds no reference.
  who1->GetImpl(0)->Release();
  EXPECT_EQ(zhost::RefCount(shape), 4);
  who1->Release();
  who2->Release();
  counter->Release();
  EXPECT_EQ(zhost::RefCount(shape), 1);
  EXPECT_EQ(ShapeExt::alive, 1);  // kept for the object's life
  shape->Release();
  EXPECT_EQ(ShapeExt::alive, 0);  // gone with the object
}

TEST_F(ObjectModel, LastReleaseThroughATieDestroysTheObject) {
  auto* shape = new TestNative("ZORShapeFeature");
  ZORITestWho* who = Query<ZORITestWho>(shape);
  ASSERT_NE(who, nullptr);
  shape->Release();  // the tie's reference keeps it
  EXPECT_EQ(who->Who(), "shape");
  EXPECT_EQ(ShapeExt::alive, 1);
  // The last reference goes here, so the object, its tie and its extension are destroyed together,
  // and neither `who` nor `shape` may be used afterwards.
  who->Release();
  EXPECT_EQ(ShapeExt::alive, 0);
}

TEST_F(ObjectModel, IdentityIsTheSameThroughEveryInterface) {
  auto* shape = new TestNative("ZORShapeFeature");
  ZORITestWho* who = Query<ZORITestWho>(shape);
  ZORITestCounter* counter = Query<ZORITestCounter>(shape);
  // GetImpl adds no reference, so `impl` is not released at the end and is valid only while the
  // object lives.
  ZORBaseUnknown* impl = who->GetImpl(0);
  for (ZORBaseUnknown* face : {static_cast<ZORBaseUnknown*>(who),
                               static_cast<ZORBaseUnknown*>(counter), impl}) {
    EXPECT_EQ(ZORIdentityOf(face), shape);
    void* base = nullptr;
    // Each face must lead back to the object's own base pointer, not to its own; this is what
    // makes pointers comparable.
    ASSERT_EQ(face->QueryInterface("ZORBaseUnknown", &base), S_OK);
    EXPECT_EQ(base, static_cast<ZORBaseUnknown*>(shape));
    static_cast<ZORBaseUnknown*>(base)->Release();
    // Ties and implementations report the late type of the object they belong to, so their own
    // class names do not show.
    EXPECT_STREQ(face->IsA(), "ZORShapeFeature");
    EXPECT_TRUE(face->IsAKindOf("ZORFeature"));
  }
  // QueryInterface on a tie or an implementation is QueryInterface on the object.
  ZORITestName* name = Query<ZORITestName>(impl);
  EXPECT_EQ(name, static_cast<ZORITestName*>(shape));
  name->Release();
  EXPECT_TRUE(ZORIsSameObject(who, counter));
  // The same late type but another object, so identity cannot be a comparison of types.
  auto* other = new TestNative("ZORShapeFeature");
  EXPECT_FALSE(ZORIsSameObject(who, other));
  EXPECT_EQ(ZORIdentityOf(nullptr), nullptr);
  other->Release();
  who->Release();
  counter->Release();
  shape->Release();
}

TEST_F(ObjectModel, ConditionsAreAskedAtEveryQueryAndWinOverTheCache) {
  // The gate's state is shared with other tests, so both values are set here and not assumed.
  g_gateCalls = 0;
  g_gateOpen = false;
  auto* surface = new TestNative("TestSurface");
  EXPECT_EQ(WhoThrough<ZORITestWho>(surface), "none");
  g_gateOpen = true;
  ZORITestWho* who = Query<ZORITestWho>(surface);
  ASSERT_NE(who, nullptr);
  g_gateOpen = false;
  // The tie is cached (held here) but the gate is shut.
  EXPECT_EQ(WhoThrough<ZORITestWho>(surface), "none");
  // Three queries and three questions, with the gate shut, open and shut again. A cached answer
  // would have left the count at 2.
  EXPECT_EQ(g_gateCalls, 3);
  who->Release();

  // A condition given with an interface row behaves the same.
  g_rowConditionCalls = 0;
  g_rowConditionOpen = true;
  auto* gated = new TestNative("TestGated");
  EXPECT_EQ(WhoThrough<ZORITestWho>(gated), "gated");
  g_rowConditionOpen = false;
  EXPECT_EQ(WhoThrough<ZORITestWho>(gated), "none");
  // One question for each of the two queries, although the first had already made a tie for this
  // object.
  EXPECT_EQ(g_rowConditionCalls, 2);
  gated->Release();
  surface->Release();
}

// An object that was served a tie by a plain row (no gate, no condition)
// gets it again without a new resolution, until the dictionary changes: a
// gate registered later shuts the interface on the object already served.
TEST_F(ObjectModel, AGateRegisteredAfterAQueryShutsTheServedInterface) {
  auto* pad = new TestNative("Pad");
  ZORITestWho* first = Query<ZORITestWho>(pad);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Who(), "pad");
  ZORITestWho* again = Query<ZORITestWho>(pad);
  // The same tie comes back, and the reference held in `first` keeps the object's count above 1
  // until the end of the test.
  EXPECT_EQ(again, first);
  again->Release();
  g_gateCalls = 0;
  g_gateOpen = false;
  {
    // Registered while the tie is already being served, and removed at the end of this block.
    // Without a new look at the dictionary the next query would still answer "pad".
    const ZORFillDictionary padGate("Pad", "ZORITestWho", nullptr, &Gate);
    EXPECT_EQ(WhoThrough<ZORITestWho>(pad), "none");
    g_gateOpen = true;
    EXPECT_EQ(WhoThrough<ZORITestWho>(pad), "pad");
    // One question while shut and one while open: the gate is asked at each query as long as it is
    // registered.
    EXPECT_EQ(g_gateCalls, 2);
    // Shut before the registration ends, so the query after the block can succeed only if the gate
    // is really gone.
    g_gateOpen = false;
  }
  // The gate went with its registration: served again, the same tie.
  ZORITestWho* after = Query<ZORITestWho>(pad);
  EXPECT_EQ(after, first);
  // EXPECT_EQ does not stop the test, so the pointer may still be null here.
  if (after) after->Release();
  EXPECT_EQ(g_gateCalls, 2);
  first->Release();
  EXPECT_EQ(zhost::RefCount(pad), 1);
  pad->Release();
}

TEST_F(ObjectModel, DuplicateRowsAreIgnored) {
  const size_t before = zhost::DictionaryRows().size();
  {
    // Same class, interface and factory as kShapeWho. The gate below repeats kSurfaceGate in the
    // same way.
    const ZORFillDictionary again(ShapeExt::MetaObject(), ZORITestWho::MetaObject(),
                                  &CreateTIEZORITestWhoShapeExt);
    const ZORFillDictionary gateAgain("TestSurface", "ZORITestWho", nullptr, &Gate);
    const ZORFillDictionary command("TestCommand", [](void*) -> ZORBaseUnknown* { return nullptr; });
    // The two lambdas are different functions, so this registration is ignored because of its name
    // and not because of its function.
    const ZORFillDictionary commandAgain("TestCommand",
                                         [](void*) -> ZORBaseUnknown* { return nullptr; });
    // An interface row with neither factory nor condition has nothing to serve and is not added.
    const ZORFillDictionary nullFactory(ShapeExt::MetaObject(), ZORITestName::MetaObject(), nullptr);
    // Five registrations were made and one took effect.
    EXPECT_EQ(zhost::DictionaryRows().size(), before + 1);  // the command only
    EXPECT_NE(ZORFindCommand("TestCommand"), nullptr);
  }
  // The ignored duplicates removed nothing when they went.
  EXPECT_EQ(zhost::DictionaryRows().size(), before);
  EXPECT_EQ(ZORFindCommand("TestCommand"), nullptr);
  auto* shape = new TestNative("ZORShapeFeature");
  EXPECT_EQ(WhoThrough<ZORITestWho>(shape), "shape");
  shape->Release();

  // Makes the test fail if the row is not listed, in which case the checks inside the loop would
  // not run.
  bool listed = false;
  for (const zhost::DictionaryRow& row : zhost::DictionaryRows())
    if (row.className == "PadExt" && row.interface == "ZORITestWho") {
      listed = true;
      EXPECT_EQ(row.lateTypes, std::vector<std::string>{"Pad"});
      EXPECT_EQ(row.kind, ZORCodeExtension);
      EXPECT_EQ(row.factory, reinterpret_cast<const void*>(&CreateTIEZORITestWhoPadExt));
    }
  EXPECT_TRUE(listed);
}

TEST_F(ObjectModel, MetaclassesAreMadeOnceAndExtendLateTypes) {
  ZORMetaClass* meta = fct_RetrieveMetaObject("TestLateExt", ZORCodeExtension,
                                              ZORBaseUnknown::MetaObject(), "TestTypeA", "Test", 8);
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(fct_FindMetaObject("TestLateExt"), meta);
  // Asking again with the same arguments returns the same metaclass and logs nothing, as the empty
  // log below shows.
  EXPECT_EQ(fct_RetrieveMetaObject("TestLateExt", ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                                   "TestTypeA", "Test", 8),
            meta);
  EXPECT_TRUE(zhost::Log().empty());
  // The kind and the base differ from the first request. The existing metaclass is still returned
  // unchanged, and the conflict leaves one log entry.
  EXPECT_EQ(fct_RetrieveMetaObject("TestLateExt", ZORDataExtension, nullptr, "TestTypeA", "Test", 8),
            meta);
  ASSERT_EQ(zhost::Log().size(), 1u);
  EXPECT_EQ(zhost::Log()[0].operation, "fct_RetrieveMetaObject");
  EXPECT_EQ(zhost::Log()[0].target, "TestLateExt");
  EXPECT_EQ(meta->GetKind(), ZORCodeExtension);  // the first one is kept

  EXPECT_EQ(fct_FindMetaObject("NoSuchClassOrType"), nullptr);
  ZORMetaClass* padType = fct_FindMetaObject("Pad");  // a late type of the type table
  ASSERT_NE(padType, nullptr);
  EXPECT_EQ(padType->GetKind(), ZORTypeDescription);

  // A row follows the late types its class gains after the row was made.
  const ZORFillDictionary row(meta, ZORITestCounter::MetaObject(),
                              [](ZORBaseUnknown* extended) {
                                // The metaclass is looked up by name because a lambda that
                                // captured `meta` could not be converted to a function pointer.
                                // SurfaceExt supplies the behaviour, which is why the answer below
                                // is "surface".
                                return ZORMakeTie<TIE_ZORITestCounter<SurfaceExt>, SurfaceExt>(
                                    extended, fct_FindMetaObject("TestLateExt"),
                                    ZORITestCounter::ClassName());
                              });
  auto* b = new TestNative("TestTypeB");
  // The class does not extend "TestTypeB" yet, so the query falls through to the row on
  // "ZORBaseUnknown".
  EXPECT_EQ(WhoThrough<ZORITestCounter>(b), "universal default");
  b->Release();
  meta->SetExtensionOf(padType);
  meta->SetExtensionOf("TestTypeB");
  // Repeated on purpose: the list below holds the type once and keeps the order in which the types
  // were added.
  meta->SetExtensionOf("TestTypeB");
  EXPECT_EQ(meta->GetLateTypes(), (std::vector<std::string>{"TestTypeA", "Pad", "TestTypeB"}));
  b = new TestNative("TestTypeB");
  EXPECT_EQ(WhoThrough<ZORITestCounter>(b), "surface");
  b->Release();
}

TEST_F(ObjectModel, SmartPointers) {
  auto* shape = new TestNative("ZORShapeFeature");
  {
    ZORITestWho_var who(shape);  // another type: QueryInterface
    ASSERT_FALSE(!who);
    EXPECT_EQ(who->Who(), "shape");
    // One reference from creation and one held by the handle.
    EXPECT_EQ(zhost::RefCount(shape), 2);
    ZORITestWho_var copy(who);  // same type: one more reference
    EXPECT_EQ(zhost::RefCount(shape), 3);
    ZORVar<ZORITestName> name(who);  // across interfaces of one object
    EXPECT_EQ(static_cast<ZORITestName*>(name), static_cast<ZORITestName*>(shape));
    ZORBaseUnknown_var base(copy);
    EXPECT_EQ(static_cast<ZORBaseUnknown*>(base), shape);
    // Creation, `who`, `copy`, `name` and `base` hold one each.
    EXPECT_EQ(zhost::RefCount(shape), 5);
    copy = nullptr;
    // The reference `base` held is given back and a new one taken, so the count stays at the 4
    // left after `copy` was cleared.
    base = who;  // cross-type assignment
    EXPECT_EQ(static_cast<ZORBaseUnknown*>(base), shape);
    // Moving hands the reference over without changing the count and leaves `who` null. The 4 are
    // then creation, `name`, `base` and `moved`.
    ZORITestWho_var moved(std::move(who));
    EXPECT_TRUE(!who);
    EXPECT_EQ(zhost::RefCount(shape), 4);
  }
  // The handles gave their references back at the end of the block; only the one from creation is
  // left.
  EXPECT_EQ(zhost::RefCount(shape), 1);

  auto* part = new TestNative("ZORPart");
  ZORITestWho_var refused(part);  // a document is not served ZORITestWho
  EXPECT_TRUE(!refused);
  EXPECT_EQ(zhost::RefCount(part), 1);
  try {
    // Using a null handle raises an error that names its interface, so a refused query that was
    // not checked does not end in a null dereference.
    refused->Who();
    ADD_FAILURE() << "no error raised";
  } catch (ZORError& error) {
    EXPECT_STREQ(error.What(), "null handle: ZORITestWho");
    error.Flush();
  }
  // The dereference operator is guarded as well, here on a handle that was never assigned.
  EXPECT_THROW(*ZORITestWho_var(), ZORError);
  part->Release();
  shape->Release();
}

TEST_F(ObjectModel, LiveObjectsAreNamedAfterTheirClass) {
  auto* shape = new TestNative("ZORShapeFeature");
  ZORITestWho* who = Query<ZORITestWho>(shape);
  auto byClass = zhost::LiveObjectsByClass();
  EXPECT_EQ(byClass["TestNative"], 1);
  // These are full C++ names, so renaming an extension class or moving it out of the unnamed
  // namespace changes the text expected here.
  EXPECT_EQ(byClass["(anonymous namespace)::ShapeExt"], 1);
  EXPECT_EQ(byClass["TIE_ZORITestWho<(anonymous namespace)::ShapeExt>"], 1);
  // One query on one object makes three live objects: the object, its extension and the tie.
  EXPECT_EQ(zhost::LiveObjects(), liveAtStart_ + 3);
  who->Release();
  shape->Release();
}

// Components: a new object at every call, with the injection point.
ZORBaseUnknown* MakeComponent() { return new TestNative("TestComponentType"); }

TEST_F(ObjectModel, ComponentsAreNewAtEveryCallAndCanBeInjected) {
  ZORRegisterComponent("TestComponent", &MakeComponent);
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(ZORInstantiateComponent("TestComponent", "ZORITestName", &a), S_OK);
  ASSERT_EQ(ZORInstantiateComponent("TestComponent", "ZORITestName", &b), S_OK);
  // Both objects are still alive, so different addresses do mean different objects.
  EXPECT_NE(a, b);
  EXPECT_EQ(static_cast<ZORITestName*>(a)->Name(), "native TestComponentType");
  // Only the caller's reference is left after instantiation, so a single Release destroys the
  // component.
  EXPECT_EQ(zhost::RefCount(static_cast<ZORITestName*>(a)), 1);
  // The void pointer holds the address of the requested interface, so it must be cast to that
  // interface and not to the object's class.
  static_cast<ZORITestName*>(a)->Release();
  static_cast<ZORITestName*>(b)->Release();

  void* out = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(ZORInstantiateComponent("NoSuchComponent", "ZORITestName", &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  // The component exists but refuses the interface, so the code differs from the one for an
  // unknown component.
  EXPECT_EQ(ZORInstantiateComponent("TestComponent", "ZORINothing", &out), E_NOINTERFACE);
  EXPECT_EQ(ZORInstantiateComponent("TestComponent", "ZORITestName", nullptr), E_FAIL);

  // The second matching call fails, once; calls for another component do not match.
  zhost::Inject("component.instantiate", zhost::Fail, "TestComponent", 1, 1);
  struct Step {
    const char* component;
    ZORResult expected;
  };
  // The unknown component fails for its own reason and must not use up the skip. If it did, the
  // fault would already hit the first "TestComponent" call and the expected results would shift by
  // one.
  const Step steps[] = {
      {"OtherComponent", E_FAIL},  // unknown component
      {"TestComponent", S_OK},     // skipped
      {"TestComponent", E_FAIL},   // the fault
      {"TestComponent", S_OK},     // used up
  };
  for (const Step& step : steps) {
    void* object = nullptr;
    EXPECT_EQ(ZORInstantiateComponent(step.component, "ZORITestName", &object), step.expected);
    // The output is set on success and null on failure, for the injected fault as well as for the
    // real one.
    EXPECT_EQ(object != nullptr, step.expected == S_OK);
    if (object) static_cast<ZORITestName*>(object)->Release();
  }
  // An injected success code still lets the component be made, so there is an object to release,
  // unlike after Fail.
  zhost::Inject("component.instantiate", zhost::Code(S_FALSE), "TestComponent", 0, 1);
  ASSERT_EQ(ZORInstantiateComponent("TestComponent", "ZORITestName", &out), S_FALSE);
  ASSERT_NE(out, nullptr);  // the outputs of success
  static_cast<ZORITestName*>(out)->Release();
  zhost::Inject("component.instantiate", zhost::Throw, "TestComponent");
  try {
    ZORInstantiateComponent("TestComponent", "ZORITestName", &out);
    ADD_FAILURE() << "no error raised";
  } catch (ZORError& error) {
    error.Flush();
  }
  // `out` still held the pointer released above, so null here shows that the call cleared its
  // output before the error was raised.
  EXPECT_EQ(out, nullptr);
  // 4 calls before the injections (the null output is refused first), 4 steps, Code, Throw.
  EXPECT_EQ(zhost::Calls("component.instantiate"), 10);
}

}  // namespace
