#include "DemoUpdateRoad.h"

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "InertiaPrinter.h"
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
  case ZORMeasUpToDate:
    return "up to date";
  case ZORMeasNotUpToDate:
    return "not up to date";
  case ZORMeasBroken:
    return "broken";
  default:
    return "no stamps";
  }
}

void PrintMeasure(std::FILE* out, const char* when, ZORISiMeasureInertia_var& m) {
  ZORMeasUpdateState state = ZORMeasUpToDate;
  ZORQelMeasFeatServices::CheckMeasureUpdateState(m, state);
  double mass = 0, x = 0, y = 0, z = 0;
  m->GetMass(mass);
  m->GetCoFG(x, y, z);
  std::fprintf(out, "  %-22s state %s, mass %s kg, centre of gravity %s m\n", when,
               StateName(state), FormatValue(mass).c_str(), FormatTriple(x, y, z).c_str());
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

// The first inertia measure of the document's measure container, or null.
ZORISiMeasureInertia_var FirstMeasure(ZORDocument* doc) {
  ZORIContainer_var container(static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc)));
  ZORListValZORBaseUnknown_var* members = nullptr;
  ZORISiMeasureInertia_var found;
  if (!!container && container->ListMembers("ZORISiMeasureInertia", members) == S_OK && members &&
      members->Size() > 0)
    found = ZORISiMeasureInertia_var((*members)[1]);
  delete members;
  return found;
}

// Saves the part documents the product's instances show, then the product,
// into `folder`, and loads the product file again (with its parts); null
// (message set) when a step fails.
ZORDocument* SaveAndReload(ZORDocument* product, const std::filesystem::path& folder,
                           std::string& message) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::set<ZORDocument*> saved;
  ZORProductObject* root = zhost::RootProduct(product);
  for (ZORModelObject* child : root ? root->Children() : std::vector<ZORModelObject*>())
    if (auto* inst = dynamic_cast<ZORProductObject*>(child); inst && inst->ShapePart()) {
      ZORDocument* part = inst->ShapePart()->GetDocument();
      if (!part || !saved.insert(part).second) continue;
      const std::string file = (folder / (part->Name() + ".zhd")).string();
      if (ZOR_FAILED(zhost::SaveDocument(part, file, &message))) return nullptr;
    }
  const std::string file = (folder / (product->Name() + ".zhd")).string();
  ZORDocument* loaded = nullptr;
  if (ZOR_FAILED(zhost::SaveDocument(product, file, &message)) ||
      ZOR_FAILED(zhost::LoadDocument(file, loaded, &message)))
    return nullptr;
  return loaded;
}

ZORFeatureObject* FirstFeature(ZORBodyObject* body) {
  for (ZORModelObject* child : body->Children())
    if (auto* f = dynamic_cast<ZORFeatureObject*>(child)) return f;
  return nullptr;
}

} // namespace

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

  ZORFeatureObject* pad = FirstFeature(zhost::MainBody(part));
  if (!pad) {
    std::fprintf(stderr, "zorhost demo: the part holds no pad\n");
    return 1;
  }
  // The steel box of PartBody grows from 100 to 200 mm along x.
  ZORPolyGeometry longer;
  zhost::geom::Box({0, 0, 0}, 200, 50, 20, longer);
  zhost::Modify(pad, std::move(longer));
  PrintMeasure(out, "PartBody box 200 mm:", kept);
  UpdateContainer(part);
  PrintMeasure(out, "container updated:", kept);

  std::fprintf(out, "Measure of the instance Pin.1 in the product:\n");
  path = zhost::PathTo(instance, {instance});
  ZORISiMeasureInertia_var onInstance = KeepMeasure(product, path);
  if (path) path->Release();
  if (!onInstance) {
    std::fprintf(stderr, "zorhost demo: the measure of the instance could not be kept\n");
    return 1;
  }
  PrintMeasure(out, "kept:", onInstance);
  // The product saved with its part documents into a folder of its own, and
  // loaded again: the measure and Pin.1 are the reloaded ones from here on.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zorhost_demo_" + std::to_string(::getpid()));
  std::string message;
  ZORDocument* loaded = SaveAndReload(product, folder, message);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (!loaded) {
    std::fprintf(stderr, "zorhost demo: %s\n", message.c_str());
    return 1;
  }
  product = loaded;
  onInstance = FirstMeasure(product);
  ZORProductObject* root = zhost::RootProduct(product);
  instance = root && root->Children().size() > 1
                 ? dynamic_cast<ZORProductObject*>(root->Children()[1])
                 : nullptr;
  if (!onInstance || !instance) {
    std::fprintf(stderr, "zorhost demo: the reloaded product holds no measure of Pin.1\n");
    return 1;
  }
  PrintMeasure(out, "saved and reloaded:", onInstance);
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
