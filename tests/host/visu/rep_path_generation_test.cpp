// The visualisation manager's rep path of a selection path, the hidden test
// of representations and the UI-active path of a document at its opening.
#include "frame/ZORFrmEditor.h"
#include "host/testsupport/HostSessionTest.h"
#include "modeler/ZORPolyShapes.h"
#include "product/ZORDocument.h"
#include "product/ZORModelObjects.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORI3DGeoVisu.h"
#include "visu/ZORRep.h"
#include "visu/ZORRepPath.h"
#include "visu/ZORVisManager.h"
#include "zhost/Documents.h"
#include "zhost/Frame.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"
#include "zhost/Visu.h"

namespace {

// The handle lets go of the interface on return, and the tests never release the pointer they get
// here. Null means the element has no such interface or gave no representation.
ZORRep* RepOf(ZORBaseUnknown* element) {
  ZORI3DGeoVisu_var visu(element);
  return visu ? visu->GiveRep() : nullptr;
}

// The pad is the only feature of the body, so a face has the same number in the pad as in the
// body's mesh.
class RepPathGeneration : public HostSessionTest {
protected:
  void SetUp() override {
    HostSessionTest::SetUp();
    doc_ = zhost::NewDocument("ZORPart");
    body_ = zhost::MainBody(doc_);
    ZORPolyGeometry box;
    ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
    pad_ = zhost::AddPad(body_, std::move(box));
    viewpoint_ = new ZOR3DViewpoint();
  }
  void TearDown() override {
    // The viewpoint is reference counted: the reference taken by new in SetUp is given back here,
    // before the session is torn down.
    viewpoint_->Release();
    HostSessionTest::TearDown();
  }
  ZORDocument* doc_ = nullptr;
  ZORBodyObject* body_ = nullptr;
  ZORFeatureObject* pad_ = nullptr;
  ZOR3DViewpoint* viewpoint_ = nullptr;
};

TEST_F(RepPathGeneration, AppendsTheExistingRepresentationsFromTheTopAndTheSubElement) {
  ZORVisManager* manager = ZORVisManager::GetVisManager();
  ZORBRepElement* face = zhost::Face(pad_, 2);
  ASSERT_NE(face, nullptr);
  ZORPathElement* path = zhost::PathTo(face);
  ASSERT_EQ(path->GetSize(), 5); // root, part, body, pad, face
  // Generation moves the path's own cursor; starting it at the root lets the last check on this
  // path show where the walk left it.
  path->InitToTopElement();
  ZORRepPath repPath;
  // Root, part and body have representations; the pad inside the body and
  // the face have none of their own.
  EXPECT_EQ(manager->GenerateRepPathFromPathElement(path, viewpoint_, &repPath, 0, 1, 0), 3);
  ASSERT_EQ(repPath.Size(), 3);
  EXPECT_EQ(repPath.GetRep(0), RepOf(zhost::RootProduct(doc_)));
  EXPECT_EQ(repPath.GetRep(1), RepOf(zhost::PartOf(doc_)));
  EXPECT_EQ(repPath.GetRep(2), RepOf(body_));
  // The face adds no representation: it becomes index 2, the box's top, with dimension 2 for a
  // face.
  EXPECT_EQ(repPath.GetSubElementList(), std::vector<int>{2});
  EXPECT_EQ(repPath.GetSubElementDimension(), 2);
  EXPECT_EQ(path->NextFatherElement(), face); // the walk ended past the leaf

  // The in-part working path repeats the part: one representation for it.
  ZORPathElement* twice = PathOf({zhost::PartOf(doc_), zhost::PartOf(doc_), body_});
  ZORRepPath inPart;
  // The result counts appended representations, not path elements: three elements give 2 here.
  EXPECT_EQ(manager->GenerateRepPathFromPathElement(twice, viewpoint_, &inPart), 2);
  EXPECT_EQ(inPart.GetRep(0), RepOf(zhost::PartOf(doc_)));
  EXPECT_TRUE(inPart.GetSubElementList().empty());

  ZORRepPath untouched;
  // Refusal answers -1, as distinct from a count of 0. The three refused calls share one rep path,
  // so the single size check below covers them all.
  EXPECT_EQ(manager->GenerateRepPathFromPathElement(nullptr, viewpoint_, &untouched), -1);
  EXPECT_EQ(manager->GenerateRepPathFromPathElement(path, nullptr, &untouched), -1);
  // Both arguments of the next call are valid, so its -1 can only come from this injection, which
  // is tied to this path.
  zhost::Inject("vis.generate", zhost::Fail, path);
  EXPECT_EQ(manager->GenerateRepPathFromPathElement(path, viewpoint_, &untouched), -1);
  EXPECT_EQ(untouched.Size(), 0);
  EXPECT_EQ(LogOf("visu").back(),
            "GenerateRepPathFromPathElement " + zhost::SessionId(path) + " appended=-1");
  twice->Release();
  path->Release();
  face->Release();
}

TEST_F(RepPathGeneration, RepresentationsOfStoredHiddenElementsAreHidden) {
  ZORRep* bodyRep = RepOf(body_);
  ASSERT_NE(bodyRep, nullptr);
  EXPECT_FALSE(bodyRep->IsHidden());
  // True means hidden. The representation was fetched before the change, so its answer must follow
  // the stored attribute without being built again.
  ASSERT_TRUE(zhost::SetStoredShow(body_, true));
  EXPECT_TRUE(bodyRep->IsHidden());
  zhost::SetStoredShow(body_, false);
  EXPECT_FALSE(bodyRep->IsHidden());
}

TEST_F(RepPathGeneration, APartDocumentOpensWithItsRootProductAndPartUIActive) {
  ZORFrmEditor* partEditor = zhost::OpenInEditor(doc_);
  ZORPathElement* active = partEditor->GetUIActivePath();
  // The active path stops at the part: the main body is not in it.
  ASSERT_EQ(active->GetSize(), 2);
  active->InitToTopElement();
  EXPECT_EQ(active->NextChildElement(), zhost::RootProduct(doc_));
  EXPECT_EQ(active->NextChildElement(), zhost::PartOf(doc_));
  active->Release();

  for (const char* type : {"ZORProduct", "ZORProcess"}) {
    ZORFrmEditor* editor = zhost::OpenInEditor(zhost::NewDocument(type));
    ZORPathElement* none = editor->GetUIActivePath();
    // The path is empty but not null, so it still has to be released.
    EXPECT_EQ(none->GetSize(), 0) << type;
    none->Release();
  }
}

} // namespace
