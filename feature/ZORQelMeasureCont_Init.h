#pragma once
#include "ZORQelInertiaExport.h"
#include "ZORQelRegistration.h"
#include "object/ZOREventSubscriber.h"
#include "product/ZORInit.h"

class ZORCommand;

class ZORFrmLayout;

// 1 once the application has been idle since the last container
// initialisation object was made, else 0 (every construction clears it).
// The mock-up listener of measures reads it before an automatic update.
ZOR_QEL_EXPORT extern int _IdleReached;

// Extension of "contmeasure" serving ZORInit: when the host initialises a
// measure container (after its document was loaded), wires the container and
// its measures into the document's visualisation, registers the container's
// providers on the document (and, in product and process documents, the
// document's own navigation and visualisation providers), declares every
// measure to the mock-up controller again and subscribes it again to the
// features it measures, makes each generic measure the valuator of its
// external parameters, removes the measures of an analysis document and hides
// the generic measures while an object is UI-active. While the host keeps it,
// it follows the editor's UI-active object and records the next idle of the
// application.
class ZOR_QEL_EXPORT ZORQelMeasureCont_Init : public ZOREventSubscriber {
  ZOR_QEL_DECLARE_CLASS(ZORQelMeasureCont_Init)
 public:
  ZORQelMeasureCont_Init();
  // The initialisation; the flag is not read.
  void Init(unsigned char flag);
  // No root container of its own: null.
  ZORBaseUnknown* GetRootContainer(const char* ifaceName);

  // The UI-active object changed: the container's measures are shown or
  // hidden as the part being edited asks.
  void OnUIActiveObjectChanged(const char* event, ZORBaseUnknown* publisher,
                               ZORBaseUnknown* notification, void* data, ZORCallback callback);
  // The application became idle: records it and ends the idle subscription.
  static void OnApplicationIdle(ZORCommand* command, void* data);

 protected:
  ~ZORQelMeasureCont_Init() override;

 private:
  ZORBaseUnknown* _RootEventDispatcher = nullptr;  // one reference
  ZORCallback _CallbackId = 0;
  ZORFrmLayout* _CallbackLayout = nullptr;  // the layout of the callback, one reference
};
