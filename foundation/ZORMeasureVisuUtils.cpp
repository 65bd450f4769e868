/*
 * Changes how measures look by two separate routes: storing attributes through ZORIVisProperties,
 * and announcing them as notifications through ZORIModelEvents. Some functions do both, others
 * only announce and leave the stored value as it was. A broken measure is coloured through
 * ApplyVisPropertiesOnMeasure, and PerformShowNoShowOnUIActivation reads stored show attributes
 * before it calls SetShowNoShowMode on the members. Editor, viewer and document are looked up anew
 * when needed.
 */
#include "ZORMeasureVisuUtils.h"

#include "ZORMeasureDocumentUtils.h"
#include "feature/ZORILinkableObject.h"
#include "frame/ZORFrmEditor.h"
#include "measure/ZORISiMeasureItems.h"
#include "measure/ZORSiMuModifyModelEvent.h"
#include "partdesign/ZORIPrtPart.h"
#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORIProduct.h"
#include "product/ZORPrdServicesUI.h"
#include "system/ZORLists.h"
#include "system/ZORSettingRepository.h"
#include "visu/ZOR3DViewpoint.h"
#include "visu/ZORCreate.h"
#include "visu/ZORIModelEvents.h"
#include "visu/ZORIRedrawEvent.h"
#include "visu/ZORIVisProperties.h"
#include "visu/ZORModifyVisProperties.h"
#include "visu/ZORViewer.h"

namespace {

// Geometry types of a measure's graphics that carry its colour.
constexpr int kColouredGeometry[] = {1, 3, 4};

struct Rgb {
  unsigned int red, green, blue;
};

// Sends the notification that `values` changed property `propertyType` of
// geometry type `geometryType` of `object`.
void NotifyVisChange(ZORIModelEvents* events, ZORBaseUnknown* object, int geometryType,
                     int propertyType, ZORVisPropertiesValues& values) {
  // The notification is built with a path that holds no element. Both objects are created here, so
  // their creation references are given up once the dispatch has returned.
  ZORPathElement* empty = new ZORPathElement();
  ZORModifyVisProperties* notification =
      new ZORModifyVisProperties(object, empty, geometryType, propertyType, values);
  events->DispatchNotification(notification);
  notification->Release();
  if (empty) empty->Release();
}

Rgb ReadColour(ZORSettingRepository* settings, const char* key, Rgb colour) {
  unsigned int read[3] = {0, 0, 0};
  // Only a complete read of three values replaces the default. If two were read, the whole default
  // stays, so read and default components never mix.
  if (settings && settings->ReadSetting(key, read, 3) == 3) colour = {read[0], read[1], read[2]};
  return colour;
}

int ReadInt(ZORSettingRepository* settings, const char* key, int value) {
  int read = 0;
  if (settings && settings->ReadSetting(key, &read, 1) == 1) value = read;
  return value;
}

// The object's stored show attribute is 1 (a failed read counts as shown).
bool StoredHidden(ZORIVisProperties* properties) {
  ZORVisPropertiesValues values;
  if (!ZOR_SUCCEEDED(properties->GetPropertiesAtt(values, ZORVPShow, 0, 0, 0))) return false;
  ZORShowAttribut show = ZORShowAttr;
  return ZOR_SUCCEEDED(values.GetShowAttr(show)) && show == ZORNoShowAttr;
}

// True when `uiActive` is `instance` or one of its father products.
bool InProductChain(ZORBaseUnknown* instance, ZORBaseUnknown* uiActive) {
  // The walk tests the instance first, then climbs until there is no father. For a part in a
  // subassembly in a root product, a UI-active subassembly matches at the second step. An instance
  // that is no product gives false at once.
  ZORIProduct_var product(instance);
  while (product) {
    if (ZORIsSameObject(product, uiActive)) return true;
    product = product->GetFatherProduct();
  }
  return false;
}

// The number of graphical items of the measure (0 when it has none).
int ItemCount(ZORISiMeasure* measure) {
  ZORISiMeasureItems_var items(measure);
  return items ? items->GetNbItems() : 0;
}

// The graphical item at 0-based `index`, or null.
ZORBaseUnknown_var Item(ZORISiMeasure* measure, int index) {
  ZORISiMeasureItems_var items(measure);
  ZORBaseUnknown_var item;
  if (!items) return item;
  ZORBaseUnknown* made = items->GetItem(index);
  item = made;
  // The handle has taken its own reference, so the one that came with GetItem is released.
  if (made) made->Release();
  return item;
}

} // namespace

long ZORMeasureVisuUtils::ChangeMeasureColorAccordingToState(ZORISiMeasure_var& measure,
                                                             ZORMeasUpdateState state) {
  if (!measure) return E_FAIL;
  if (state == ZORMeasBroken) {
    ZORVisPropertiesValues values;
    values.SetColor(128, 0, 0, 0);
    // The final 0 skips the storing step, so the broken colour is only announced and does not
    // overwrite the measure's own colour.
    return ApplyVisPropertiesOnMeasure(measure, values, 0);
  }
  const int count = ItemCount(measure);
  if (count <= 0) return E_FAIL;
  for (int i = 0; i < count; ++i) {
    ZORBaseUnknown_var item = Item(measure, i);
    ZORSiMuModifyModelEvent event(item, measure);
    event.Send();
  }
  return S_OK;
}

// Works item by item and tolerates gaps: an item without visual properties is skipped, and one
// without model events may have its colour stored but not announced. S_OK therefore means that the
// loop ran, not that every item changed.
long ApplyVisPropertiesOnMeasure(ZORISiMeasure_var& measure, ZORVisPropertiesValues& values,
                                 unsigned char setAttributes) {
  if (!measure) return E_FAIL;
  const int count = ItemCount(measure);
  if (count < 1) return E_FAIL;
  for (int i = 0; i < count; ++i) {
    ZORBaseUnknown_var item = Item(measure, i);
    ZORIVisProperties_var properties(item);
    if (!properties) continue;
    if (setAttributes != 0)
      for (int geometry : kColouredGeometry)
        properties->SetPropertiesAtt(values, ZORVPColor, geometry, 0, 0);
    ZORIModelEvents_var events(item);
    if (!events) continue;
    for (int geometry : kColouredGeometry)
      NotifyVisChange(events, item->GetImpl(0), geometry, ZORVPColor, values);
  }
  return S_OK;
}

long ZORMeasureVisuUtils::SetPropertiesOnMeasure(ZORISiMeasure_var& measure) {
  ZORIVisProperties_var properties(measure);
  if (!properties) return S_OK;

  ZORSettingRepository* settings = ZORSettingRepository::GetRepository("MeasureSettings");
  const Rgb colour = ReadColour(settings, "ColorParam", {0, 255, 0});
  const int width = ReadInt(settings, "WidthParam", 1);
  const Rgb textColour = ReadColour(settings, "TextColorParam", {0, 0, 0});
  const int lineType = ReadInt(settings, "CheckBoxDisplay", 0);

  // This one object is filled step by step and reused; the property argument of each
  // SetPropertiesAtt call names the attribute meant.
  ZORVisPropertiesValues values;
  values.SetLineType(lineType);
  properties->SetPropertiesAtt(values, ZORVPLineType, 7, 0, 0);
  values.SetColor(textColour.red, textColour.green, textColour.blue, 0);
  properties->SetPropertiesAtt(values, ZORVPColor, 6, 0, 0);
  // This overwrites the text colour, so the text colour has to be stored for geometry type 6
  // before this point.
  values.SetColor(colour.red, colour.green, colour.blue);
  for (int geometry : kColouredGeometry)
    properties->SetPropertiesAtt(values, ZORVPColor, geometry, 0, 0);
  values.SetWidth(width);
  properties->SetPropertiesAtt(values, ZORVPWidth, 3, 0, 0);
  values.SetSymbol(5);
  properties->SetPropertiesAtt(values, ZORVPSymbol, 4, 0, 0);

  // By now the object holds the measure colour, the width and the symbol together, so the same
  // values serve all the notifications below.
  ZORIModelEvents_var events(measure);
  if (events) {
    struct Change {
      int geometry, property;
    };
    const Change changes[] = {{1, ZORVPColor}, {1, 1},           {3, ZORVPWidth},
                              {3, ZORVPColor}, {4, ZORVPSymbol}, {4, ZORVPColor}};
    ZORBaseUnknown* impl = measure->GetImpl(0);
    for (const Change& change : changes)
      NotifyVisChange(events, impl, change.geometry, change.property, values);
  }
  return S_OK;
}

long ZORMeasureVisuUtils::SetShowNoShowMode(ZORBaseUnknown* object, ZORShowAttribut attribute) {
  ZORIVisProperties_var properties(object);
  if (!properties) return E_FAIL;
  ZORVisPropertiesValues values;
  values.SetShowAttr(attribute);
  ZORIModelEvents_var events(object);
  // The visual properties were only tested for presence. An object that has them but no model
  // events gets S_OK with nothing sent.
  if (events) NotifyVisChange(events, object, 0, ZORVPShow, values);
  return S_OK;
}

ZORCSO* ZORMeasureVisuUtils::MEAS_GetCSO() {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

long ZORMeasureVisuUtils::MEAS_GetSightDirection(ZORMathVector& direction) {
  ZORViewer* viewer = ZORViewer::GetCurrentViewer();
  if (!viewer) return E_FAIL;
  ZOR3DViewpoint_var copy;
  {
    // Works on a copy of the viewer's viewpoint. After the Release the handle is its only owner
    // here, and lets it go on return.
    ZOR3DViewpoint* made = new ZOR3DViewpoint(viewer->GetMain3DViewpoint());
    copy = made;
    made->Release();
  }
  float x = 0.0f, y = 0.0f, z = 0.0f;
  copy->GetSightDirection(x, y, z);
  direction = ZORMathVector(x, y, z);
  return S_OK;
}

// Finds the document through the container's implementation, then its root part, and settles one
// attribute for all members before the first notification goes out. Every refusal after that
// decision comes before any member is touched.
long PerformShowNoShowOnUIActivation(ZORBaseUnknown* container) {
  ZORIContainer_var members(container);
  if (!members) return E_FAIL;
  ZORILinkableObject_var linkable(container->GetImpl(0));
  ZORDocument* document = linkable ? linkable->GetDocument() : nullptr;
  ZORBaseUnknown* uiActive = ZORMeasureDocumentUtils::GetUIActivatedObject();
  if (!document || !uiActive) return E_FAIL;
  ZORBaseUnknown_var root;
  // The return code is not consulted; whether root offers ZORIPrtPart decides if the function goes
  // on.
  ZORMeasureDocumentUtils::QEL_GetDocumentRootElement(document, root);
  ZORIPrtPart_var part(root);
  if (!part) return E_FAIL;

  ZORShowAttribut attribute = ZORShowAttr;
  if (!ZORIsSameObject(uiActive, root)) {
    ZORListValZORBaseUnknown_var instances;
    ZORPrdServicesUI::GetAllVisualizableInstances(part->GetProduct(), instances);
    bool found = false;
    // Instances count from 1 and the search stops at the first match. A UI-active product above an
    // instance counts too, so activating a subassembly that contains the part also hides the
    // measures.
    for (int i = 1; i <= instances.Size() && !found; ++i)
      found = InProductChain(instances[i], uiActive);
    if (!found) return E_FAIL;
    attribute = ZORNoShowAttr;
  }

  ZORListValZORBaseUnknown_var* visualised = nullptr;
  members->ListMembers("ZORI3DGeoVisu", visualised);
  if (!visualised) return E_FAIL;
  long result = E_FAIL;
  for (int i = 1; i <= visualised->Size(); ++i) {
    ZORBaseUnknown_var member = (*visualised)[i];
    ZORIVisProperties_var properties(member);
    // The test reads the stored attribute, which SetShowNoShowMode does not write. A measure
    // hidden by an earlier call still counts as shown here, so a later call can show it again,
    // while one the stored attribute hides is passed over.
    if (properties && !StoredHidden(properties))
      result = ZORMeasureVisuUtils::SetShowNoShowMode(member, attribute);
  }
  delete visualised;
  return result;
}

long QEL_RedrawPartTree(ZORDocument* document) {
  ZORIDocRoots_var roots(document);
  if (!roots) return E_FAIL;
  ZORListValZORBaseUnknown_var* rootList = roots->GetRootProducts();
  if (!rootList) return E_FAIL;
  long result = E_FAIL;
  // An empty list gives an empty handle, which fails the product test and still reaches the delete
  // below.
  ZORIProduct_var product(rootList->Size() > 0 ? (*rootList)[1] : ZORBaseUnknown_var());
  if (product) {
    ZORBaseUnknown* partObject = product->GetPart(0);
    ZORIPrtPart_var part(partObject);
    ZORIRedrawEvent_var redraw(partObject);
    // The part handle serves only as a test that the object is a part; the redraw goes through the
    // other interface.
    if (part && redraw) {
      redraw->Redraw();
      result = S_OK;
    }
  }
  delete rootList;
  return result;
}

long VisuConnection(ZORBaseUnknown* child, ZORBaseUnknown* father, int& announce) {
  if (!child || !father) return E_FAIL;
  ZORIModelEvents_var fatherEvents(father);
  ZORIModelEvents_var childEvents(child);
  ZORBaseUnknown* childImpl = child->GetImpl(0);
  ZORBaseUnknown* fatherImpl = father->GetImpl(0);
  if (!fatherEvents || !childEvents || !childImpl) return E_FAIL;
  fatherEvents->ConnectChild(childImpl);
  // A caller can pass the same variable for several children: with 1 at the start, the first child
  // connected is announced and the later ones are only connected. A refused call returns earlier
  // and leaves the variable as it was.
  if (announce == 1) {
    announce = 0;
    ZORCreate* creation = new ZORCreate(childImpl, fatherImpl, 0);
    childEvents->DispatchNotification(creation);
    creation->Release();
  }
  return S_OK;
}
