// The stand-in's default model events and redraw of every object.
#include <string>

#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "visu/ZORCreate.h"
#include "visu/ZORIModelEvents.h"
#include "visu/ZORIRedrawEvent.h"
#include "visu/ZORModifyVisProperties.h"
#include "visu/ZORVisObjectData.h"
#include "zhost/Log.h"
#include "zhost/Objects.h"

namespace {

// Turns a notification into the detail text of its log entry. For a property change, a value is
// listed only when its getter succeeds, so with just a width of 3 the text ends in " width=3". A
// notification of another kind than the two handled here is described by its type name alone.
std::string Describe(ZORNotification* n) {
  if (auto* m = dynamic_cast<ZORModifyVisProperties*>(n)) {
    std::string text = "ZORModifyVisProperties object=" + zhost::SessionId(m->GetObject()) +
                       " gtype=" + std::to_string(m->GetGeomType()) +
                       " ptype=" + std::to_string(m->GetPropertyType());
    const ZORVisPropertiesValues& v = m->GetValues();
    // Left without initial values: each is read only after its getter has succeeded.
    unsigned int r, g, b, a;
    int i;
    ZORShowAttribut s;
    if (ZOR_SUCCEEDED(v.GetColor(r, g, b, a)))
      text += " color=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) +
              "," + std::to_string(a);
    if (ZOR_SUCCEEDED(v.GetSymbol(i))) text += " symbol=" + std::to_string(i);
    if (ZOR_SUCCEEDED(v.GetLineType(i))) text += " linetype=" + std::to_string(i);
    if (ZOR_SUCCEEDED(v.GetWidth(i))) text += " width=" + std::to_string(i);
    if (ZOR_SUCCEEDED(v.GetShowAttr(s))) text += " show=" + std::to_string(s);
    return text;
  }
  if (auto* c = dynamic_cast<ZORCreate*>(n))
    return "ZORCreate child=" + zhost::SessionId(c->GetChild()) +
           " father=" + zhost::SessionId(c->GetFather()) + " mode=" + std::to_string(c->GetMode());
  return n->IsA();
}

// Model events of any object.
class ZORExtIModelEvents : public virtual ZORBaseUnknown {
public:
  // Records the request but links nothing. The log entry comes first, so a null child is logged
  // too before it fails.
  ZORResult ConnectChild(ZORBaseUnknown* child) {
    zhost::detail::AppendLog("visu", "ConnectChild", ZORIdentityOf(this), zhost::SessionId(child));
    return child ? S_OK : E_FAIL;
  }
  // Logs the notification, null included, before judging it. Only a show change has a further
  // effect; other notifications are accepted and just return S_OK.
  ZORResult DispatchNotification(ZORNotification* n) {
    zhost::detail::AppendLog("visu", "DispatchNotification", ZORIdentityOf(this),
                             n ? Describe(n) : "null");
    if (!n) return E_FAIL;
    auto* m = dynamic_cast<ZORModifyVisProperties*>(n);
    ZORShowAttribut show = ZORShowAttr;
    // The order of the tests matters: m is null for other notifications, and the show value is
    // read only for the show property. displayedShow becomes 1 for ZORNoShowAttr and 0 for another
    // value.
    if (m && m->GetObject() && m->GetPropertyType() == ZORVPShow &&
        ZOR_SUCCEEDED(m->GetValues().GetShowAttr(show)))
      zorhost::VisData(m->GetObject(), true)->displayedShow = show == ZORNoShowAttr ? 1 : 0;
    return S_OK;
  }
};

// Redraw of any object.
class ZORExtIRedrawEvent : public virtual ZORBaseUnknown {
public:
  // Draws nothing; it counts the request in the object's VisData and logs it. The class has no
  // data members of its own, so the count has to live there.
  ZORResult Redraw() {
    ++zorhost::VisData(this, true)->redraws;
    zhost::detail::AppendLog("visu", "Redraw", ZORIdentityOf(this));
    return S_OK;
  }
};

// Built on first call because the static rows below need the meta class while the module is still
// being initialized.
const ZORMetaClass* ModelEventsMeta() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORExtIModelEvents", ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                             "ZORBaseUnknown", "ZORHost", sizeof(ZORExtIModelEvents));
  return meta;
}

const ZORMetaClass* RedrawMeta() {
  static ZORMetaClass* meta =
      fct_RetrieveMetaObject("ZORExtIRedrawEvent", ZORCodeExtension, ZORBaseUnknown::MetaObject(),
                             "ZORBaseUnknown", "ZORHost", sizeof(ZORExtIRedrawEvent));
  return meta;
}

// Called through the dictionary row to make the implementation and its tie for one extended
// object.
ZORBaseUnknown* CreateModelEvents(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIModelEvents<ZORExtIModelEvents>, ZORExtIModelEvents>(
      extended, ModelEventsMeta(), ZORIModelEvents::ClassName());
}

ZORBaseUnknown* CreateRedrawEvent(ZORBaseUnknown* extended) {
  return ZORMakeTie<TIE_ZORIRedrawEvent<ZORExtIRedrawEvent>, ZORExtIRedrawEvent>(
      extended, RedrawMeta(), ZORIRedrawEvent::ClassName());
}

// These two objects exist for what their constructors do at load time: they add the rows that
// offer both interfaces on ZORBaseUnknown. Nothing else refers to them by name.
const ZORFillDictionary modelEventsRow(ModelEventsMeta(), ZORIModelEvents::MetaObject(),
                                       &CreateModelEvents, nullptr, ZORDefaultRowLevel);
const ZORFillDictionary redrawRow(RedrawMeta(), ZORIRedrawEvent::MetaObject(), &CreateRedrawEvent,
                                  nullptr, ZORDefaultRowLevel);

} // namespace
