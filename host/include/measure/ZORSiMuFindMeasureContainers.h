#pragma once
#include "object/ZORBaseUnknown.h"

class ZORDocument;

// The measure container ("contmeasure") of `document`, queried for
// `ifaceName`, with one reference for the caller in *out. With `create` 1 a
// missing container is made; with 0 only an existing one is found. S_OK, or
// E_FAIL (*out null) for null arguments, another container type, no
// container, or a container that does not answer the interface. Injection
// point measure.findContainers.
ZOR_HOST_EXPORT ZORResult ZORSiMuFindMeasureContainers(ZORDocument* document, const char* ifaceName,
                                                       const char* containerType, int create,
                                                       void** out);
