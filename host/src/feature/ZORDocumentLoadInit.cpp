/*
 * Runs Init(1) on the containers of a loaded document one after another, with a separate try block
 * for each, so a ZORError from one does not keep the next from its turn.
 */
#include "feature/ZORDocumentLoadInit.h"

#include <string>

#include "measure/ZORMeasureObjects.h"
#include "object/ZORError.h"
#include "product/ZORDocument.h"
#include "product/ZORInit.h"
#include "product/ZORModelObjects.h"
#include "zhost/Errors.h"
#include "zhost/Log.h"

namespace zorhost {

void InitLoadedContainers(ZORDocument* document) {
  if (!document) return;
  // All three pointers are read before the first Init runs, so a container that an Init creates is
  // not visited.
  ZORBaseUnknown* containers[] = {document->RootContainer(), document->CompoundContainer(),
                                  document->MeasureContainer()};
  for (ZORBaseUnknown* container : containers) {
    if (!container) continue;
    ZORInit_var init(container);
    if (!init) continue;
    try {
      init->Init(1);
    } catch (ZORError& error) {
      error.Flush();
      zhost::detail::CountError(zhost::detail::ErrorEvent::Escaped);
      zhost::detail::AppendLog("feature", "escaped", container, std::string("Init: ") + error.What());
    }
  }
}

}  // namespace zorhost
