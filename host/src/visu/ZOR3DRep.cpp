/*
 * Base of the 3D representations, declaring the ZOR3DRep kind whatever class name a subclass
 * passes.
 */
#include "visu/ZOR3DRep.h"

ZOR3DRep::ZOR3DRep() : ZOR3DRep("ZOR3DRep") {}

ZOR3DRep::ZOR3DRep(const char* className) : ZORRep(className) { DeclareClassKind("ZOR3DRep"); }

ZOR3DRep::~ZOR3DRep() = default;
