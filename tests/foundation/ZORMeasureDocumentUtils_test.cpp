// Document utilities, the measurable filter and the lifecycle review test.
#include "ZORMeasureDocumentUtils.h"

#include <gtest/gtest.h>

#include "PathFixtures.h"
#include "ZORQelPathUtilsIn.h"
#include "frame/ZORDiaNoEngine.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "zhost/AlgoConfig.h"
#include "zhost/DocumentServices.h"

using namespace pathfix;

namespace {

// Inherits the documents and the live-object balance of PathTest. Whatever a test creates must be
// released or closed by its end, or TearDown reports objects left alive.
class DocumentUtils : public PathTest {};

// A host feature seen as a generic measure.
class MeasureFeature : public ZORImplements<ZORFeatureObject, ZORISiMeasure> {
 public:
  explicit MeasureFeature(ZORDocument* doc) : ZORImplements("MEASURE", doc, nullptr) {}
  // Only its stored configuration is read here: no selections, no kind.
  ZORResult GetSelection(int, ZORPathElement*) override { return E_FAIL; }
  ZORResult SetSelection(int, ZORPathElement*) override { return E_FAIL; }
  ZORResult GetMeasureKind(int&) override { return E_FAIL; }
};

// The result codes read the other way round from usual: S_OK means that the entity is filtered
// out, E_FAIL that it can be measured. A PRTSketch leaf, for example, gives E_FAIL for type 1 and
// S_OK for type 2, so it is measurable in the first case only.
TEST_F(DocumentUtils, MeasurableFilterTable) {
  Paths paths;
  struct Case {
    const char* leafType;
    long type1, type2;  // 0: filtered out, E_FAIL: measurable
  } cases[] = {
      {"PRTSketch", E_FAIL, S_OK},        {"SketchSupport", E_FAIL, S_OK},
      {"RelationSet", S_OK, S_OK},        {"RelationExpFct", S_OK, S_OK},
      {"Literal", S_OK, S_OK},            {"ParameterSet", S_OK, S_OK},
      {"UdfTemplate", S_OK, S_OK},        {"MaterialFeature", S_OK, S_OK},
      {"UdfFeatureSet", S_OK, S_OK},      {"ZORRepBRepAccessImpl", E_FAIL, S_OK},
  };
  for (const Case& c : cases) {
    ZORBaseUnknown* leaf = new Typed(c.leafType);
    // The leaf sits below the part and its body, because the filter judges an element only when
    // the path has a leaf. The one-element path further down shows the other case.
    ZORPathElement* p = paths({part, body, leaf});
    EXPECT_EQ(FilterNonMeasurableEntities(p, ZORSiMeasureType(1)), c.type1) << c.leafType;
    EXPECT_EQ(FilterNonMeasurableEntities(p, ZORSiMeasureType(2)), c.type2) << c.leafType;
    leaf->Release();
  }
  // A real face of the pad stays measurable for type 2, while the plain object that only carries
  // the type name ZORRepBRepAccessImpl is filtered out in the table above.
  ZORPathElement* toFace = paths(zhost::PathTo(face));
  EXPECT_EQ(FilterNonMeasurableEntities(toFace, ZORSiMeasureType(2)), E_FAIL);
  // No leaf: measurable for every type.
  ZORBaseUnknown* plane = new Typed("ZORPlaneWTQ");
  for (int type : {0, 1, 2})
    EXPECT_EQ(FilterNonMeasurableEntities(paths({plane}), ZORSiMeasureType(type)), E_FAIL) << type;
  // A null path also gives E_FAIL, the same code as "measurable", so a caller cannot use the
  // result to detect a missing path.
  EXPECT_EQ(FilterNonMeasurableEntities(nullptr, ZORSiMeasureType(2)), E_FAIL);
  plane->Release();
}

TEST_F(DocumentUtils, DocumentRootElement) {
  // This local hides the fixture's member of the same name, so the assembly's root product is
  // written this->root below. The variable is kept from call to call on purpose, to show which
  // failures leave it alone.
  ZORBaseUnknown_var root;
  EXPECT_EQ(ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(partDoc, root), S_OK);
  EXPECT_TRUE(ZORIsSameObject(root, part));
  EXPECT_EQ(ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(assembly, root), S_OK);
  EXPECT_TRUE(ZORIsSameObject(root, this->root));
  // No document, or a document without roots: untouched.
  EXPECT_EQ(ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(nullptr, root), E_FAIL);
  ZORDocument* drawing = zhost::NewDocument("plx");
  EXPECT_EQ(ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(drawing, root), E_FAIL);
  // Two calls have failed since the assembly was asked, and the variable still holds the
  // assembly's root.
  EXPECT_TRUE(ZORIsSameObject(root, this->root));
  zhost::CloseDocument(drawing);
  // A first root that is no product (an analysis document's): held, E_FAIL.
  ZORDocument* analysis = zhost::NewDocument("ZORAnalysis");
  // Here E_FAIL comes with a changed result: the analysis document's root replaces the assembly's.
  // A caller must not take E_FAIL to mean that the output is untouched.
  EXPECT_EQ(ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(analysis, root), E_FAIL);
  ASSERT_FALSE(!root);
  EXPECT_STREQ(root->IsA(), "AnalysisManager");
  // Drops the reference to the analysis root before its document is closed.
  root = nullptr;
  zhost::CloseDocument(analysis);
}

TEST_F(DocumentUtils, ChangeInVersion) {
  MeasureFeature* feature = new MeasureFeature(partDoc);
  ZORISiMeasure_var measure(static_cast<ZORISiMeasure*>(feature));
  // A measure that stores no configuration (an older one): no change.
  EXPECT_EQ(ZORMeasureDocumentUtils::IsChangeInVersion(measure), 0);
  // The stored level 10 equals the running one, so there is no change. Raising the running level
  // to 11 below makes the two differ, and the answer becomes 1.
  zhost::SetStoredModelerLevel(feature, 10);
  EXPECT_EQ(ZORMeasureDocumentUtils::IsChangeInVersion(measure), 0) << "built with the running level";
  zhost::SetRunningModelerLevel(11);
  EXPECT_EQ(ZORMeasureDocumentUtils::IsChangeInVersion(measure), 1);
  // An empty variable counts as "no change" and not as an error, for the generic and for the
  // inertia overload alike.
  ZORISiMeasure_var none;
  EXPECT_EQ(ZORMeasureDocumentUtils::IsChangeInVersion(none), 0);
  ZORISiMeasureInertia_var noInertia;
  EXPECT_EQ(ZORMeasureDocumentUtils::IsChangeInVersion(noInertia), 0);
  // The var's reference goes first, then the one from the new expression. Both have to go for the
  // live-object balance in TearDown.
  measure = nullptr;
  feature->Release();
}

TEST_F(DocumentUtils, EditorServices) {
  // The fixture has made documents but opened none in an editor. Each service must cope with that
  // and give its neutral answer: E_FAIL, null or 0.
  EXPECT_EQ(ZORMeasureDocumentUtils::ActivateUndoRedo(), E_FAIL);
  EXPECT_EQ(ZORMeasureDocumentUtils::GetUIActivatedObject(), nullptr);
  EXPECT_EQ(ZORMeasureDocumentUtils::IsSceneActivated(), 0);
  EXPECT_EQ(IsQRBAndVYXReviewActivated(), 0);

  // The active path is root, inst1, part, and the activated object is its last element, so part is
  // expected. The fixture records this editor and closes it in TearDown.
  ActivatePartOfFirstInstance();
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  EXPECT_EQ(ZORMeasureDocumentUtils::GetUIActivatedObject(), part);
  EXPECT_EQ(ZORMeasureDocumentUtils::DeActivateUndoRedo(), S_OK);
  // The effect is read from the current editor's own engine, so the test checks the switch itself
  // and not just the return code.
  EXPECT_EQ(editor->GetNoEngine()->GetAvailability(), 0);
  EXPECT_EQ(ZORMeasureDocumentUtils::ActivateUndoRedo(), S_OK);
  EXPECT_EQ(editor->GetNoEngine()->GetAvailability(), 1);
  // With an editor but no engine the call fails as it did without an editor.
  zhost::SetNoEngine(false);
  EXPECT_EQ(ZORMeasureDocumentUtils::ActivateUndoRedo(), E_FAIL);

  EXPECT_EQ(ZORMeasureDocumentUtils::IsSceneActivated(), 0) << "no scene controller";
  // A scene controller alone is not enough, since its own answer decides: 1 gives 1 and 0 gives 0,
  // the same result as having no controller.
  zhost::SetSceneController(true, 1);
  EXPECT_EQ(ZORMeasureDocumentUtils::IsSceneActivated(), 1);
  zhost::SetSceneController(true, 0);
  EXPECT_EQ(ZORMeasureDocumentUtils::IsSceneActivated(), 0);
  // The assembly offers no lifecycle persistency.
  EXPECT_EQ(IsQRBAndVYXReviewActivated(), 0);
}

// The review is on when the current document's lifecycle persistency
// answers 1 to both queries (the second succeeding) and its compound
// container, found through the document's compound-container manager or
// else directly, is a lifecycle compound.
TEST_F(DocumentUtils, LifecycleReviewOfTheCurrentDocument) {
  // One row for each way the review can be on or off. The rows that expect 0 change one condition
  // of a working setup, so a failure points at that condition. containerCode matters only when
  // manager is true.
  struct Case {
    const char* what;
    const char* documentType;
    zhost::LifecycleReview review;
    bool manager;
    ZORResult containerCode;
    unsigned char expected;
  } cases[] = {
      {"both answers 1, compound found directly", "ZORProduct", {1, 1, S_OK}, false, S_OK, 1},
      {"both answers 1, compound through the manager", "ZORProduct", {1, 1, S_OK}, true, S_OK, 1},
      {"process document", "ZORProcess", {1, 1, S_OK}, true, S_OK, 1},
      {"the manager's container query fails", "ZORProduct", {1, 1, S_OK}, true, E_FAIL, 0},
      {"first answer 0", "ZORProduct", {0, 1, S_OK}, false, S_OK, 0},
      {"second answer 0", "ZORProduct", {1, 0, S_OK}, false, S_OK, 0},
      {"second query fails", "ZORProduct", {1, 1, E_FAIL}, false, S_OK, 0},
      {"second answer 2", "ZORProduct", {1, 2, S_OK}, false, S_OK, 0},
      {"part document: no compound container", "ZORPart", {1, 1, S_OK}, false, S_OK, 0},
      {"part document through the manager", "ZORPart", {1, 1, S_OK}, true, S_OK, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZORDocument* doc = zhost::NewDocument(c.documentType);
    ZORFrmEditor* editor = zhost::OpenInEditor(doc);
    // Checked before the review is set up, so that a 1 further down can only come from the steps
    // that follow.
    EXPECT_EQ(IsQRBAndVYXReviewActivated(), 0) << "no lifecycle persistency yet";
    zhost::SetLifecycleReview(doc, c.review);
    if (c.manager) zhost::OfferCompoundManager(doc, c.containerCode);
    EXPECT_EQ(IsQRBAndVYXReviewActivated(), c.expected);
    // The editor was opened here and is not in the fixture's list, so it has to be closed here.
    // The document still has its review settings, yet the answer falls back to 0 because the query
    // starts from the current editor.
    zhost::CloseEditor(editor);
    EXPECT_EQ(IsQRBAndVYXReviewActivated(), 0) << "no current editor";
    zhost::CloseDocument(doc);
  }
}

// A compound container that is no lifecycle compound does not count: the
// review of a product document whose persistency answers were set on another
// document stays off.
TEST_F(DocumentUtils, LifecycleReviewNeedsALifecycleCompound) {
  // The review is set up on this document, but the editor is opened on the assembly. The assembly
  // gets a compound manager and nothing else, so an answer of 1 would mean that the other
  // document's state was read.
  ZORDocument* other = zhost::NewDocument("ZORProduct");
  zhost::SetLifecycleReview(other, {1, 1, S_OK});
  ZORFrmEditor* editor = zhost::OpenInEditor(assembly);
  zhost::OfferCompoundManager(assembly);
  EXPECT_EQ(IsQRBAndVYXReviewActivated(), 0) << "no persistency on the current document";
  // Confirms the setup: only the document given the review settings has a compound container of
  // the lifecycle kind.
  EXPECT_FALSE(assembly->GetCompoundContainer()->IsAKindOf("ZORWUDCompound"));
  EXPECT_TRUE(other->GetCompoundContainer()->IsAKindOf("ZORWUDCompound"));
  zhost::CloseEditor(editor);
  zhost::CloseDocument(other);
}

}  // namespace
