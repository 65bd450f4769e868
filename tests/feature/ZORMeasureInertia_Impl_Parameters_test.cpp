// The inertia measure's published knowledge parameters: the set made for
// each item type, their values and units, updates that follow a rebuild
// without duplicating, changes of item type, and formulas that read them.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "feature/LifeCycleObject.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIMoxParmFactory.h"
#include "knowledge/ZORIParmPublisher.h"
#include "knowledge/ZORMoxMagnitude.h"
#include "knowledge/ZORParmDictionary.h"

namespace {

// The results a write-back hands to the parameters: centre and box in
// millimetres, everything else in SI.
struct Results {
  // The mass equals density times volume (7800 · 0.125 = 975), but each value is handed over
  // separately and nothing here derives one from another.
  double area = 2.5, volume = 0.125, density = 7800.0, mass = 975.0;
  // Given in millimetres and published in metres, so these three read back as 0.1, -0.2 and 0.05.
  double cofg[3] = {100.0, -200.0, 50.0};
  // All three matrices are ordered xx, yy, zz, xy, xz, yz: matG[4] = 0.2 is published as "IxzG",
  // matO[0] = 11 as "IoxO" and matA[5] = 26 as "IyzA".
  double matG[6] = {1, 2, 3, 0.1, 0.2, 0.3};
  double moments[3] = {4, 5, 6};
  double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double boxO[3] = {-10.0, -20.0, -30.0};
  double boxL[3] = {20.0, 40.0, 60.0};
  double matO[6] = {11, 12, 13, 14, 15, 16};
  double matA[6] = {21, 22, 23, 24, 25, 26};
  // Stays zero in these tests; only the creation takes it, the update has no such argument.
  int custom[13] = {};
};

// Hands a whole Results to the measure and reads the outcome back through its publisher, so the
// tests check what a reader of the parameters would see rather than the measure's own attributes.
class PublishedParametersTest : public FeatureTest {
 protected:
  static ZORResult Create(ZORISiMeasureInertia* m, int type, const Results& r) {
    return m->CreateParameters(1, type, r.area, r.volume, r.density, r.mass, r.cofg, r.matG,
                               r.moments, r.axes, r.boxO, r.boxL, r.matO, r.matA, r.custom);
  }
  // With the defaults everything is valuated again; full = 0 with axisOnly = 1 limits the update
  // to the matrix in the axis system, and both at 0 write nothing.
  static ZORResult Update(ZORISiMeasureInertia* m, int type, const Results& r, int full = 1,
                          int axisOnly = 0) {
    return m->UpdateParameters(1, type, r.area, r.volume, r.density, r.mass, r.cofg, r.matG,
                               r.moments, r.axes, r.boxO, r.boxL, r.matO, r.matA, full, axisOnly);
  }
  // The measure's published parameters in order.
  static std::vector<ZORIMoxParm_var> Parms(ZORBaseUnknown* m) {
    ZORIParmPublisher_var pub(m);
    std::vector<ZORIMoxParm_var> out;
    // The publisher allocates the list and the caller deletes it. The handles copied into `out`
    // keep the parameters usable after that. If the query gives no list, the result is empty.
    ZORListValZORBaseUnknown_var* list = nullptr;
    EXPECT_EQ(pub->GetDirectChildren("ZORIMoxParm", list), S_OK);
    // The host's lists count from 1, unlike the vector they are copied to.
    for (int i = 1; list && i <= list->Size(); ++i) out.emplace_back((*list)[i]);
    delete list;
    return out;
  }
  static std::vector<std::string> NamesOf(ZORBaseUnknown* m) {
    std::vector<std::string> out;
    for (auto& p : Parms(m)) out.push_back(p->GetName().ConvertToChar());
    return out;
  }
  // Compares the whole name, which is stricter than the measure's own search on update: a
  // parameter named "Owner\GxTail" is not found here as "Gx". Of several equal names the first
  // published is returned, and null when there is none.
  static ZORIMoxParm_var Parm(ZORBaseUnknown* m, const std::string& name) {
    for (auto& p : Parms(m))
      if (name == p->GetName().ConvertToChar()) return p;
    return nullptr;
  }
  static double Value(ZORBaseUnknown* m, const std::string& name) {
    ZORIMoxParm_var p = Parm(m, name);
    // NaN compares unequal to everything, so a missing parameter or one without a value fails the
    // caller's check instead of passing as 0.
    if (!p || !p->GetValue()) return NAN;
    return p->GetValue()->AsReal();
  }
  static std::string MagnitudeOf(ZORBaseUnknown* m, const std::string& name) {
    ZORIMoxParm_var p = Parm(m, name);
    // The empty string means either a parameter without a magnitude or no parameter at all, so an
    // expected "" does not prove that the parameter exists.
    if (!p || !p->GetType()) return "";
    return p->GetType()->Name();
  }
};

TEST_F(PublishedParametersTest, TheSetFollowsTheItemType) {
  // The order is part of what is checked, and the indices used below depend on it: 0 to 3 the
  // scalars, 4 to 6 the centre, 7 to 12 the matrix at G, 13 to 15 the moments, 16 to 24 the axes,
  // 25 to 30 the box, 31 to 42 the matrices at O and in the axis system.
  const std::vector<std::string> all = {
      "Area", "Volume", "Density", "Mass", "Gx", "Gy", "Gz", "IoxG", "IoyG", "IozG", "IxyG",
      "IxzG", "IyzG", "M1", "M2", "M3", "A1x", "A1y", "A1z", "A2x", "A2y", "A2z", "A3x", "A3y",
      "A3z", "BBOx", "BBOy", "BBOz", "BBLx", "BBLy", "BBLz", "IoxO", "IoyO", "IozO", "IxyO",
      "IxzO", "IyzO", "IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"};
  auto without = [&](std::vector<std::string> drop, std::vector<std::pair<int, std::string>> add =
                                                         {}) {
    std::vector<std::string> out;
    for (const auto& n : all)
      if (std::find(drop.begin(), drop.end(), n) == drop.end()) out.push_back(n);
    // Positions count in the list after the removals. For type 2 the list then starts Area, Mass,
    // so inserting at 1 gives Area, Surfacic_Mass, Mass, and the total is 43 - 2 + 1 = 42.
    for (const auto& [at, n] : add) out.insert(out.begin() + at, n);
    return out;
  };
  // Only the in-plane terms are published for a planar section: no mass, no "IozG", "IxzG", "IyzG"
  // or "M3", and neither of the last two matrices. These 9 names and the 15 added below make 24.
  std::vector<std::string> planar = {"Area", "Gx", "Gy", "Gz", "IoxG", "IoyG", "IxyG", "M1",
                                     "M2"};
  for (int i = 16; i < 31; ++i) planar.push_back(all[i]); // 9 axis values, 6 box values
  const struct {
    int type;
    size_t count;
    std::vector<std::string> names;
  } cases[] = {
      {3, 43, all},
      {2, 42, without({"Volume", "Density"}, {{1, "Surfacic_Mass"}})},
      {4, 41, without({"Volume", "Density"})},
      {5, 41, without({"Volume", "Density"})},
      {8, 24, planar},
  };
  Results r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // A new measure for each type, since a second creation on the same one would start from
    // parameters already published.
    ZORISiMeasureInertia_var m = NewInertia();
    EXPECT_EQ(Create(m, c.type, r), S_OK);
    EXPECT_EQ(NamesOf(m).size(), c.count);
    EXPECT_EQ(NamesOf(m), c.names);
  }
}

TEST_F(PublishedParametersTest, ValuesUnitsMarkingsAndValuator) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 3, r), S_OK);
  // Millimetres of the centre and the box are stored as metres.
  EXPECT_DOUBLE_EQ(Value(m, "Gx"), 0.1);
  EXPECT_DOUBLE_EQ(Value(m, "Gy"), -0.2);
  EXPECT_DOUBLE_EQ(Value(m, "BBOz"), -0.03);
  EXPECT_DOUBLE_EQ(Value(m, "BBLy"), 0.04);
  // SI values stay as given.
  EXPECT_DOUBLE_EQ(Value(m, "Area"), 2.5);
  EXPECT_DOUBLE_EQ(Value(m, "Volume"), 0.125);
  EXPECT_DOUBLE_EQ(Value(m, "Density"), 7800.0);
  EXPECT_DOUBLE_EQ(Value(m, "Mass"), 975.0);
  EXPECT_DOUBLE_EQ(Value(m, "IxzG"), 0.2);
  EXPECT_DOUBLE_EQ(Value(m, "IyzA"), 26.0);
  EXPECT_DOUBLE_EQ(Value(m, "A2y"), 1.0);
  // "A3z" is a component of a direction and has no magnitude; that it exists at all is checked by
  // the test of the names.
  const std::map<std::string, std::string> magnitudes = {
      {"Area", "AREA"},    {"Volume", "VOLUME"},  {"Density", "DENSITY"},
      {"Mass", "MASS"},    {"Gz", "LENGTH"},      {"IoxG", "INERTIAMOMENT"},
      {"M3", "INERTIAMOMENT"}, {"A3z", ""},       {"BBLx", "LENGTH"},
      {"IyzO", "INERTIAMOMENT"}, {"IoxA", "INERTIAMOMENT"}};
  for (const auto& [name, magnitude] : magnitudes) EXPECT_EQ(MagnitudeOf(m, name), magnitude) << name;
  // The current unit of LENGTH (mm) shows the centre as given.
  EXPECT_STREQ(Parm(m, "Gx")->GetValueText().ConvertToChar(), "100.000 mm");
  // Every parameter is valuated by the measure.
  for (auto& p : Parms(m)) EXPECT_EQ(p->GetValuator(), ZORIdentityOf(m));

  // A planar section's matrix and moments are second moments of area.
  ZORISiMeasureInertia_var planar = NewInertia();
  // The same numbers go in as for type 3: the item type changes the magnitude of the matrix and
  // moments, not the value stored.
  ASSERT_EQ(Create(planar, 8, r), S_OK);
  EXPECT_EQ(MagnitudeOf(planar, "IoxG"), "INERTIA");
  EXPECT_EQ(MagnitudeOf(planar, "M2"), "INERTIA");
  EXPECT_DOUBLE_EQ(Value(planar, "IxyG"), 0.1);
}

TEST_F(PublishedParametersTest, UpdatesRevaluateTheSameParametersWithoutDuplicates) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 3, r), S_OK);
  // The handles are kept so that identity can be compared later; equal names alone would not show
  // whether a parameter had been replaced by a new one.
  const std::vector<ZORIMoxParm_var> before = Parms(m);

  Results changed;
  // One value from each of several groups, with both unit rules: 250 mm must read 0.25 and 5 mm
  // must read 0.005, while the mass and the matrix terms are taken unchanged.
  changed.mass = 12.0;
  changed.cofg[0] = 250.0;
  changed.boxL[2] = 5.0;
  changed.matO[5] = -1.5;
  changed.matA[0] = 99.0;
  EXPECT_EQ(Update(m, 3, changed), S_OK);
  // Repeated with the same values, because a search that missed an existing parameter would add
  // another one at each update.
  EXPECT_EQ(Update(m, 3, changed), S_OK);

  const std::vector<ZORIMoxParm_var> after = Parms(m);
  // Stops the test on a wrong count, as the loop below uses the same index in both vectors.
  ASSERT_EQ(after.size(), 43u);
  for (size_t i = 0; i < after.size(); ++i)
    EXPECT_TRUE(ZORIsSameObject(before[i], after[i])) << i;
  EXPECT_DOUBLE_EQ(Value(m, "Mass"), 12.0);
  EXPECT_DOUBLE_EQ(Value(m, "Gx"), 0.25);
  EXPECT_DOUBLE_EQ(Value(m, "BBLz"), 0.005);
  EXPECT_DOUBLE_EQ(Value(m, "IyzO"), -1.5);
  EXPECT_DOUBLE_EQ(Value(m, "IoxA"), 99.0);
}

TEST_F(PublishedParametersTest, AnAxisSystemOnlyUpdateChangesOnlyTheAxisSystemMatrix) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 3, r), S_OK);
  Results changed;
  // The mass, the centre and the matrix at O differ from the published ones on purpose: if the
  // restricted update wrote them, the checks below would read 1, 0 and 0 instead of 975, -0.2 and
  // 11.
  changed.mass = 1.0;
  changed.cofg[1] = 0.0;
  changed.matO[0] = 0.0;
  for (double& v : changed.matA) v = -v;
  EXPECT_EQ(Update(m, 3, changed, 0, 1), S_OK);
  EXPECT_DOUBLE_EQ(Value(m, "Mass"), 975.0);
  EXPECT_DOUBLE_EQ(Value(m, "Gy"), -0.2);
  EXPECT_DOUBLE_EQ(Value(m, "IoxO"), 11.0);
  EXPECT_DOUBLE_EQ(Value(m, "IoxA"), -21.0);
  EXPECT_DOUBLE_EQ(Value(m, "IyzA"), -26.0);
  // Neither flag: nothing changes.
  EXPECT_EQ(Update(m, 3, r, 0, 0), S_OK);
  // The update just made carried +21 for this term, so -21 shows that it was not written.
  EXPECT_DOUBLE_EQ(Value(m, "IoxA"), -21.0);
}

// Going between types 2 and 3 replaces "Surfacic_Mass" by "Density" or the reverse, and "Volume"
// comes or goes with it. The exchange needs the old parameter to be there, which is why the start
// type matters as well as the target.
TEST_F(PublishedParametersTest, ChangesOfItemTypeExchangeVolumeAndDensityParameters) {
  Results r;
  const struct {
    int from, to;
    std::vector<std::string> present, absent;
  } cases[] = {
      {2, 3, {"Volume", "Density", "Mass"}, {"Surfacic_Mass"}},
      {3, 2, {"Surfacic_Mass", "Mass"}, {"Volume", "Density"}},
      // No "Surfacic_Mass" to exchange: no "Density"; "Mass" is never made later.
      {8, 3, {"Volume"}, {"Density", "Surfacic_Mass", "Mass"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    ZORISiMeasureInertia_var m = NewInertia();
    ASSERT_EQ(Create(m, c.from, r), S_OK);
    Results next;
    // Different from the 7800 and 0.125 of the creation, so the values read below can only come
    // from the update, including those of parameters it has just made.
    next.density = 1000.0;
    next.volume = 0.5;
    EXPECT_EQ(Update(m, c.to, next), S_OK);
    const auto names = NamesOf(m);
    for (const auto& n : c.present) {
      // Exactly one, so a parameter added beside an existing one of the same name fails too.
      EXPECT_EQ(std::count(names.begin(), names.end(), n), 1) << n;
    }
    for (const auto& n : c.absent) EXPECT_EQ(std::count(names.begin(), names.end(), n), 0) << n;
    if (c.to == 3) {
      EXPECT_DOUBLE_EQ(Value(m, "Volume"), 0.5);
      // Starting from type 8 there is no "Density" to read, and Value would return NaN.
      if (c.from == 2) {
        EXPECT_DOUBLE_EQ(Value(m, "Density"), 1000.0);
      }
    } else {
      // There is no separate surfacic mass among the arguments: for a surface the density argument
      // is published under this name.
      EXPECT_DOUBLE_EQ(Value(m, "Surfacic_Mass"), 1000.0);
    }
  }
}

TEST_F(PublishedParametersTest, TheFirstParameterAnsweringToANameIsTheOneUpdated) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ZORIParmPublisher_var pub(m);
  ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ASSERT_TRUE(!!factory);
  const ZORMoxMagnitude* length = ZORParmDictionary::FindMagnitude("LENGTH");
  // "Owner\GxTail" answers to "Gx" (a backslash followed by the name).
  ZORIMoxParm_var qualified = factory->CreateDimension(length, "Owner\\GxTail", 0.0);
  // Ends with "Gx" but has no backslash before it, so it must not answer to the name and keeps its
  // 0.
  ZORIMoxParm_var unrelated = factory->CreateDimension(length, "OwnerGx", 0.0);
  // Both are published before the creation and so come ahead of the measure's own "Gx" in the
  // search. With the creation first, the measure's own parameter would be found and the qualified
  // one left alone.
  ASSERT_EQ(pub->Append(unrelated), S_OK);
  ASSERT_EQ(pub->Append(qualified), S_OK);
  ASSERT_EQ(Create(m, 3, r), S_OK);
  Results changed;
  changed.cofg[0] = 7.0;
  ASSERT_EQ(Update(m, 3, changed), S_OK);
  // 7 mm goes to the qualified parameter as 0.007 m. The creation had not taken it for its own: it
  // still made a "Gx", which keeps the 0.1 of that moment.
  EXPECT_DOUBLE_EQ(qualified->GetValue()->AsReal(), 0.007);
  EXPECT_DOUBLE_EQ(unrelated->GetValue()->AsReal(), 0.0);
  EXPECT_DOUBLE_EQ(Value(m, "Gx"), 0.1);  // the measure's own one comes later
}

TEST_F(PublishedParametersTest, AFormulaOnMassFollowsTheUpdate) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 3, r), S_OK);
  ZORIMoxParmFactory_var factory(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_)));
  ZORIMoxParm_var twice = factory->CreateDimension(ZORParmDictionary::FindMagnitude("MASS"),
                                                   "TwiceTheMass", 0.0);
  ZORListValZORBaseUnknown_var inputs;
  // The formula refers to its input by position, as a1, not by the name "Mass".
  inputs.Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(Parm(m, "Mass"))));
  ZORIMoxRelation_var formula;
  ASSERT_EQ(factory->CreateFormula("Formula.1", "", "", twice, &inputs, "2 * a1 + 1", nullptr,
                                   ZORMox::True, formula),
            S_OK);
  // Evaluated as soon as the formula is made: 1951 replaces the initial 0.
  EXPECT_DOUBLE_EQ(twice->GetValue()->AsReal(), 2 * 975.0 + 1);
  Results changed;
  changed.mass = 10.0;
  ASSERT_EQ(Update(m, 3, changed), S_OK);
  // 2 · 10 + 1. Nothing here asks the formula to evaluate; valuating "Mass" is enough.
  EXPECT_DOUBLE_EQ(twice->GetValue()->AsReal(), 21.0);
}

TEST_F(PublishedParametersTest, AParameterOutlivingItsMeasureKeepsNoValuator) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 3, r), S_OK);
  // This handle keeps the parameter alive after its measure and publisher are gone.
  ZORIMoxParm_var mass = Parm(m, "Mass");
  ASSERT_EQ(mass->GetValuator(), ZORIdentityOf(m));
  // Removal from the container comes first, while `m` still gives access to the object; the
  // reference is dropped afterwards.
  LifeCycleObject_var(static_cast<ZORBaseUnknown*>(m))->remove(0);
  m = nullptr;  // the measure and its publisher go; the parameter is still held here
  // The valuator must be cleared when the measure goes, or the parameter would point to a
  // destroyed object. Its last value stays.
  EXPECT_EQ(mass->GetValuator(), nullptr);
  EXPECT_DOUBLE_EQ(mass->GetValue()->AsReal(), 975.0);
}

TEST_F(PublishedParametersTest, AMeasureOutOfItsContainerMakesNothingButStillUpdates) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 2, r), S_OK);
  LifeCycleObject_var life(static_cast<ZORBaseUnknown*>(m));
  ASSERT_TRUE(!!life);
  // Takes the measure out of its container, while `m` keeps the object and its published
  // parameters in existence.
  life->remove(0);
  // The refused creation leaves the 42 parameters of type 2 as they were.
  EXPECT_EQ(Create(m, 3, r), E_FAIL);
  EXPECT_EQ(NamesOf(m).size(), 42u);
  Results changed;
  changed.area = 9.0;
  // Without the factory the volume cannot be made; what exists is valuated.
  EXPECT_EQ(Update(m, 3, changed), S_OK);
  EXPECT_DOUBLE_EQ(Value(m, "Area"), 9.0);
  // Inside a container the same change from type 2 to type 3 would bring in "Volume"; here the
  // count does not move.
  EXPECT_EQ(NamesOf(m).size(), 42u);
}

TEST_F(PublishedParametersTest, TheParametersComeBackWithTheDocument) {
  Results r;
  ZORISiMeasureInertia_var m = NewInertia();
  ASSERT_EQ(Create(m, 2, r), S_OK);
  const std::vector<std::string> names = NamesOf(m);
  // Released before its document is closed; the measure is fetched again from the loaded document.
  m = nullptr;
  const std::string file = TempFile("parameters.zdoc");
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(doc_, file, &message), S_OK) << message;
  paths_.clear();
  // The entry is taken out before the document is closed, so the list never holds a pointer to a
  // closed document. The loaded one is added once `doc_` designates it.
  docs_.erase(std::find(docs_.begin(), docs_.end(), doc_));
  zhost::CloseDocument(doc_);
  ASSERT_EQ(zhost::LoadDocument(file, doc_, &message), S_OK) << message;
  docs_.push_back(doc_);
  // The document held a single measure, so it is the first member; at() throws if the load brought
  // none back.
  ZORISiMeasureInertia_var loaded(doc_->MeasureContainer()->Members().at(0));
  ASSERT_TRUE(!!loaded);
  // Compares the order too, not only the presence of the names.
  EXPECT_EQ(NamesOf(loaded), names);
  EXPECT_DOUBLE_EQ(Value(loaded, "Gz"), 0.05);
  EXPECT_DOUBLE_EQ(Value(loaded, "Surfacic_Mass"), 7800.0);
  EXPECT_EQ(MagnitudeOf(loaded, "BBLx"), "LENGTH");
  EXPECT_EQ(MagnitudeOf(loaded, "A1x"), "");
  // The valuator must be the loaded measure, a different object from the one that was saved.
  for (auto& p : Parms(loaded)) EXPECT_EQ(p->GetValuator(), ZORIdentityOf(loaded));
  // The loaded set is updated in place.
  Results changed;
  changed.mass = 3.0;
  ASSERT_EQ(Update(loaded, 2, changed), S_OK);
  // Parameters that could not be found again by name after the load would have been made a second
  // time, giving more than 42.
  EXPECT_EQ(NamesOf(loaded).size(), 42u);
  EXPECT_DOUBLE_EQ(Value(loaded, "Mass"), 3.0);
}

}  // namespace
