#pragma once
#include "object/ZORHostExport.h"

// The session's WYSIWYG mode: 0 (the default) or the value a test set
// (zhost::SetWysiwygMode).
ZOR_HOST_EXPORT int ZORGetWysiwygMode();
