/*
 * Answers what an inertia measure is called, opens the command that edits it, and collects the
 * parameters to show for it. The methods keep no state: they ask the implementation for the
 * interface they need on every call. Which parameters are collected depends on flags that the
 * measure itself supplies.
 */
#include "ZORMeasureInertia_SiInfos_Impl.h"

#include <initializer_list>

#include "MeasureCommandArgument.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMessages.h"
#include "command/ZORCommandHeader.h"
#include "feature/ZORISpecObject.h"
#include "knowledge/ZORIParmPublisher.h"
#include "measure/ZORISiMeasureInertia.h"

ZOR_QEL_IMPLEMENT_CLASS(ZORMeasureInertia_SiInfos_Impl, ZORBaseUnknown, ZORCodeExtension, "MEASURE_INERTIA")
ZOR_QEL_TIE(ZORISiInfos, ZORMeasureInertia_SiInfos_Impl)

namespace {
// Must stay above the highest index below: 13 entries make 12 the last valid one.
constexpr int kCustomizationSize = 13;
enum Custom { kArea = 2, kVolume = 3, kDensity = 4, kMass = 5, kCoFG = 6, kMatrix = 7,
              kMoments = 8, kAxes = 9, kBox = 10, kMatrixO = 11, kMatrixAS = 12 };
}  // namespace

ZORUnicodeString ZORMeasureInertia_SiInfos_Impl::GetInfoName() {
  ZORISpecObject_var feature(GetImpl(0));
  return !feature ? ZORUnicodeString() : feature->GetName();
}

// Returns the started command, or null when the measure or the command header cannot be had.
ZORBaseUnknown* ZORMeasureInertia_SiInfos_Impl::EditMeasure(void*) {
  ZORISiMeasureInertia_var measure(GetImpl(0));
  if (!measure) return nullptr;
  MeasureCommandArgument argument(static_cast<ZORISiMeasureInertia*>(measure));
  ZORCommandHeader* header = QEL_GetHeader("ZORSiLaMeasureInertiaCmd", "ZORQelInertia", 0);
  if (!header) return nullptr;
  if (!header->IsAvailable()) header->SetLockUnavailable(0);
  header->SetArgument(&argument);
  ZORBaseUnknown* command = header->StartCommand();
  // The argument is a local object, so the header must let go of it before this method returns.
  header->SetArgument(nullptr);
  return command;
}

// The flags start at zero, so without a measure interface no parameter is selected. The list
// starts null and is passed by address to the search; with no flag set, null is returned.
ZORListValZORBaseUnknown_var* ZORMeasureInertia_SiInfos_Impl::GetInfoParameters() {
  int custom[kCustomizationSize] = {};
  ZORISiMeasureInertia_var measure(GetImpl(0));
  if (!!measure) measure->GetCustomization(custom);
  ZORIParmPublisher_var publisher(GetImpl(0));
  if (!publisher) return nullptr;

  ZORListValZORBaseUnknown_var* list = nullptr;
  auto add = [&](std::initializer_list<const char*> names) {
    for (const char* name : names)
      ZORQelMeasFeatServices::SearchAndAddMOXAttribut(publisher, ZORUnicodeString(name), &list);
  };
  if (custom[kArea]) add({"Area"});
  if (custom[kVolume]) add({"Volume"});
  if (custom[kDensity]) add({"Density", "Surfacic_Mass"});
  if (custom[kMass]) add({"Mass"});
  if (custom[kCoFG]) add({"Gx", "Gy", "Gz"});
  if (custom[kMatrix]) add({"IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"});
  if (custom[kMoments]) add({"M1", "M2", "M3"});
  if (custom[kAxes]) {
    add({"A1x", "A1y", "A1z", "A2x", "A2y", "A2z", "A3x", "A3y", "A3z"});
    // The box flag counts only together with the axes flag; alone it adds nothing.
    if (custom[kBox]) add({"BBOx", "BBOy", "BBOz", "BBLx", "BBLy", "BBLz"});
  }
  if (custom[kMatrixO]) add({"IoxO", "IoyO", "IozO", "IxyO", "IxzO", "IyzO"});
  if (custom[kMatrixAS]) add({"IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"});
  return list;
}
