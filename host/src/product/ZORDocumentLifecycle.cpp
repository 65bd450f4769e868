// Lifecycle persistency and the compound-container manager of documents: a
// data extension of "ZORDocument" holding the fixture facts, served through
// default rows. A document answers ZORIPrdPLMPersistency and ZORIWUDManager
// only once the test API switched them on (zhost/DocumentServices.h).
#include "object/ZORFillDictionary.h"
#include "object/ZORMetaClass.h"
#include "object/ZORTie.h"
#include "product/ZORDocument.h"
#include "product/ZORIPrdPLMPersistency.h"
#include "product/ZORIWUDManager.h"
#include "zhost/DocumentServices.h"
#include "zhost/Objects.h"

namespace {

// Keeps the facts that the test API sets for one document. Both interfaces share this single
// extension, so each has its own switch, persistency or manager, and the presence of the extension
// alone offers neither.
class ZORDocumentLifecycle : public ZORBaseUnknown {
public:
  static ZORMetaClass* MetaObject() {
    static ZORMetaClass* meta = fct_RetrieveMetaObject("ZORDocumentLifecycle", ZORDataExtension,
                                                       ZORBaseUnknown::MetaObject(), "ZORDocument",
                                                       "ZORHost", sizeof(ZORDocumentLifecycle));
    return meta;
  }
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }

  static ZORDocumentLifecycle* Of(ZORBaseUnknown* document, bool make) {
    // With make false the maker stays null, so merely asking a document for an interface does not
    // give it an extension. The lambda captures nothing and can therefore serve as a plain
    // function pointer.
    ZORBaseUnknown* (*maker)() = nullptr;
    if (make) maker = []() -> ZORBaseUnknown* { return new ZORDocumentLifecycle(); };
    return dynamic_cast<ZORDocumentLifecycle*>(
        ZORExtensionImplementation(document, MetaObject(), maker));
  }

  int GetReviewMode() { return review.mode; }
  ZORResult GetReviewState(int& state) {
    // The state is written even when stateCode is a failure, so a caller has to look at the result
    // first.
    state = review.state;
    return review.stateCode;
  }
  ZORResult GetContainer(ZORBaseUnknown*& container) {
    container = nullptr;
    // GetImpl(0) leads from the extension to the object it extends, whose identity is then cast to
    // the document.
    auto* document = dynamic_cast<ZORDocument*>(ZORIdentityOf(GetImpl(0)));
    if (!document || ZOR_FAILED(managerCode)) return E_FAIL;
    container = document->GetCompoundContainer();
    // A successful managerCode is passed on unchanged, so a success value other than S_OK reaches
    // the caller. A failing code, or a document without a compound container, gives E_FAIL and a
    // null container.
    return container ? managerCode : E_FAIL;
  }

  bool persistency = false;
  zhost::LifecycleReview review;
  bool manager = false;
  ZORResult managerCode = S_OK;

protected:
  // The protected destructor keeps outside code from placing an instance on the stack or deleting
  // it directly.
  ~ZORDocumentLifecycle() override = default;
};

template <class T> class TIE_ZORIPrdPLMPersistency : public ZORTie<ZORIPrdPLMPersistency, T> {
public:
  using ZORTie<ZORIPrdPLMPersistency, T>::ZORTie;
  int GetReviewMode() override { return this->Impl()->GetReviewMode(); }
  ZORResult GetReviewState(int& state) override { return this->Impl()->GetReviewState(state); }
};

template <class T> class TIE_ZORIWUDManager : public ZORTie<ZORIWUDManager, T> {
public:
  using ZORTie<ZORIWUDManager, T>::ZORTie;
  ZORResult GetContainer(ZORBaseUnknown*& container) override {
    return this->Impl()->GetContainer(container);
  }
};

ZORBaseUnknown* CreatePersistencyTie(ZORBaseUnknown* extended) {
  ZORDocumentLifecycle* facts = ZORDocumentLifecycle::Of(extended, false);
  // Returning no tie is how the interface stays unavailable. The flag needs its own test because
  // OfferCompoundManager may have created the extension without any review facts.
  if (!facts || !facts->persistency) return nullptr;
  return ZORMakeTie<TIE_ZORIPrdPLMPersistency<ZORDocumentLifecycle>, ZORDocumentLifecycle>(
      extended, ZORDocumentLifecycle::MetaObject(), ZORIPrdPLMPersistency::ClassName());
}

ZORBaseUnknown* CreateManagerTie(ZORBaseUnknown* extended) {
  ZORDocumentLifecycle* facts = ZORDocumentLifecycle::Of(extended, false);
  // In the same way, a document given only a review has the extension but does not offer the
  // manager.
  if (!facts || !facts->manager) return nullptr;
  return ZORMakeTie<TIE_ZORIWUDManager<ZORDocumentLifecycle>, ZORDocumentLifecycle>(
      extended, ZORDocumentLifecycle::MetaObject(), ZORIWUDManager::ClassName());
}

// The metaobject is a static inside its function, so it exists by the time either row is
// constructed during static initialisation.
ZORFillDictionary persistencyRow(ZORDocumentLifecycle::MetaObject(),
                                 ZORIPrdPLMPersistency::MetaObject(), CreatePersistencyTie, nullptr,
                                 ZORDefaultRowLevel);
ZORFillDictionary managerRow(ZORDocumentLifecycle::MetaObject(), ZORIWUDManager::MetaObject(),
                             CreateManagerTie, nullptr, ZORDefaultRowLevel);

} // namespace

namespace zhost {

void SetLifecycleReview(ZORDocument* document, const LifecycleReview& review) {
  // The first call creates the extension; later ones find it again and replace the review, leaving
  // the manager settings as they are.
  ZORDocumentLifecycle* facts = ZORDocumentLifecycle::Of(document, true);
  if (!facts) return;
  facts->persistency = true;
  // The kind added next is tested for first, so repeated calls add it once; documents without a
  // compound container skip that step.
  facts->review = review;
  // The compound container of a document under lifecycle persistency is a
  // lifecycle compound.
  if (ZORBaseUnknown* compound = document->GetCompoundContainer())
    if (!compound->IsAKindOf("ZORWUDCompound")) AddKind(compound, "ZORWUDCompound");
}

void OfferCompoundManager(ZORDocument* document, ZORResult containerCode) {
  ZORDocumentLifecycle* facts = ZORDocumentLifecycle::Of(document, true);
  if (!facts) return;
  facts->manager = true;
  // This code governs GetContainer, not the offer itself: with a failing code the document still
  // answers ZORIWUDManager, but its GetContainer fails.
  facts->managerCode = containerCode;
}

} // namespace zhost
