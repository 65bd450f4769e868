// Names and icons of measures: the display name by kind or item type with the
// numbering suffix, the user's name, renaming, the icon by kind with its
// only-shown variant, and the fixed answers of the custom naming.
#include <string>

#include "FeatureFixture.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelPathUtilsIn.h"
#include "feature/ZORIAlias.h"
#include "feature/ZORISpecAttrAccess.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "feature/ZOROsmSetName.h"
#include "navig/ZORIIcon.h"
#include "navig/ZORIVemCustomNaming.h"
#include "feature/LifeCycleObject.h"
#include "zhost/GenericMeasures.h"
#include "zhost/System.h"

namespace {

constexpr int kStringKind = 18;

class NamingTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    catalogs_ = zhost::CatalogDirectory();
    zhost::SetCatalogDirectory(ZOR_RESOURCES_DIR);
  }
  void TearDown() override {
    zhost::SetCatalogDirectory(catalogs_);
    FeatureTest::TearDown();
  }
  // The measure as the interactive command keeps it: with an empty user's name.
  static void AddUserName(ZORBaseUnknown* measure) {
    ZORISpecObject_var feature(measure);
    if (ZORSpecAttrKey* key = feature->AddAttribute("FeatureName", kStringKind, 0)) key->Release();
  }
  static void Rename(ZORBaseUnknown* measure, const char* name) {
    ZORISpecObject_var feature(measure);
    ASSERT_EQ(ZOROsmSetName(feature, name), S_OK);
  }
  static std::string Alias(ZORBaseUnknown* measure) {
    ZORIAlias_var alias(measure);
    return !alias ? "<no alias>" : alias->GetAlias().ConvertToChar();
  }
  static std::string UserName(ZORBaseUnknown* measure) {
    ZORISpecAttrAccess_var access(measure);
    ZORSpecAttrKey_var key(ZORKeySetZORSiMuStUpDocument::GetKey(access, "FeatureName"));
    if (!!key) static_cast<ZORSpecAttrKey*>(key)->Release();  // GetKey gave one reference
    ZORUnicodeString value;
    if (!!key) access->GetString(key, value, 0);
    return value.ConvertToChar();
  }
  static std::string Icon(ZORBaseUnknown* measure, const char* before = "caller's") {
    ZORIIcon_var icon(measure);
    ZORString name(before);
    EXPECT_EQ(icon->GetIconName(name), S_OK);
    return name.Bytes();
  }

  std::string catalogs_;
};

TEST_F(NamingTest, InertiaMeasureShowsTheTextOfItsItemTypeAndTheNumber) {
  struct Case {
    int itemType;
    const char* alias;
  };
  const Case cases[] = {{3, "Inertia Volume.3"},   {2, "Inertia Surface.3"},
                        {8, "Inertia 2D Surface.3"}, {4, "Inertia Measure.3"},
                        {5, "Inertia Measure.3"}};
  ZORISiMeasureInertia_var m = NewInertia();
  AddUserName(m);
  Rename(m, "Anything.3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemType);
    ASSERT_EQ(m->SetItemType(c.itemType), S_OK);
    EXPECT_EQ(Alias(m), c.alias);
  }
  // The suffix starts at the last dot; a name without dot shows as it is.
  Rename(m, "Shaft.v2.7");
  EXPECT_EQ(Alias(m), "Inertia Measure.7");
  Rename(m, "Shaft");
  EXPECT_EQ(Alias(m), "Shaft");
  // The text follows the current language, read at each call.
  zhost::SetCatalogEntry("ZORDlgMeasureInertiaDialog", "MEASURE_INERTIA", "Masse");
  Rename(m, "x.1");
  EXPECT_EQ(Alias(m), "Masse.1");
  // A measure without the user's name shows its feature name.
  ZORISiMeasureInertia_var older = NewInertia();
  Rename(older, "Older.4");
  EXPECT_EQ(Alias(older), "Older.4");
}

TEST_F(NamingTest, UserNameWinsAndRenamingWritesBoth) {
  ZORISiMeasureInertia_var m = NewInertia();
  AddUserName(m);
  ZORIAlias_var alias(m);
  alias->SetAlias("Shaft mass");
  EXPECT_EQ(Alias(m), "Shaft mass");
  EXPECT_EQ(UserName(m), "Shaft mass");
  ZORISpecObject_var feature(m);
  EXPECT_STREQ(feature->GetName().ConvertToChar(), "Shaft mass");

  // Without the attribute the feature is still renamed.
  ZORISiMeasureInertia_var older = NewInertia();
  ZORIAlias_var(older)->SetAlias("Renamed.2");
  ZORISpecObject_var olderFeature(older);
  EXPECT_STREQ(olderFeature->GetName().ConvertToChar(), "Renamed.2");
  EXPECT_EQ(Alias(older), "Renamed.2");
}

TEST_F(NamingTest, GenericMeasureShowsTheTextOfItsKind) {
  struct Case {
    int kind;
    int selectionType;
    const char* alias;
  };
  const Case cases[] = {
      {1, 5, "Measure Between.1"}, {0, 0, "Measure Point.1"},      {0, 1, "Measure Edge.1"},
      {0, 2, "Measure Surface.1"}, {0, 8, "Measure Surface.1"},    {0, 3, "Measure Volume.1"},
      {0, 7, "Measure Thickness.1"}, {0, 4, "Measure Item.1"},     {0, -1, "Measure Item.1"},
      {3, 0, "Measure Arcs.1"},    {2, 0, ".1"},                   {-1, 0, ".1"},
  };
  ZORISiMeasure_var m = NewGeneric();
  AddUserName(m);
  Rename(m, "Measure.1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.selectionType));
    zhost::SetMeasureKind(m, c.kind);
    zhost::SetMeasureSelectionType(m, 1, c.selectionType);
    EXPECT_EQ(Alias(m), c.alias);
  }
}

TEST_F(NamingTest, IconsByKindAndShownElements) {
  ZORISiMeasure_var generic = NewGeneric();
  struct Case {
    int kind;
    int shown;
    const char* icon;
  };
  const Case cases[] = {{0, 0, "I_MeasureItem"},    {0, 1, "I_MeasureItem_OnlyShown"},
                        {1, 0, "I_MeasureBetween"}, {1, 1, "I_MeasureBetween_OnlyShown"},
                        {3, 1, "caller's"},         {-1, 0, "caller's"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.shown));
    zhost::SetMeasureKind(generic, c.kind);
    ZORQelMeasFeatServices::SetMeasShownElemsStatus(generic, c.shown);
    EXPECT_EQ(Icon(generic), c.icon);
  }

  ZORISiMeasureInertia_var inertia = NewInertia();
  EXPECT_EQ(Icon(inertia), "I_MeasureInertia");
  ZORQelMeasFeatServices::SetMeasShownElemsStatus(inertia, 1);
  // Asking for the icon also makes the measure's status the process-wide option.
  const int option = ZORQelPathUtilsIn::_MeasureWithOnlyShownElement;
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = 0;
  EXPECT_EQ(Icon(inertia), "I_MeasureInertia_OnlyShown");
  EXPECT_EQ(ZORQelPathUtilsIn::_MeasureWithOnlyShownElement, 1);
  ZORQelPathUtilsIn::_MeasureWithOnlyShownElement = option;

  ZORIIcon_var icon(inertia);
  EXPECT_EQ(icon->SetIconName("I_Other"), E_FAIL);
}

TEST_F(NamingTest, CustomNamingAnswersTheDocumentRoot) {
  ZORISiMeasureInertia_var m = NewInertia();
  ZORIVemCustomNaming_var naming(m);
  ASSERT_TRUE(!!naming);
  EXPECT_FALSE(naming->HasOwnNaming());
  EXPECT_TRUE(naming->ShowsPlainName());
  EXPECT_FALSE(naming->HidesName());
  EXPECT_TRUE(naming->GetNamePrefix().IsEmpty());
  // A part document's root element is its part; a product document's, its root product.
  EXPECT_EQ(ZORIdentityOf(naming->GetNamingRoot()), ZORIdentityOf(zhost::PartOf(doc_)));
  ZORDocument* product = Doc("ZORProduct");
  ZORISiMeasure_var generic = NewGeneric(product);
  EXPECT_EQ(ZORIdentityOf(ZORIVemCustomNaming_var(generic)->GetNamingRoot()),
            ZORIdentityOf(zhost::RootProduct(product)));

  // Out of its document: no root.
  LifeCycleObject_var life(m);
  ASSERT_TRUE(!!life);
  life->remove(0);
  EXPECT_FALSE(!!naming->GetNamingRoot());
}

}  // namespace
