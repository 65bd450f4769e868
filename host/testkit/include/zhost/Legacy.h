#pragma once
// Legacy-model fixtures beyond NewLegacyModel/NewLegacyCompound
// (zhost/Documents.h): workspaces, child elements and bound containers,
// legacy bodies, containers, linkable objects and material objects. Every
// object made here is owned by the caller (one reference).
#include <string>

#include "legacy/ZORLegacyElements.h"
#include "modeler/ZORPolyGeometry.h"

namespace zhost {

// A new workspace element of `model` with the type code (35: no switch).
ZOR_HOST_EXPORT int NewLegacyWorkspace(KELDOModel* model, int typeCode);
ZOR_HOST_EXPORT void SetElementWorkspace(int element, int workspace);
// The current workspace entity of the model (its root container at start).
ZOR_HOST_EXPORT KELDOEntity* CurrentWorkspace(KELDOModel* model);
// Gives the compound element `element` a new child element bound to
// `contents` (a container whose members are sub-containers); its number.
ZOR_HOST_EXPORT int BindCompoundContents(KELDOModel* model, int element,
                                         ZORLegacyContainer* contents);
// Links `element` to an existing child element (for cyclic graphs).
ZOR_HOST_EXPORT void LinkChildElement(int element, int child);
ZOR_HOST_EXPORT ZORLegacyBody* NewLegacyBody(KELDOModel* model, ZORPolyGeometry geometry);
ZOR_HOST_EXPORT ZORLegacyContainer* NewLegacyContainer(KELDOModel* model);
ZOR_HOST_EXPORT ZORLegacyLinkable* NewLegacyLinkable(const std::string& alias,
                                                     ZORLegacyContainer* container);
ZOR_HOST_EXPORT ZORLegacyMaterialObject* NewLegacyMaterial(double density, double unitFactor);

}  // namespace zhost
