/*
 * Keeps a model's numbered elements, each with a placement and an entity, and serves the free
 * functions that work from bare element numbers. Numbers come from a counter shared by the whole
 * session, and a session map leads from a number to its model, which then searches its own
 * elements. Injected faults are consulted first in the free functions that read addresses, numbers
 * and densities.
 */
#include "legacy/KELDOModel.h"

#include <algorithm>
#include <map>

#include "legacy/ZORLegacyCompound.h"
#include "zhost/Inject.h"
#include "zhost/Session.h"

namespace {
// Numbers are unique across models and start at 1, which leaves 0 to mean no element.
struct LegacyState : zhost::SessionState {
  static constexpr const char* kName = "legacy";
  int lastElement = 0;
  std::map<int, KELDOModel*> owners;  // element -> model (not held)
};
LegacyState& Legacy() { return zhost::Session::Require().State<LegacyState>(); }
}  // namespace

// The model is not counted here, since it already holds its entities and a reference back would
// form a cycle.
KELDOEntity::KELDOEntity(KELDOModel* model, int element)
    : ZORNativeObject("KELDOEntity"), model_(model), element_(element) {}
KELDOEntity::~KELDOEntity() = default;

KELDOModel::KELDOModel() : ZORNativeObject("KELDOModel") {}

KELDOModel::~KELDOModel() {
  // The session may already be gone when a model dies, so its absence is tolerated.
  zhost::Session* session = zhost::Session::Current();
  LegacyState* state = session ? session->Find<LegacyState>() : nullptr;
  for (Element* e : elements_) {
    // Taken out of the map so that a later lookup by number cannot reach the dying model.
    if (state) state->owners.erase(e->number);
    e->entity->Release();
    delete e;
  }
}

int KELDOModel::AddElement(const double placement[12]) {
  // Allocated one by one, so placement pointers already handed out stay valid when the vector
  // grows.
  auto* e = new Element();
  e->number = ++Legacy().lastElement;
  std::copy(placement, placement + 12, e->placement);
  e->entity = new KELDOEntity(this, e->number);
  elements_.push_back(e);
  Legacy().owners[e->number] = this;
  return e->number;
}

double* KELDOModel::Placement(int element) {
  for (Element* e : elements_)
    if (e->number == element) return e->placement;
  return nullptr;
}

KELDOEntity* KELDOModel::EntityFromJele(int element) {
  for (Element* e : elements_)
    if (e->number == element) return e->entity;
  return nullptr;
}

double* adresc(int element, int what) {
  zhost::Fault f = zhost::detail::Injected("legacy.adresc");
  // Only request 2 is answered, with a pointer into the model's own storage: writing through it
  // moves the element.
  if (f.kind != zhost::Fault::Kind::None || what != 2) return nullptr;
  LegacyState& state = Legacy();
  auto it = state.owners.find(element);
  return it == state.owners.end() ? nullptr : it->second->Placement(element);
}

KELDOEntity* GetKELDOEntity(ZORBaseUnknown* object) {
  auto* compound = dynamic_cast<ZORLegacyCompound*>(ZORIdentityOf(object));
  if (!compound || !compound->GetModel()) return nullptr;
  return compound->GetModel()->EntityFromJele(compound->GetElement());
}

int GetJele(KELDOEntity* entity) {
  // A model read from a damaged file may carry any element number.
  zhost::Fault f = zhost::detail::Injected("legacy.jele");
  if (f.kind == zhost::Fault::Kind::Code) return f.code;
  if (f.kind != zhost::Fault::Kind::None) return 0;
  return entity ? entity->Element() : 0;
}

int GetDensity(KELDOModel* model, double& surface, double& volume, int& error) {
  surface = volume = 0.0;
  zhost::Fault f = zhost::detail::Injected("legacy.density");
  if (f.kind == zhost::Fault::Kind::Fail || f.kind == zhost::Fault::Kind::Null) {
    error = 1;
    return E_FAIL;
  }
  if (f.kind == zhost::Fault::Kind::Code) {
    // The error flag stays 0 here although the return value carries the code, so callers must look
    // at both.
    error = 0;
    return f.code;
  }
  if (!model) {
    error = 1;
    return E_FAIL;
  }
  surface = model->surfaceDensity;
  volume = model->volumeDensity;
  error = 0;
  return 0;
}
