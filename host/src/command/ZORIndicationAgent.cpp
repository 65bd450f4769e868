/*
 * Adds a 2D point to the dialog agent and returns it to the default point whenever the acquisition
 * starts over.
 */
#include "command/ZORIndicationAgent.h"

ZORIndicationAgent::ZORIndicationAgent(const char* name) : ZORDialogAgent(name) {
  DeclareClassKind("ZORIndicationAgent");
}

ZORIndicationAgent::~ZORIndicationAgent() = default;

void ZORIndicationAgent::InitializeAcquisition() {
  ZORDialogAgent::InitializeAcquisition();
  value_ = ZORMathPoint2D();
}
