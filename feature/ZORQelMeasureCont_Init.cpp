/*
 * Wires a measure container into its document when the host calls Init, and follows two outside
 * events while the extension object lives. The constructor subscribes to the layout's UI-active
 * change and to the application's idle; the destructor ends both. Init picks its path from the
 * document's type: it links the visualisation, registers providers, then either removes the
 * measures (analysis) or subscribes them again. The idle command, its subscription count and
 * _IdleReached are globals shared by all instances, so a new construction replaces the command
 * held before.
 */
#include "ZORQelMeasureCont_Init.h"

#include <memory>
#include <string>

#include "ZORMeasureDocumentUtils.h"
#include "ZORMeasureVisuUtils.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureControllerServices.h"
#include "ZORQelNavigateProvider.h"
#include "ZORQelProviders.h"
#include "ZORQelVisuProvider.h"
#include "command/ZORApplication.h"
#include "command/ZORCommand.h"
#include "feature/LifeCycleObject.h"
#include "feature/ZORILinkableObject.h"
#include "feature/ZORISpecObject.h"
#include "feature/ZORIProviders.h"
#include "feature/ZORSpecBindNativeFormat.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORFrmLayout.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmValuator.h"
#include "measure/ZORISiMeasure.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORISiMeasureItems.h"
#include "navig/ZORINavigateObject.h"
#include "navig/ZORINavigateProvider.h"
#include "partdesign/ZORIPrtContainer.h"
#include "product/ZORDocument.h"
#include "product/ZORIContainer.h"
#include "product/ZORIDocRoots.h"
#include "product/ZORIProduct.h"
#include "product/ZORISimContainer.h"
#include "product/ZORPrdRootEventDispatcher.h"
#include "visu/ZORCreate.h"
#include "visu/ZORI3DVisuProvider.h"
#include "visu/ZORIModelEvents.h"
#include "visu/ZORIRedrawEvent.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORQelMeasureCont_Init, ZORBaseUnknown, ZORDataExtension, "contmeasure")
ZOR_QEL_TIE(ZORInit, ZORQelMeasureCont_Init)

int _IdleReached = 0;

namespace {

// The idle command held at present (its first reference), and the idle
// subscriptions made and not yet removed.
ZORCommand* _IdleCommand = nullptr;
int _NbIdleSubscriptions = 0;

constexpr const char* kIdleCommandName = "ZORQelPipoIsThereACstIdleCmd";

// Ends the idle subscription of the held command while one is counted, so
// that the application never calls a command that is let go.
void EndHeldSubscription() {
  // The count, not the pointer alone, tells whether there is something to remove: after an idle
  // was handled the command is still held, but the count has gone from 1 to 0 and a second removal
  // is skipped.
  if (!_IdleCommand || _NbIdleSubscriptions <= 0) return;
  ZORApplication* application = ZORApplication::MainApplication();
  if (!application) return;
  application->RemoveSubscribe(1, _IdleCommand);
  --_NbIdleSubscriptions;
}

// Lets the held idle command go (after its subscription).
void ReleaseHeldCommand() {
  EndHeldSubscription();
  if (_IdleCommand) {
    // The reference goes only after the subscription has ended, and clearing the pointer makes a
    // second call do nothing.
    _IdleCommand->Release();
    _IdleCommand = nullptr;
  }
}

// Connects the child's visualisation under the father's model events; a null
// father is the child's own feature container.
void ConnectModelEvents(ZORBaseUnknown_var child, ZORBaseUnknown_var father) {
  if (!father) {
    ZORISpecObject_var feature(child);
    if (!feature) return;
    father = ZORBaseUnknown_var(feature->GetFeatContainer());
  }
  ZORIModelEvents_var events(father);
  if (!events) return;
  void* base = nullptr;
  // The query adds a reference on the child's base interface, which is given back once
  // ConnectChild has returned.
  if (!child || ZOR_FAILED(child->QueryInterface("ZORBaseUnknown", &base)) || !base) return;
  events->ConnectChild(static_cast<ZORBaseUnknown*>(base));
  static_cast<ZORBaseUnknown*>(base)->Release();
}

// The members of a container that answer ZORI3DGeoVisu (a new list, or null).
std::unique_ptr<ZORListValZORBaseUnknown_var> VisualisedMembers(ZORIContainer_var& container) {
  ZORListValZORBaseUnknown_var* members = nullptr;
  // ListMembers hands its list over through the pointer; the unique_ptr then owns it. Without a
  // container the pointer stays null, so callers test the result before walking it.
  if (!!container) container->ListMembers("ZORI3DGeoVisu", members);
  return std::unique_ptr<ZORListValZORBaseUnknown_var>(members);
}

// The container's measures: its navigation children whose implementation
// type is "MEASURE_INERTIA" or "MEASURE", in member order (a new list).
std::unique_ptr<ZORListValZORBaseUnknown_var> Measures(ZORBaseUnknown* container) {
  // The result is never null, so callers walk it without a test; with no navigation interface or
  // no children its size is 0.
  auto measures = std::make_unique<ZORListValZORBaseUnknown_var>();
  ZORINavigateObject_var navigate(container);
  std::unique_ptr<ZORListValZORBaseUnknown_var> children(!navigate ? nullptr
                                                                    : navigate->GetChildren());
  // These lists are indexed from 1: three children are read at 1, 2 and 3, and Size() itself is a
  // valid index.
  if (children)
    for (int i = 1; i <= children->Size(); ++i) {
      ZORBaseUnknown_var child = (*children)[i];
      ZORBaseUnknown* impl = !child ? nullptr : child->GetImpl(0);
      const std::string type = impl ? impl->IsA() : "";
      if (type == "MEASURE_INERTIA" || type == "MEASURE") measures->Append(child);
    }
  return measures;
}

// The part of a part document (as linkable object), when it is a part.
ZORILinkableObject_var PartRoot(ZORDocument* document) {
  ZORILinkableObject_var root;
  ZORInit_var init(static_cast<ZORBaseUnknown*>(document));
  if (!init) return root;
  ZORBaseUnknown* rootContainer = init->GetRootContainer("ZORIContainer");
  if (!rootContainer) return root;
  ZORIPrtContainer_var prt(rootContainer);
  // The reference returned by GetRootContainer is given back here, once the handle prt has been
  // made from it.
  rootContainer->Release();
  ZORBaseUnknown* part = !prt ? nullptr : prt->GetPart();
  ZORBaseUnknown* impl = part ? part->GetImpl(0) : nullptr;
  // A part of another implementation type leaves root null, and Init then makes no visualisation
  // connection for the document.
  if (impl && std::string(impl->IsA()) == "MechanicalPart") root = ZORILinkableObject_var(part);
  return root;
}

// The first root of an analysis document (as linkable object).
ZORILinkableObject_var AnalysisRoot(ZORDocument* document) {
  ZORILinkableObject_var root;
  ZORIDocRoots_var roots(static_cast<ZORBaseUnknown*>(document));
  if (!roots) return root;
  std::unique_ptr<ZORListValZORBaseUnknown_var> list(roots->GetRootProducts());
  // Index 1 is the first element; an empty or null list leaves root null.
  if (list && list->Size() > 0) root = ZORILinkableObject_var(static_cast<ZORBaseUnknown*>((*list)[1]));
  return root;
}

// The external parameters of a generic measure take it as their valuator.
void ValuateExternalParameters(ZORISiMeasure_var& measure) {
  ZORListValZORBaseUnknown_var parameters;
  if (ZOR_FAILED(ZORQelMeasFeatServices::GetExternalParameters(measure, parameters, nullptr)))
    return;
  // The measure as valuator: its valuator interface when it has one, else
  // the measure itself (the same object for the parameter).
  ZORIParmValuator_var valuator(measure);
  ZORBaseUnknown* by = !valuator ? static_cast<ZORBaseUnknown*>(measure)
                                 : static_cast<ZORBaseUnknown*>(valuator);
  for (int i = 1; i <= parameters.Size(); ++i) {
    ZORIMoxParm_var parameter(parameters[i]);
    if (!!parameter) parameter->SetValuator(by, ZORMox::True);
  }
}

}  // namespace

ZORQelMeasureCont_Init::ZORQelMeasureCont_Init() {
  // A command held before is let go with its subscription.
  ReleaseHeldCommand();
  // Cleared before the new subscription, so that a 1 left from an earlier instance is not taken
  // for an idle that followed this construction.
  _IdleReached = 0;
  _RootEventDispatcher = ZORPrdGetRootEventDispatcher();
  if (_RootEventDispatcher) _RootEventDispatcher->AddRef();
  if (ZORFrmLayout* layout = ZORFrmLayout::GetCurrentLayout()) {
    // The identifier is kept together with the layout that issued it, because the destructor must
    // remove the callback from that same layout, and the current layout may be another one by
    // then.
    _CallbackId = layout->AddCallback(this, ZORFrmEditor::UIACTIVEOBJECT_CHANGED,
                                      &ZORQelMeasureCont_Init::OnUIActiveObjectChanged);
    _CallbackLayout = layout;
    _CallbackLayout->AddRef();
  }
  if (ZORApplication* application = ZORApplication::MainApplication()) {
    // The reference from new belongs to _IdleCommand and is given back in ReleaseHeldCommand.
    _IdleCommand = new ZORCommand(kIdleCommandName, nullptr);
    // Only a successful subscription is counted, so a refused one leaves the count at 0 and no
    // removal is tried for it later.
    if (ZOR_SUCCEEDED(application->Subscribe(1, _IdleCommand, this,
                                             &ZORQelMeasureCont_Init::OnApplicationIdle)))
      ++_NbIdleSubscriptions;
  }
}

// Each publisher is told to drop its callbacks to this object before the reference on that
// publisher is released; the other order could make the removal call on a destroyed object.
ZORQelMeasureCont_Init::~ZORQelMeasureCont_Init() {
  if (_RootEventDispatcher) {
    RemoveSubscriberCallbacks(_RootEventDispatcher);
    _RootEventDispatcher->Release();
    _RootEventDispatcher = nullptr;
  }
  if (_CallbackLayout) {
    _CallbackLayout->RemoveCallback(this, _CallbackId);
    _CallbackLayout->Release();
    _CallbackLayout = nullptr;
  }
  ReleaseHeldCommand();
}

ZORBaseUnknown* ZORQelMeasureCont_Init::GetRootContainer(const char*) { return nullptr; }

// Works once per subscription: the first idle sets the record and removes the subscription, taking
// the count from 1 to 0. Being static, it reaches the command through the global pointer. The
// command itself stays held until the next construction or destruction lets it go.
void ZORQelMeasureCont_Init::OnApplicationIdle(ZORCommand*, void*) {
  if (!_IdleCommand) return;
  _IdleReached = 1;
  ZORApplication* application = ZORApplication::MainApplication();
  if (application && _NbIdleSubscriptions != 0) {
    application->RemoveSubscribe(1, _IdleCommand);
    --_NbIdleSubscriptions;
  }
}

void ZORQelMeasureCont_Init::OnUIActiveObjectChanged(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                     void*, ZORCallback) {
  PerformShowNoShowOnUIActivation(GetImpl(0));
}

// Works in a fixed order: visualisation links, providers, measures, and last the hiding of
// measures. It does nothing when the extended object is not linkable or has no document, and stops
// after the native format binding when the document's type is none of the four tested. An
// interface that is not answered gives a null handle, and the step that needs it is skipped.
void ZORQelMeasureCont_Init::Init(unsigned char) {
  ZORBaseUnknown* extended = GetImpl(0);
  ZORILinkableObject_var linkable(extended);
  if (!linkable) return;
  ZORDocument* document = linkable->GetDocument();
  if (!document) return;

  SpecBindNativeFormat(extended->IsA(), nullptr);

  const std::string kind = document->IsA();
  const bool product = kind == "ZORProduct" || kind == "ZORProcess";
  const bool part = kind == "ZORPart";
  const bool analysis = kind == "ZORAnalysis";
  if (!product && !part && !analysis) return;

  ZORIContainer_var container(extended);
  ZORBaseUnknown_var compound(document->GetCompoundContainer());
  ZORBaseUnknown* documentObject = static_cast<ZORBaseUnknown*>(document);

  if (product) {
    // The test also holds when there is no compound container, since the handle is then null too.
    // The same test decides near the end whether the compound is announced to the root product.
    if (!ZORInit_var(compound)) {
      auto* navigate = new ZORQelNavigateProvider();
      auto* visu = new ZORQelVisuProvider();
      ZORIProviders_var providers(documentObject);
      if (!!providers) {
        providers->RegisterProvider(ZORINavigateProvider::ClassName(), navigate);
        providers->RegisterProvider(ZORI3DVisuProvider::ClassName(), visu);
      }
      // The creation references are given back whether or not the document accepted providers, so
      // nothing leaks when it answers no ZORIProviders.
      navigate->Release();
      visu->Release();
    }
    ZORISimContainer_var sim(compound);
    // The compound is brought up to date before the container and its members are connected under
    // it.
    if (!!sim && sim->NeedsSimulationUpdate() != 0) sim->UpdateSimulation();
    // With a null compound, ConnectModelEvents falls back on the feature container of the object
    // being connected.
    ConnectModelEvents(ZORBaseUnknown_var(extended), compound);
    std::unique_ptr<ZORListValZORBaseUnknown_var> members = VisualisedMembers(container);
    if (members)
      for (int i = 1; i <= members->Size(); ++i) ConnectModelEvents((*members)[i], compound);
  }

  if (part || analysis) {
    // Builds a chain in which the container hangs under the root, each generic measure under the
    // container, and each item under its measure. Without a root none of these links is made.
    ZORILinkableObject_var root = analysis ? AnalysisRoot(document) : PartRoot(document);
    if (!!root) {
      int flag = 1;
      VisuConnection(extended, root, flag);
      std::unique_ptr<ZORListValZORBaseUnknown_var> members = VisualisedMembers(container);
      if (members)
        for (int i = 1; i <= members->Size(); ++i) {
          ZORISiMeasure_var generic((*members)[i]);
          if (!generic) continue;
          // The variable is set to 1 again before each VisuConnection, so that no call starts from
          // a value left by the one before.
          flag = 1;
          VisuConnection(generic, extended, flag);
          ZORISiMeasureItems_var items(generic);
          const int count = !items ? 0 : items->GetNbItems();
          // Items are indexed from 0, unlike the lists: with 3 items k runs 2, 1, 0, and with none
          // the loop is not entered.
          for (int k = count - 1; k >= 0; --k) {
            ZORBaseUnknown* item = items->GetItem(k);  // a new reference
            if (!item) continue;
            flag = 1;
            VisuConnection(item, generic, flag);
            item->Release();
          }
        }
    }
  }

  // Reached for all the accepted document types, even when a part or analysis document gave no
  // root above.
  if (!!container) {
    QEL_ParmProvider(document, container);
    QEL_UpdateProvider(document, container);
    QEL_VisuProvider(document, container);
    QEL_NavigateProvider(document, container);
  }

  // The measures are gathered in a separate list first, so the removal below does not walk the
  // container's own children while they change.
  std::unique_ptr<ZORListValZORBaseUnknown_var> measures = Measures(extended);
  // Analysis documents end in this branch: their measures are neither declared nor subscribed, and
  // the hiding step is not reached.
  if (analysis) {
    for (int i = 1; i <= measures->Size(); ++i) {
      LifeCycleObject_var life((*measures)[i]);
      if (!!life) life->remove(0);
    }
    // Drops the handles on the removed measures before the redraw is asked for.
    measures.reset();
    ZORIRedrawEvent_var redraw(extended);
    if (!!redraw) redraw->Redraw();
    return;
  }
  for (int i = 1; i <= measures->Size(); ++i) {
    ZORBaseUnknown_var child = (*measures)[i];
    if (!child) continue;
    ZORISiMeasure_var generic(child);
    if (!!generic) {
      generic->RebuildSpecObjListAndSubscribe();
      ZORQelMeasureControllerServices::DeclareMeasureToVYXController(child);
      ValuateExternalParameters(generic);
      // A generic measure is finished here, so one that also answers the inertia interface is not
      // declared twice.
      continue;
    }
    ZORISiMeasureInertia_var inertia(child);
    if (!!inertia) {
      ZORQelMeasureControllerServices::DeclareMeasureToVYXController(child);
      inertia->RebuildSpecObjListAndSubscribe();
    }
  }
  measures.reset();

  if (product && !ZORInit_var(compound)) {
    ZORIDocRoots_var roots(documentObject);
    std::unique_ptr<ZORListValZORBaseUnknown_var> list(!roots ? nullptr : roots->GetRootProducts());
    if (list && list->Size() > 0) {
      ZORBaseUnknown_var first = (*list)[1];
      ZORIModelEvents_var events(first);
      ZORIProduct_var rootProduct(first);
      // A root without model events is left alone.
      if (!!events && !!rootProduct) {
        void* compoundBase = nullptr;
        void* productBase = nullptr;
        // Starts as a failure, so that without a compound, or when its query fails, no creation is
        // announced.
        ZORResult connected = E_FAIL;
        if (!!compound && ZOR_SUCCEEDED(compound->QueryInterface("ZORBaseUnknown", &compoundBase)) &&
            compoundBase)
          connected = events->ConnectChild(static_cast<ZORBaseUnknown*>(compoundBase));
        // The outcome is judged by productBase, which starts null, rather than by the returned
        // code.
        rootProduct->QueryInterface("ZORBaseUnknown", &productBase);
        if (ZOR_SUCCEEDED(connected) && productBase) {
          auto* create = new ZORCreate(static_cast<ZORBaseUnknown*>(compoundBase),
                                       static_cast<ZORBaseUnknown*>(productBase), 0);
          // Sent only after the connection succeeded, so the root hears of the compound's creation
          // once the two are linked.
          events->DispatchNotification(create);
          create->Release();
        }
        // Each successful query added a reference; both are given back whether or not a
        // notification was sent.
        if (compoundBase) static_cast<ZORBaseUnknown*>(compoundBase)->Release();
        if (productBase) static_cast<ZORBaseUnknown*>(productBase)->Release();
        ZORIRedrawEvent_var redraw(first);
        if (!!redraw) redraw->Redraw();
      }
    }
  }

  ZORBaseUnknown* active = ZORMeasureDocumentUtils::GetUIActivatedObject();
  if (active) {
    ZORBaseUnknown* activeImpl = active->GetImpl(0);
    std::unique_ptr<ZORListValZORBaseUnknown_var> members = VisualisedMembers(container);
    if (members)
      for (int i = 1; i <= members->Size(); ++i) {
        ZORBaseUnknown_var member = (*members)[i];
        ZORISiMeasure_var generic(member);
        // Implementations are compared because two interface pointers to one object can differ.
        // The measure that is itself active is skipped and keeps its display state.
        if (!generic || generic->GetImpl(0) == activeImpl) continue;
        ZORMeasureVisuUtils::SetShowNoShowMode(member, ZORNoShowAttr);
      }
  }
}
