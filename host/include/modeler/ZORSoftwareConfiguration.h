#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORObjectCount.h"

// Software configuration of a modeler operation. Made with new and released.
class ZOR_HOST_EXPORT ZORSoftwareConfiguration {
 public:
  ZORSoftwareConfiguration() = default;
  // Destroys the configuration.
  void Release() { delete this; }

 private:
  ~ZORSoftwareConfiguration() = default;
  ZORCountedObject counted_{"ZORSoftwareConfiguration"};
};
