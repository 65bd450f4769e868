// Representations as data holders, their destruction, and the elements'
// representations through ZORI3DGeoVisu.
#include <cstdint>
#include <string>
#include <vector>

#include "RepTestSupport.h"
#include "inertia/ZORSiInertiaServices.h"
#include "object/ZORError.h"
#include "visu/ZOR3DCustomRep.h"
#include "visu/ZOR3DLineGP.h"
#include "visu/ZOR3DLineRep.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRepPath.h"
#include "zhost/Inject.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"
#include "zhost/Reps.h"
#include <limits>

namespace {
using namespace reptest;

// Elements of the tests: a solid (its representation a box mesh) and an
// assembly (a bag of its children's representations, with its position).
int g_solidBuilds = 0;
// The rep type of an element is found by the name passed to the base constructor, so
// "TestRepAssembly" must match the name registered in kMakers. Children and position are read only
// when the representation is built, so a test sets them before its first BuildRep or GiveRep.
class Assembly : public ZORNativeObject {
public:
  Assembly() : ZORNativeObject("TestRepAssembly") {}
  std::vector<ZORBaseUnknown*> children; // not held: the test owns them
  Placement position;
};

// The box spans 0 to 10, 0 to 20 and 0 to 30, so its volume is 6000 and its centre (5, 10, 15);
// the inertia test relies on these numbers. Each call returns a new object and raises
// g_solidBuilds, which lets a test tell a real build from a representation that was merely handed
// out again.
ZORRep* MakeSolidRep(ZORBaseUnknown*) {
  ++g_solidBuilds;
  auto* rep = new ZOR3DRep();
  rep->SetGeometry(BoxMesh({0, 0, 0}, 10, 20, 30));
  return rep;
}

// Builds recursively: ElementRep yields each child's own representation, which for a nested
// assembly runs this maker again. The bag shares those representations and does not copy them. A
// child without a representation is skipped, so bag indices can differ from indices in children.
ZORRep* MakeAssemblyRep(ZORBaseUnknown* element) {
  auto* assembly = dynamic_cast<Assembly*>(element);
  if (!assembly) return nullptr;
  auto* bag = new ZOR3DBagRep();
  bag->SetLocalPlacement(assembly->position);
  for (ZORBaseUnknown* child : assembly->children)
    if (ZORRep* rep = zhost::detail::ElementRep(child)) bag->AddChild(rep);
  return bag;
}

// The constant exists only for its initialiser, which registers both makers during static
// initialisation, before a test can ask for a representation.
const bool kMakers = [] {
  zhost::detail::RegisterRepMaker("TestRepSolid", &MakeSolidRep);
  zhost::detail::RegisterRepMaker("TestRepAssembly", &MakeAssemblyRep);
  return true;
}();

// Returns a borrowed pointer, valid as long as the element lives, and nullptr when the element
// does not offer the interface. Callers must not release it.
ZORI3DGeoVisu* GeoVisu(ZORBaseUnknown* element) {
  void* out = nullptr;
  if (element->QueryInterface(ZORI3DGeoVisu::ClassName(), &out) != S_OK) return nullptr;
  auto* visu = static_cast<ZORI3DGeoVisu*>(out);
  visu->Release(); // the element holds its interface object for its whole life
  return visu;
}

using RepsTest = SessionTest;

TEST_F(RepsTest, DataHoldersAndTheirClassNames) {
  Refs refs;
  const float P[3] = {1, 2, 3}, E[3] = {4, 5, 6};
  ZOR3DLineRep* line = refs(new ZOR3DLineRep(P, E));
  line->SetColor(5);
  EXPECT_EQ(line->GetColor(), 5);
  EXPECT_EQ(line->GetEnd()[2], 6.0f);

  // Two vertices of three floats each, which is why the line primitive below is given the count 2.
  const float segment[6] = {0, 0, 0, 1, 1, 1};
  const std::uint32_t words[2] = {0x03040400u, 0x000000FFu};
  // Not passed to refs, because the custom representation takes over the creation reference.
  // Wrapping it as well would release it twice; the count of 1 checked below is the custom
  // representation's own.
  auto* gp = new ZOR3DLineGP(segment, 2, 1, 0);
  ZOR3DCustomRep* custom = refs(new ZOR3DCustomRep(gp, words)); // adopts gp
  ASSERT_EQ(custom->GetGPCount(), 1);
  EXPECT_EQ(custom->GetGP(0), gp);
  EXPECT_STREQ(custom->GetGP(0)->IsA(), "ZOR3DLineGP");
  EXPECT_EQ(gp->GetVertexCount(), 2);
  std::uint32_t got[2];
  custom->GetAttributeWords(0, got);
  EXPECT_EQ(got[1], 0x000000FFu);
  EXPECT_EQ(zhost::RefCount(gp), 1);

  const float centre[3] = {1, 1, 1};
  custom->SetBoundingElement(ZOR3DBoundingSphere(centre, 2.5f, 0));
  ZOR3DBoundingSphere sphere;
  ASSERT_TRUE(custom->GetBoundingElement(sphere));
  EXPECT_EQ(sphere.GetRadius(), 2.5f);

  ZOR3DBagRep* bag = Bag(refs, {line, custom});
  EXPECT_EQ(bag->GetChildrenCount(), 2);
  // With two children the valid indices are 0 and 1, so index 2 checks that reading one past the
  // end gives null.
  EXPECT_EQ(bag->GetChild(2), nullptr);
  struct Kind {
    ZORRep* rep;
    const char* isA;
    std::vector<const char*> kinds;
  };
  // Each row gives the exact class name and the base names that IsAKindOf must also accept. The
  // check after the loop covers the opposite case, a sibling class that must be refused.
  const Kind kinds[] = {{bag, "ZOR3DBagRep", {"ZOR3DRep", "ZORRep"}},
                        {custom, "ZOR3DCustomRep", {"ZOR3DRep", "ZORRep"}},
                        {line, "ZOR3DLineRep", {"ZOR3DRep", "ZORRep"}}};
  for (const Kind& k : kinds) {
    EXPECT_STREQ(k.rep->IsA(), k.isA);
    for (const char* kind : k.kinds)
      EXPECT_TRUE(k.rep->IsAKindOf(kind)) << k.isA << " " << kind;
  }
  EXPECT_FALSE(line->IsAKindOf("ZOR3DBagRep"));
}

TEST_F(RepsTest, PlacementsMustBeRigid) {
  Refs refs;
  ZOR3DRep* rep = refs(new ZOR3DRep());
  // Each bad placement breaks one rule. A diagonal term of 2 stretches an axis; a term of -1 keeps
  // all lengths but makes the determinant negative, so a test of lengths alone would let it
  // through; the third has a valid rotation and an infinite translation.
  Placement scaled;
  scaled.rotation.m[0][0] = 2.0;
  Placement mirrored;
  mirrored.rotation.m[2][2] = -1.0;
  Placement notFinite = Moved({0, 0, std::numeric_limits<double>::infinity()});
  for (const Placement& p : {scaled, mirrored, notFinite})
    EXPECT_EQ(rep->SetLocalPlacement(p), E_FAIL);
  // A refused placement must leave the earlier one in force, so the term is still 1 and not the 2
  // of the scaled attempt.
  EXPECT_EQ(rep->GetLocalPlacement().rotation.m[0][0], 1.0);
  EXPECT_EQ(rep->SetLocalPlacement(QuarterTurnZ({1, 2, 3})), S_OK);
  EXPECT_EQ(rep->GetLocalPlacement().translation.z, 3.0);
}

TEST_F(RepsTest, ABagHoldsOneReferencePerChildAndNeverItself) {
  Refs refs;
  ZOR3DRep* child = refs(new ZOR3DRep());
  ZOR3DBagRep* inner = Bag(refs, {child});
  ZOR3DBagRep* outer = Bag(refs, {inner, child});
  // One reference belongs to refs, one to the inner bag and one to the outer bag.
  EXPECT_EQ(zhost::RefCount(child), 3);
  // Bags hold counted references, so a bag that contained itself, directly or through another bag,
  // would keep itself alive for ever. The refused calls must also leave the child count at 1.
  EXPECT_EQ(inner->AddChild(inner), E_FAIL);
  EXPECT_EQ(inner->AddChild(outer), E_FAIL); // outer holds inner
  EXPECT_EQ(inner->AddChild(nullptr), E_FAIL);
  EXPECT_EQ(inner->GetChildrenCount(), 1);
  EXPECT_EQ(outer->RemoveChild(child), S_OK);
  // The second removal finds no entry and must not drop another reference: the count goes from 3
  // to 2, not to 1.
  EXPECT_EQ(outer->RemoveChild(child), E_FAIL);
  EXPECT_EQ(zhost::RefCount(child), 2);
}

// A bag that the caller made and destroys gives its children back without
// destroying them; an element's own representation is only detached.
TEST_F(RepsTest, DestroyingABagKeepsItsChildrenAlive) {
  // Taken before the inner scope, so that refs has released both assemblies by the time the count
  // is compared at the end.
  const long live = zhost::LiveObjects();
  {
    Refs refs;
    Assembly* first = refs(new Assembly());
    Assembly* second = refs(new Assembly());
    ZORRep* firstRep = GeoVisu(first)->BuildRep();
    ZORRep* secondRep = GeoVisu(second)->BuildRep();
    ASSERT_TRUE(firstRep && secondRep);

    // The grouping of the children's representations, put in a path and then
    // removed and destroyed entry by entry from the leaf.
    auto* group = new ZOR3DBagRep();
    // The group is kept out of refs because Destroy gives up its creation reference. Each added
    // child then has two references, its element's and the group's.
    group->AddChild(firstRep);
    group->AddChild(secondRep);
    ZORRepPath path;
    path.AddRep(group, 0);
    EXPECT_EQ(zhost::RefCount(firstRep), 2);
    path.InitToLeafRep();
    // The entry is removed before it is destroyed: RemoveRep drops the path's reference, and the
    // creation reference keeps rep valid until Destroy. The loop body runs once here, as the path
    // has one entry.
    while (ZORRep* rep = path.NextFatherRep()) {
      path.RemoveRep(rep);
      rep->Destroy();
    }
    EXPECT_EQ(path.Size(), 0);
    // The group is gone, the products' representations are theirs again.
    EXPECT_EQ(zhost::RefCount(firstRep), 1);
    EXPECT_EQ(GeoVisu(first)->GiveRep(), firstRep);
    EXPECT_EQ(GeoVisu(second)->GiveRep(), secondRep);
    // These two are the assemblies' own representations, which are empty bags. A group that
    // survived would make it three.
    EXPECT_EQ(zhost::LiveObjectsByClass()["ZOR3DBagRep"], 2);
  }
  EXPECT_EQ(zhost::LiveObjects(), live);
}

TEST_F(RepsTest, DestroyDetachesAnElementsOwnRepresentation) {
  Refs refs;
  Element* solid = refs(new Element("TestRepSolid"));
  ZORI3DGeoVisu* visu = GeoVisu(solid);
  ASSERT_NE(visu, nullptr);
  // The counter is global and other tests raise it too, so it is reset before the builds are
  // counted.
  g_solidBuilds = 0;
  ZORRep* rep = visu->GiveRep(); // displayed elements have theirs from the start
  ASSERT_NE(rep, nullptr);
  EXPECT_TRUE(ZORIsSameObject(rep->GetElement(), solid));
  // BuildRep on an element that already has a representation returns the same object, so the build
  // count stays at 1.
  EXPECT_EQ(visu->BuildRep(), rep);
  EXPECT_EQ(g_solidBuilds, 1);

  ZORRepPath path;
  path.AddRep(rep, 0);
  EXPECT_EQ(zhost::RefCount(rep), 2);
  // The count of 2 is the element's reference plus the path's. Once the path lets go, Destroy
  // gives up the last one, so rep must not be used after that call.
  path.RemoveRep(rep);
  rep->Destroy();
  EXPECT_EQ(visu->GiveRep(), nullptr); // detached
  ZORRep* rebuilt = visu->BuildViewRep();
  ASSERT_NE(rebuilt, nullptr);
  // GiveRep did not replace the destroyed representation; the explicit BuildViewRep did, which
  // raises the count from 1 to 2.
  EXPECT_EQ(g_solidBuilds, 2);
  EXPECT_EQ(visu->GiveRep(), rebuilt);

  // A second Destroy of a detached representation gives nothing back twice.
  path.AddRep(rebuilt, 0);
  // The path keeps the object valid across both calls. The first Destroy takes the count from 2 to
  // 1 by giving up the element's reference; if the second took one more, the path would be left
  // with a dead pointer.
  rebuilt->Destroy();
  rebuilt->Destroy();
  EXPECT_EQ(zhost::RefCount(rebuilt), 1); // the path's
  EXPECT_EQ(rebuilt->GetElement(), nullptr);
}

TEST_F(RepsTest, ARepresentationOutlivesItsElementWithoutLink) {
  ZORRepPath path;
  auto* solid = new Element("TestRepSolid");
  ZORRep* rep = GeoVisu(solid)->BuildRep();
  path.AddRep(rep, 0);
  // This is the element's last reference. Its end releases the representation and clears the back
  // link, so the path's reference is the only one left and GetElement returns null instead of a
  // dangling pointer.
  solid->Release();
  EXPECT_EQ(zhost::RefCount(rep), 1);
  EXPECT_EQ(rep->GetElement(), nullptr);
  EXPECT_FALSE(rep->IsHidden());
}

TEST_F(RepsTest, OperationsLogInjectionAndDisplay) {
  Refs refs;
  Element* solid = refs(new Element("TestRepSolid"));
  ZORI3DGeoVisu* visu = GeoVisu(solid);
  // Drops whatever the setup logged, so that the list holds only what the next three calls write.
  // They leave two entries, not three.
  zhost::ClearLog();
  visu->GiveRep();
  visu->BuildRep();
  visu->BuildViewRep();
  std::vector<std::string> ops;
  for (const auto& e : zhost::Log())
    if (e.area == "visu") ops.push_back(e.operation + " " + e.target);
  const std::string id = zhost::SessionId(solid);
  EXPECT_EQ(ops, (std::vector<std::string>{"op1 " + id, "op9 " + id}));

  // Not displayed: no representation until one is built.
  zhost::SetDisplayed(solid, false);
  // The element had a representation while it was displayed, so this also shows that taking it off
  // display drops it.
  EXPECT_EQ(visu->GiveRep(), nullptr);
  // With the trailing 0 and 1 the failure hits one call: the next BuildRep returns null and leaves
  // nothing behind, and the one after it succeeds.
  zhost::Inject("geovisu.build", zhost::Fail, solid, 0, 1);
  EXPECT_EQ(visu->BuildRep(), nullptr);
  EXPECT_EQ(visu->GiveRep(), nullptr);
  ZORRep* built = visu->BuildRep();
  EXPECT_NE(built, nullptr);
  EXPECT_EQ(visu->GiveRep(), built);
  zhost::Inject("geovisu.build", zhost::Throw, solid);
  EXPECT_THROW(visu->BuildViewRep(), ZORError);
  // Two builds at the start, the injected failure, the successful retry and the throwing
  // BuildViewRep make 5. Failed calls count, GiveRep calls do not.
  EXPECT_EQ(zhost::Calls("geovisu.build"), 5);
  zhost::ClearInjections();
  zhost::SetDisplayed(solid, true);
  // Neither the exception nor the return to display replaced the representation that was already
  // built.
  EXPECT_EQ(visu->GiveRep(), built);
}

TEST_F(RepsTest, AnAssemblyRepresentationPlacesItsChildren) {
  Refs refs;
  Element* a = refs(new Element("TestRepSolid"));
  Element* b = refs(new Element("TestRepSolid"));
  Assembly* inner = refs(new Assembly());
  inner->children = {b};
  inner->position = Moved({20, 0, 0});
  Assembly* root = refs(new Assembly());
  root->children = {a, inner};
  root->position = QuarterTurnZ({100, 0, 0});

  ZORRepPath path;
  // Building the root builds the whole tree, so the children and positions above have to be
  // complete by now.
  path.AddRep(GeoVisu(root)->BuildRep(), 0);
  double volume;
  ZORMathPoint G;
  ZORMath3x3Matrix J;
  // Success is 1 here, unlike the calls that return S_OK, which is 0.
  ASSERT_EQ(ZORSiVolAndInertiaRep(&path, volume, G, J, nullptr, 1), 1);
  // Boxes at (5, 10, 15) and (25, 10, 15) before the turn: G (15, 10, 15), turned
  // and moved: (90, 15, 15).
  EXPECT_NEAR(volume, 12000.0, 1e-9);
  // The quarter turn maps (x, y) to (-y, x), so (15, 10) becomes (-10, 15), and the shift by 100
  // in x gives (90, 15). The volume is two boxes of 6000.
  EXPECT_NEAR(G.GetX(), 90.0, 1e-9);
  EXPECT_NEAR(G.GetY(), 15.0, 1e-9);
  EXPECT_NEAR(G.GetZ(), 15.0, 1e-9);
  // The children's representations are their own ones.
  auto* bag = dynamic_cast<ZOR3DBagRep*>(path.GetRep(0));
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChild(0), GeoVisu(a)->GiveRep());
}

TEST_F(RepsTest, MeasuresOfferAnEmptyBag) {
  Refs refs;
  Element* measure = refs(new Element("MEASURE"));
  ZORI3DGeoVisu* visu = GeoVisu(measure);
  ASSERT_NE(visu, nullptr);
  auto* bag = dynamic_cast<ZOR3DBagRep*>(visu->BuildRep());
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildrenCount(), 0);
  // kMakers has no entry for this type name, and the interface query itself fails; "MEASURE" has
  // none either, yet gets an empty bag.
  EXPECT_EQ(GeoVisu(refs(new Element("TestRepElement"))), nullptr);
}

} // namespace
