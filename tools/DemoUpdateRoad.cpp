#include "DemoUpdateRoad.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "ZORQelMeasFeatServices.h"
#include "feature/ZORISpecObject.h"
#include "math/ZORMathTransformation.h"
#include "measure/ZORISiMeasureInertia.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "path/ZORPathElement.h"
#include "product/ZORIContainer.h"
#include "product/ZORModelObjects.h"
#include "system/ZORSettingRepository.h"
#include "zhost/Documents.h"
#include "zhost/Features.h"
#include "zhost/Moves.h"
#include "zhost/Settings.h"

namespace {

const char* StateName(ZORMeasUpdateState s) {
  switch (s) {
    case ZORMeasUpToDate: return "up to date";
    case ZORMeasNotUpToDate: return "not up to date";
    case ZORMeasBroken: return "broken";
    default: return "no stamps";
  }
}

void PrintMeasure(std::FILE* out, const char* when, ZORISiMeasureInertia_var& m) {
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state);
  double mass = 0, x = 0, y = 0, z = 0;
  m->GetMass(mass);
  m->GetCoFG(x, y, z);
  std::fprintf(out, "  %-22s state %s, mass %.9f kg, centre of gravity %.9f %.9f %.9f m\n", when,
               StateName(state), mass, x, y, z);
}

// The host's update of the document's measure container; a part document is
// updated for its part.
ZORResult UpdateContainer(ZORDocument* doc) {
  ZORIContainer_var c(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc)));
  return ZORQelMeasFeatServices::UpdateMeasures(c, zhost::PartOf(doc));
}

// A new inertia measure of the document on `path`, measured once.
ZORISiMeasureInertia_var KeepMeasure(ZORDocument* doc, ZORPathElement* path) {
  ZORISiMeasureInertia_var m(zhost::NewMeasure(doc, "MEASURE_INERTIA"));
  // Every body of a part, as the interactive command measures it.
  if (!m || ZOR_FAILED(m->SetGranularity(1)) || ZOR_FAILED(m->SetSelection(&path, 1)))
    return nullptr;
  ZORISpecObject_var feature(m);
  ZORQelMeasFeatServices::SetMeasureNotUptodate(feature);
  if (ZOR_FAILED(UpdateContainer(doc))) return nullptr;
  return m;
}

ZORFeatureObject* FirstFeature(ZORBodyObject* body) {
  for (ZORModelObject* child : body->Children())
    if (auto* f = dynamic_cast<ZORFeatureObject*>(child)) return f;
  return nullptr;
}

}  // namespace

int RunDemoUpdateRoad(std::FILE* out, ZORDocument* part, ZORDocument* product,
                      ZORProductObject* instance) {
  int on = 1;
  ZORSettingRepository* settings = zhost::Settings().Create("MeasureSettings");
  settings->WriteSetting("CheckUpdatePart", &on, 1, 0);
  settings->WriteSetting("CheckUpdateProd", &on, 1, 0);
  settings->WriteSetting("CheckUpdateInertiaPart", &on, 1, 0);
  settings->WriteSetting("CheckUpdateInertiaProd", &on, 1, 0);

  std::fprintf(out, "\nUpdate road\n");
  std::fprintf(out, "Measure of the part Bracket, kept in its document:\n");
  ZORPathElement* path = zhost::PathTo(zhost::PartOf(part));
  ZORISiMeasureInertia_var kept = KeepMeasure(part, path);
  if (path) path->Release();
  if (!kept) {
    std::fprintf(stderr, "zorhost demo: the measure of the part could not be kept\n");
    return 1;
  }
  PrintMeasure(out, "kept:", kept);

  const std::string file = (std::filesystem::temp_directory_path() /
                            ("zorhost_demo_" + std::to_string(::getpid()) + ".zhd"))
                               .string();
  std::string message;
  ZORDocument* loaded = nullptr;
  if (ZOR_FAILED(zhost::SaveDocument(part, file, &message)) ||
      ZOR_FAILED(zhost::LoadDocument(file, loaded, &message))) {
    std::fprintf(stderr, "zorhost demo: %s\n", message.c_str());
    std::filesystem::remove(file);
    return 1;
  }
  std::filesystem::remove(file);
  ZORMeasureContainerObject* container = zhost::MeasureContainer(loaded);
  ZORListValZORBaseUnknown_var* members = nullptr;
  ZORIContainer_var members_of(static_cast<ZORBaseUnknown*>(container));
  ZORISiMeasureInertia_var reloaded;
  if (!!members_of && members_of->ListMembers("ZORISiMeasureInertia", members) == S_OK && members &&
      members->Size() > 0)
    reloaded = ZORISiMeasureInertia_var((*members)[1]);
  delete members;
  ZORFeatureObject* pad = FirstFeature(zhost::MainBody(loaded));
  if (!reloaded || !pad) {
    std::fprintf(stderr, "zorhost demo: the reloaded document holds no measure\n");
    return 1;
  }
  PrintMeasure(out, "saved and reloaded:", reloaded);
  // The steel box of PartBody grows from 100 to 200 mm along x.
  ZORPolyGeometry longer;
  zhost::geom::Box({0, 0, 0}, 200, 50, 20, longer);
  zhost::Modify(pad, std::move(longer));
  PrintMeasure(out, "PartBody box 200 mm:", reloaded);
  UpdateContainer(loaded);
  PrintMeasure(out, "container updated:", reloaded);

  std::fprintf(out, "Measure of the instance Pin.1 in the product:\n");
  path = zhost::PathTo(instance, {instance});
  ZORISiMeasureInertia_var onInstance = KeepMeasure(product, path);
  if (path) path->Release();
  if (!onInstance) {
    std::fprintf(stderr, "zorhost demo: the measure of the instance could not be kept\n");
    return 1;
  }
  PrintMeasure(out, "kept:", onInstance);
  const double moved[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 300, 0};
  // With the product key off a move only marks the measures that watch the
  // product; the container update measures them again.
  int off = 0;
  settings->WriteSetting("CheckUpdateProd", &off, 1, 0);
  zhost::MoveProduct(instance, ZORMathTransformation(moved));
  PrintMeasure(out, "Pin.1 moved by 100 mm:", onInstance);
  settings->WriteSetting("CheckUpdateProd", &on, 1, 0);
  UpdateContainer(product);
  PrintMeasure(out, "container updated:", onInstance);
  return 0;
}
