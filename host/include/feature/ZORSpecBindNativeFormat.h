#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// Binds the native storage format of a container type. The stand-in keeps no
// formats: it logs the call ("feature", "SpecBindNativeFormat"; detail the
// type name) and answers S_OK, or E_FAIL for a null type name.
ZOR_HOST_EXPORT ZORResult SpecBindNativeFormat(const char* typeName, const char* format = nullptr);
