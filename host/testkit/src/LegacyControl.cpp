/*
 * Builds legacy model content: workspaces, child elements, bodies, containers, linkable objects
 * and materials. Elements and workspaces are referred to by integer, the other objects by pointers
 * to newly made objects.
 */
#include <memory>

#include "zhost/Legacy.h"

namespace zhost {

int NewLegacyWorkspace(KELDOModel* model, int typeCode) { return ZORNewLegacyWorkspace(model, typeCode); }
void SetElementWorkspace(int element, int workspace) { ZORSetElementWorkspace(element, workspace); }
KELDOEntity* CurrentWorkspace(KELDOModel* model) { return model ? model->CurrentWorkspace() : nullptr; }

// Adds a new element to the model, links it as the child of the given element and returns its
// number, or 0 without a model. Null contents still make the link, but with nothing bound to it.
int BindCompoundContents(KELDOModel* model, int element, ZORLegacyContainer* contents) {
  if (!model) return 0;
  // Nine numbers of an identity matrix followed by a zero translation, so the child sits where its
  // parent does.
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  int child = model->AddElement(identity);
  ZORBaseUnknown* bound = nullptr;
  // The conversion goes by way of the container interface, which fixes which base pointer gets
  // bound.
  if (contents) bound = &static_cast<ZORIContainer&>(*contents);
  ZORSetChildElement(element, child, bound);
  return child;
}

// Links an element that already exists, binding no contents to it.
void LinkChildElement(int element, int child) { ZORSetChildElement(element, child, nullptr); }

// The geometry is moved into a shared constant object, which the body then refers to.
ZORLegacyBody* NewLegacyBody(KELDOModel* model, ZORPolyGeometry geometry) {
  return new ZORLegacyBody(model, std::make_shared<const ZORPolyGeometry>(std::move(geometry)));
}
ZORLegacyContainer* NewLegacyContainer(KELDOModel* model) { return new ZORLegacyContainer(model); }
ZORLegacyLinkable* NewLegacyLinkable(const std::string& alias, ZORLegacyContainer* container) {
  return new ZORLegacyLinkable(alias, container);
}
ZORLegacyMaterialObject* NewLegacyMaterial(double density, double unitFactor) {
  return new ZORLegacyMaterialObject(density, unitFactor);
}

}  // namespace zhost
