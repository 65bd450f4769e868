/*
 * Passes the derived class's name to the native base and adds its own kind.
 */
#include "visu/ZORGraphicPrimitive.h"

ZORGraphicPrimitive::ZORGraphicPrimitive(const char* className) : ZORNativeObject(className) {
  DeclareClassKind("ZORGraphicPrimitive");
}

ZORGraphicPrimitive::~ZORGraphicPrimitive() = default;
