// The aliases along a path, the way path assertions compare them.
#pragma once

#include <string>
#include <vector>

#include "path/ZORPathElement.h"
#include "product/ZORDocument.h"

namespace testsupport {

// The aliases of a path from the top down ("?" for an element that is not a
// model object).
inline std::vector<std::string> Aliases(ZORPathElement* path) {
  std::vector<std::string> out;
  path->InitToTopElement();
  while (ZORBaseUnknown* e = path->NextChildElement()) {
    auto* m = dynamic_cast<ZORModelObject*>(e);
    out.push_back(m ? m->AliasText() : std::string("?"));
  }
  return out;
}

} // namespace testsupport
