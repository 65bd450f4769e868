// Where a deleted inertia measure is announced and what is redrawn: a measure
// made under an analysis result tells that result, a measure made by the
// document's measure container tells the container; a part document then
// redraws its part's tree, a product document its compound container, but
// only for a measure without a result above it.
#include <string>

#include "FeatureFixture.h"
#include "feature/LifeCycleObject.h"
#include "feature/ZORISpecObject.h"
#include "frame/ZORApplicationFrame.h"
#include "frame/ZORFrmEditor.h"
#include "product/ZORDocument.h"
#include "zhost/Visu.h"

namespace {

struct Case {
  const char* what;
  const char* document; // the type of the document the measure is made in
  bool underResult;     // picked through a section result of that document
};

} // namespace

class MeasureRemovalTest : public FeatureTest {
protected:
  void SetUp() override {
    ZORApplicationFrame::GetFrame()->GetMainWindow();
    FeatureTest::SetUp();
  }
};

TEST_F(MeasureRemovalTest, TheDeletionGoesToTheFatherOrTheContainer) {
  const Case cases[] = {
      {"part document, container-made", "ZORPart", false},
      {"part document, under a section result", "ZORPart", true},
      {"product document, container-made", "ZORProduct", false},
      {"product document, under a section result", "ZORProduct", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool part = std::string(c.document) == "ZORPart";
    ZORDocument* doc = part ? doc_ : Doc("ZORProduct");
    ZORProductObject* instance = part ? nullptr : zhost::AddInstance(zhost::RootProduct(doc), doc_);
    ZORSpecFeatureObject* result =
        c.underResult ? zhost::AddAnalysisResult(doc, "SECTION_RESULT") : nullptr;
    ZORPathElement* path = c.underResult ? PathOf({result, pad1_})
                           : part        ? PathTo(pad1_)
                                         : Keep(zhost::PathTo(pad1_, {instance}));
    ZORFrmEditor* editor = zhost::OpenInEditor(doc);
    const double z[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const int custom[13] = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    ZORISiMeasureInertia_var measure;
    ASSERT_EQ(CreateMeasureInertiaFeature("InertiaVolume", "Product1", "Pad.1", &path, 1, nullptr,
                                          0, ItemVolume, 0, 0, 0, 0, z, z, z, z, z, z, z, z, z,
                                          custom, measure, 0),
              S_OK);
    ASSERT_TRUE(!!measure);
    ZORISpecObject_var father;
    measure->GetFather(father);
    EXPECT_EQ(!father, !c.underResult);

    ZORBaseUnknown* container = zhost::MeasureContainer(doc);
    ZORBaseUnknown* compound = doc->GetCompoundContainer();
    ZORBaseUnknown* partObject = zhost::PartOf(doc_);
    ZORBaseUnknown* target = c.underResult ? static_cast<ZORBaseUnknown*>(result) : container;
    const int targetRedraws = zhost::Redraws(target);
    const int containerRedraws = zhost::Redraws(container);
    const int compoundRedraws = compound ? zhost::Redraws(compound) : 0;
    const int partRedraws = zhost::Redraws(partObject);
    ZORISpecObject_var feature(static_cast<ZORISiMeasureInertia*>(measure));
    const std::string measureId = zhost::SessionId(ZORIdentityOf(feature));
    zhost::ClearLog();
    LifeCycleObject_var(feature)->remove(0);

    // One deletion event, of the measure, to the target.
    int events = 0;
    for (const zhost::LogEntry& e : zhost::Log())
      if (e.operation == "ZORSiMuDeleteModelEvent") {
        ++events;
        EXPECT_EQ(e.target, measureId);
        EXPECT_EQ(e.detail, "target=" + zhost::SessionId(ZORIdentityOf(target)));
      }
    EXPECT_EQ(events, 1);
    EXPECT_EQ(zhost::Redraws(target), targetRedraws + 1);
    if (c.underResult) {
      EXPECT_EQ(zhost::Redraws(container), containerRedraws);
    }
    // The part's tree in a part document; the compound container in a product
    // document, for a measure without father only.
    EXPECT_EQ(zhost::Redraws(partObject), partRedraws + (part ? 1 : 0));
    if (!part) {
      ASSERT_NE(compound, nullptr);
      EXPECT_EQ(zhost::Redraws(compound), compoundRedraws + (c.underResult ? 0 : 1));
    }
    EXPECT_EQ(feature->GetFeatContainer(), nullptr);
    measure = nullptr;
    feature = nullptr;
    father = nullptr;
    zhost::CloseEditor(editor);
  }
}
