// Visual properties with their defaults and storage, model events and the
// displayed state, redraw counts and the visualisation manager.
#include "host/testsupport/HostSessionTest.h"
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORCreate.h"
#include "visu/ZORExtIVisProperties.h"
#include "visu/ZORIModelEvents.h"
#include "visu/ZORIRedrawEvent.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORIsStoredHidden.h"
#include "visu/ZORModifyVisProperties.h"
#include "visu/ZORVisManager.h"
#include "zhost/Inject.h"
#include "zhost/Objects.h"
#include "zhost/Visu.h"

// A module-like extension that overrides the default visual properties on
// its own late type.
class TestMeasureVisProperties : public ZORExtIVisProperties {
public:
  // The function-local static retrieves the metaclass once, on first use. That also makes it
  // usable from kMeasureRow, whose initialiser calls it during static initialisation.
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta =
        fct_RetrieveMetaObject("TestMeasureVisProperties", ZORDataExtension,
                               ZORBaseUnknown::MetaObject(), "TEST_MEASURE", "Test", 0);
    return meta;
  }
  // Accepts geometry types 0 and 3 only. The default implementation accepts type 1, so asking for
  // 1 shows which of the two answered.
  ZORResult IsGeomTypeDefined(ZORVisGeomType& geom) override {
    return geom == 0 || geom == 3 ? S_OK : E_FAIL;
  }
};

namespace {

// Creator function for the dictionary row: it ties the extension to the object it extends, so that
// the interface can be reached from that object.
ZORBaseUnknown* CreateTestMeasureVisProperties(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIVisProperties<TestMeasureVisProperties>, TestMeasureVisProperties>(
      extended, TestMeasureVisProperties::MetaObject(), ZORIVisProperties::ClassName());
}
// Constructing this static object enters the row that links the extension, the interface and the
// creator. It must exist before a test queries the interface on a TEST_MEASURE object.
const ZORFillDictionary kMeasureRow(TestMeasureVisProperties::MetaObject(),
                                    ZORIVisProperties::MetaObject(),
                                    &CreateTestMeasureVisProperties);

class Visu : public HostSessionTest {};

TEST_F(Visu, EveryObjectHasVisualPropertiesWithTheDefaults) {
  auto* object = new Thing("Pad");
  ZORIVisProperties_var properties(static_cast<ZORBaseUnknown*>(object));
  ASSERT_TRUE(properties);
  ZORVisPropertiesValues v;
  unsigned int r = 0, g = 0, b = 0, a = 0;
  // The starting values differ from the expected defaults, -1 against 0 and no-show against show,
  // so a getter that wrote nothing would be noticed.
  int i = -1;
  ZORShowAttribut show = ZORNoShowAttr;
  ASSERT_EQ(properties->GetPropertiesAtt(v, ZORVPColor, 1), S_OK);
  ASSERT_EQ(v.GetColor(r, g, b, a), S_OK);
  // The default colour is a light blue, with 255 as the fourth component.
  EXPECT_EQ((std::vector<unsigned>{r, g, b, a}), (std::vector<unsigned>{210, 210, 255, 255}));
  ASSERT_EQ(properties->GetPropertiesAtt(v, ZORVPLineType, 3), S_OK);
  ASSERT_EQ(v.GetLineType(i), S_OK);
  EXPECT_EQ(i, 0);
  ASSERT_EQ(properties->GetPropertiesAtt(v, ZORVPWidth, 3), S_OK);
  ASSERT_EQ(v.GetWidth(i), S_OK);
  EXPECT_EQ(i, 1);
  ASSERT_EQ(properties->GetPropertiesAtt(v, ZORVPSymbol, 4), S_OK);
  ASSERT_EQ(v.GetSymbol(i), S_OK);
  EXPECT_EQ(i, 0);
  ASSERT_EQ(properties->GetPropertiesAtt(v, ZORVPShow, 0), S_OK);
  ASSERT_EQ(v.GetShowAttr(show), S_OK);
  EXPECT_EQ(show, ZORShowAttr);

  // A new object is needed here, because v already holds the show attribute from the read above
  // and would hide the fact that an opacity read sets nothing.
  ZORVisPropertiesValues fresh;
  EXPECT_EQ(properties->GetPropertiesAtt(fresh, ZORVPOpacity, 0), S_OK);
  EXPECT_EQ(fresh.GetShowAttr(show), E_FAIL); // type 1 sets nothing
  // Property type 5 is refused, while opacity is accepted although it yields no value.
  EXPECT_EQ(properties->GetPropertiesAtt(fresh, 5, 0), E_FAIL);
  EXPECT_FALSE(ZORIsStoredHidden(object));
  // A null object counts as shown; the caller needs no check of its own.
  EXPECT_FALSE(ZORIsStoredHidden(nullptr));
  object->Release();
}

TEST_F(Visu, PropertiesAreStoredPerGeometryTypeAndTheShowAttributeOncePerObject) {
  auto* object = new Thing("Pad");
  ZORIVisProperties_var properties(static_cast<ZORBaseUnknown*>(object));
  // One set of values carries colour, width and show attribute together. Each SetPropertiesAtt
  // call stores just the property its type names, so the same object serves every case below.
  ZORVisPropertiesValues set;
  set.SetColor(0, 255, 0);
  set.SetWidth(3);
  set.SetShowAttr(ZORNoShowAttr);
  struct Case {
    ZORVisPropertyType ptype;
    ZORVisGeomType gtype;
    ZORResult rc;
  };
  // The two failures have different causes: the symbol type is valid but the values hold no
  // symbol, while type 6 is refused as such. Opacity succeeds without a value to store.
  const Case cases[] = {{ZORVPColor, 1, S_OK},    {ZORVPWidth, 3, S_OK}, {ZORVPShow, 3, S_OK},
                        {ZORVPSymbol, 4, E_FAIL}, // no symbol in the values
                        {ZORVPOpacity, 1, S_OK},  {6, 1, E_FAIL}};
  for (const Case& k : cases)
    EXPECT_EQ(properties->SetPropertiesAtt(set, k.ptype, k.gtype, 0, 0), k.rc) << k.ptype;

  ZORVisPropertiesValues v;
  unsigned int r, g, b, a;
  int width = 0;
  // SetColor was called with three components, and the fourth comes back as 255.
  properties->GetPropertiesAtt(v, ZORVPColor, 1);
  v.GetColor(r, g, b, a);
  EXPECT_EQ((std::vector<unsigned>{r, g, b, a}), (std::vector<unsigned>{0, 255, 0, 255}));
  // v still holds the green read just before, with red at 0, so finding 210 proves that this read
  // overwrote it with the default for geometry type 3.
  properties->GetPropertiesAtt(v, ZORVPColor, 3); // another geometry type keeps the default
  v.GetColor(r, g, b, a);
  EXPECT_EQ(r, 210u);
  properties->GetPropertiesAtt(v, ZORVPWidth, 3);
  v.GetWidth(width);
  EXPECT_EQ(width, 3);
  EXPECT_TRUE(ZORIsStoredHidden(object)); // set on geometry 3, read on 0

  const std::string id = zhost::SessionId(object);
  // Every call leaves one line, the failed ones too, in the order of the cases. The number
  // -2147467259 is E_FAIL as a signed 32-bit value, "show=1" stands for the no-show attribute, and
  // "none" means that the values lacked the property. That is why the opacity line has "none"
  // together with rc=0.
  EXPECT_EQ(LogOf("visu"), (std::vector<std::string>{
                               "SetPropertiesAtt " + id + " ptype=0 gtype=1 color=0,255,0,255 rc=0",
                               "SetPropertiesAtt " + id + " ptype=4 gtype=3 width=3 rc=0",
                               "SetPropertiesAtt " + id + " ptype=7 gtype=3 show=1 rc=0",
                               "SetPropertiesAtt " + id + " ptype=2 gtype=4 none rc=-2147467259",
                               "SetPropertiesAtt " + id + " ptype=1 gtype=1 none rc=0",
                               "SetPropertiesAtt " + id + " ptype=6 gtype=1 none rc=-2147467259"}));
  object->Release();
}

TEST_F(Visu, AFailedReadIsReportedAndCountsAsShown) {
  auto* object = new Thing("Pad");
  // True stores the object as hidden. The test needs this state, since only then does a fallback
  // to shown differ from the stored answer.
  ASSERT_TRUE(zhost::SetStoredShow(object, true));
  EXPECT_TRUE(ZORIsStoredHidden(object));
  // From here on the read fails, so ZORIsStoredHidden answers false although the stored attribute
  // still says hidden.
  zhost::Inject("visprop.get", zhost::Fail, object);
  EXPECT_FALSE(ZORIsStoredHidden(object));
  // Only the failed read is logged. The successful read before it and SetStoredShow leave no line.
  EXPECT_EQ(LogOf("visu"),
            (std::vector<std::string>{"GetPropertiesAtt " + zhost::SessionId(object) +
                                      " failed ptype=7"}));
  // Without the interface there is no way to reach the storage, and SetStoredShow reports that by
  // returning false.
  zhost::HideInterface(object, "ZORIVisProperties");
  EXPECT_FALSE(zhost::SetStoredShow(object, true));
  object->Release();
}

TEST_F(Visu, AModuleRowOverridesTheDefaultOnItsLateType) {
  // The extension names TEST_MEASURE as the type it extends; this call declares that type, under
  // ZORFeature, before an object of it is made.
  ZORDeclareLateType("TEST_MEASURE", "ZORFeature");
  auto* measure = new Thing("TEST_MEASURE");
  auto* other = new Thing("Pad");
  ZORIVisProperties_var onMeasure(static_cast<ZORBaseUnknown*>(measure));
  ZORIVisProperties_var onOther(static_cast<ZORBaseUnknown*>(other));
  // Type 1 separates the two implementations: the extension refuses it and the default accepts it.
  ZORVisGeomType geom = 1;
  EXPECT_EQ(onMeasure->IsGeomTypeDefined(geom), E_FAIL);
  EXPECT_EQ(onOther->IsGeomTypeDefined(geom), S_OK);
  // The handle points to the tie, so GetImpl is used to get at the object behind it and check its
  // class.
  EXPECT_NE(dynamic_cast<TestMeasureVisProperties*>(onMeasure->GetImpl(0)), nullptr);
  // Both start at values that are not defaults. The call sets subType from 9 to 0 and leaves
  // geomTypes at 7, so a caller must give geomTypes a value beforehand.
  int subType = 9;
  unsigned int geomTypes = 7;
  EXPECT_EQ(onOther->GetSubTypeFromPath(nullptr, ZORVPColor, subType, geomTypes), S_OK);
  EXPECT_EQ(subType, 0);
  EXPECT_EQ(geomTypes, 7u);
  // The host's hidden test reads the module's storage through the interface.
  ZORVisPropertiesValues hide;
  hide.SetShowAttr(ZORNoShowAttr);
  // The extension overrides only IsGeomTypeDefined, so this storage comes from its base class.
  onMeasure->SetPropertiesAtt(hide, ZORVPShow, 0);
  EXPECT_TRUE(ZORIsStoredHidden(measure));
  // The handles let go of their interfaces before the objects' own references are released.
  onMeasure = nullptr;
  onOther = nullptr;
  measure->Release();
  other->Release();
}

TEST_F(Visu, ShowNotificationsChangeTheDisplayNotTheStoredAttribute) {
  auto* father = new Thing("MechanicalPart");
  auto* item = new Thing("Line");
  ZORIModelEvents_var fatherEvents(static_cast<ZORBaseUnknown*>(father));
  ZORIModelEvents_var itemEvents(static_cast<ZORBaseUnknown*>(item));
  ASSERT_TRUE(fatherEvents && itemEvents);
  EXPECT_EQ(fatherEvents->ConnectChild(item), S_OK);
  // A repeated connection succeeds and is logged again, so callers that want each child once have
  // to see to it themselves.
  EXPECT_EQ(fatherEvents->ConnectChild(item), S_OK); // no deduplication
  EXPECT_EQ(fatherEvents->ConnectChild(nullptr), E_FAIL);

  ZORVisPropertiesValues hide;
  hide.SetShowAttr(ZORNoShowAttr);
  auto* empty = new ZORPathElement();
  // The hide request travels only in the notification and is never passed to SetPropertiesAtt.
  // That is why the displayed state becomes 1 (hidden) while ZORIsStoredHidden still answers
  // false.
  auto* notification = new ZORModifyVisProperties(item, empty, 0, ZORVPShow, hide);
  EXPECT_EQ(itemEvents->DispatchNotification(notification), S_OK);
  // Both are released before the display is checked, so the displayed state must not depend on the
  // notification staying alive.
  notification->Release();
  empty->Release();
  EXPECT_EQ(zhost::DisplayedShow(item), 1);
  EXPECT_FALSE(ZORIsStoredHidden(item));

  ZORVisPropertiesValues red;
  // Here the fourth component is given as 0, and the log shows it unchanged; the form with three
  // arguments would give 255.
  red.SetColor(128, 0, 0, 0);
  auto* colour = new ZORModifyVisProperties(item, nullptr, 3, ZORVPColor, red);
  itemEvents->DispatchNotification(colour);
  colour->Release();
  // Still 1 from the earlier hide, so a notification about another property neither resets nor
  // recomputes the display.
  EXPECT_EQ(zhost::DisplayedShow(item), 1); // a colour notification leaves the display

  auto* created = new ZORCreate(item, father, 0);
  itemEvents->DispatchNotification(created);
  created->Release();
  EXPECT_EQ(itemEvents->DispatchNotification(nullptr), E_FAIL);

  const std::string f = zhost::SessionId(father), i = zhost::SessionId(item);
  // Calls with null are logged as well, with "null" in place of the argument, although they return
  // E_FAIL.
  EXPECT_EQ(LogOf("visu"),
            (std::vector<std::string>{
                "ConnectChild " + f + " " + i, "ConnectChild " + f + " " + i,
                "ConnectChild " + f + " null",
                "DispatchNotification " + i + " ZORModifyVisProperties object=" + i +
                    " gtype=0 ptype=7 show=1",
                "DispatchNotification " + i + " ZORModifyVisProperties object=" + i +
                    " gtype=3 ptype=0 color=128,0,0,0",
                "DispatchNotification " + i + " ZORCreate child=" + i + " father=" + f + " mode=0",
                "DispatchNotification " + i + " null"}));

  // Without a notification, the display follows the stored attribute.
  EXPECT_EQ(zhost::DisplayedShow(father), 0);
  // The father only had children connected and never received a notification itself, so a change
  // of its stored attribute shows at once, from 0 to 1.
  zhost::SetStoredShow(father, true);
  EXPECT_EQ(zhost::DisplayedShow(father), 1);
  fatherEvents = nullptr;
  itemEvents = nullptr;
  item->Release();
  father->Release();
}

TEST_F(Visu, RedrawsAreCountedPerObject) {
  auto* a = new Thing("MechanicalPart");
  auto* b = new Thing("MechanicalPart");
  // The first object appears twice and the second once. The casts give the braced list a single
  // element type.
  for (ZORBaseUnknown* o : {static_cast<ZORBaseUnknown*>(a), static_cast<ZORBaseUnknown*>(a),
                            static_cast<ZORBaseUnknown*>(b)}) {
    // Each pass makes a new handle, so a count of 2 for the first object shows that redraws are
    // kept with the object and not with the handle.
    ZORIRedrawEvent_var redraw(o);
    ASSERT_TRUE(redraw);
    EXPECT_EQ(redraw->Redraw(), S_OK);
  }
  EXPECT_EQ(zhost::Redraws(a), 2);
  EXPECT_EQ(zhost::Redraws(b), 1);
  a->Release();
  b->Release();
}

TEST_F(Visu, TheManagerAttachesAndDetachesInBothForms) {
  ZORVisManager* manager = ZORVisManager::GetVisManager();
  ASSERT_NE(manager, nullptr);
  auto* root = new Thing("ASMPRODUCT");
  // Two separate path objects over the same root, so the test can tell whether attachments are
  // matched by the path object or by what it contains.
  ZORPathElement* p1 = PathOf({root});
  ZORPathElement* p2 = PathOf({root});
  auto* vp = new ZOR3DViewpoint();
  const ZORVisInterfaceList geovisu = {"ZORI3DGeoVisu"};
  // The long form with nine arguments; the next call uses the short form with three. Both must add
  // an attachment.
  EXPECT_EQ(manager->AttachTo(p1, vp, geovisu, nullptr, 0, 0, 0, 0, 0), S_OK);
  EXPECT_EQ(manager->AttachTo(p2, vp, geovisu), S_OK);
  // An attachment holds its path and its viewpoint: the path has the test's reference plus one,
  // and the viewpoint, shared by both attachments, has the test's plus two.
  EXPECT_EQ(zhost::RefCount(p1), 2);
  EXPECT_EQ(zhost::RefCount(vp), 3);
  ASSERT_EQ(zhost::Attachments().size(), 2u);
  EXPECT_EQ(zhost::Attachments()[0].interfaces, geovisu);
  EXPECT_EQ(manager->AttachTo(nullptr, vp, geovisu), E_FAIL);
  EXPECT_EQ(manager->AttachTo(p1, nullptr, geovisu), E_FAIL);
  // The injected failure applies to this path only and must leave the attachment list at 2.
  zhost::Inject("vis.attachTo", zhost::Fail, p2);
  EXPECT_EQ(manager->AttachTo(p2, vp, geovisu), E_FAIL);
  EXPECT_EQ(zhost::Attachments().size(), 2u);

  EXPECT_EQ(manager->DetachFrom(p1, vp, geovisu, 1), S_OK);
  // The second path has the same content and is still attached to the same viewpoint, yet this
  // call fails. Attachments are therefore matched by the path object itself.
  EXPECT_EQ(manager->DetachFrom(p1, vp, 1), E_FAIL); // already detached
  EXPECT_EQ(manager->DetachFrom(p2, vp, 1), S_OK);
  // Each detach gives back one path reference and one viewpoint reference, so only the test's own
  // remain.
  EXPECT_EQ(zhost::RefCount(p1), 1);
  EXPECT_EQ(zhost::RefCount(vp), 1);
  // Two successful calls, two with a null argument and the injected failure: each attempt counts,
  // whatever its result.
  EXPECT_EQ(zhost::Calls("vis.attachTo"), 5);

  const std::string a = zhost::SessionId(p1), b = zhost::SessionId(p2), v = zhost::SessionId(vp);
  const auto log = LogOf("visu");
  // Five attach calls and three detach calls, failures included. Index 5 is therefore the first
  // detach, in its four-argument form, and index 7 the last, with three arguments.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0], "AttachTo " + a + " viewpoint=" + v + " interfaces=ZORI3DGeoVisu");
  EXPECT_EQ(log[5], "DetachFrom " + a + " viewpoint=" + v + " args=4");
  EXPECT_EQ(log[7], "DetachFrom " + b + " viewpoint=" + v + " args=3");

  // An attachment left in place is released when the session closes.
  manager->AttachTo(p1, vp, geovisu);
  // From here GetVisManager returns null, which callers have to expect. The attachment made just
  // before stays in place.
  zhost::SetVisManagerPresent(false);
  EXPECT_EQ(ZORVisManager::GetVisManager(), nullptr);
  // Releases only the references the test made itself; the remaining attachment still holds its
  // own on the first path and the viewpoint.
  for (ZORBaseUnknown* o : {static_cast<ZORBaseUnknown*>(p1), static_cast<ZORBaseUnknown*>(p2),
                            static_cast<ZORBaseUnknown*>(vp), static_cast<ZORBaseUnknown*>(root)})
    o->Release();
}

} // namespace
