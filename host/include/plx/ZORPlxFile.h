#pragma once
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

class ZORDocument;

// Host side: writes the containers of a "plx" document to `path` atomically
// (a temporary file renamed over the target). E_FAIL with a message for a
// document that is not "plx" or a file that cannot be written.
ZOR_HOST_EXPORT ZORResult ZORWritePlxFile(ZORDocument* document, const std::string& path,
                                          std::string* message = nullptr);
// Host side: fills an empty "plx" document from `path`. A missing, short or
// corrupt file (a length beyond the data, trailing bytes, an empty or repeated
// name, nesting deeper than 16) answers E_FAIL with a message and leaves the
// document empty.
ZOR_HOST_EXPORT ZORResult ZORReadPlxFile(const std::string& path, ZORDocument* document,
                                         std::string* message = nullptr);
