// The inertia measure's published knowledge parameters: made once when the
// measure is created, valuated after every write-back.
#include <string>

#include "ZORMeasureInertia_Impl.h"
#include "knowledge/ZORIMoxParm.h"
#include "knowledge/ZORIParmValuator.h"
#include "knowledge/ZORParmDictionary.h"

namespace {

// The item type decides which parameters are made: a volume has Volume and Density, a surface has
// Surfacic_Mass, and a planar item has no Mass and a reduced set of moments.
constexpr int kItemSurface = 2;
constexpr int kItemVolume = 3;
constexpr int kItemNone = 5;
constexpr int kItemPlanar = 8;

// These names are the only link between a parameter made by CreateParameters and its later
// valuation, so a changed name no longer finds parameters already published. The order within a
// row follows the value array: inertiaMatG[3] goes to IxyG.
const char* const kCentre[3] = {"Gx", "Gy", "Gz"};
const char* const kMatG[6] = {"IoxG", "IoyG", "IozG", "IxyG", "IxzG", "IyzG"};
const char* const kMoments[3] = {"M1", "M2", "M3"};
const char* const kAxes[9] = {"A1x", "A1y", "A1z", "A2x", "A2y", "A2z", "A3x", "A3y", "A3z"};
const char* const kBoxO[3] = {"BBOx", "BBOy", "BBOz"};
const char* const kBoxL[3] = {"BBLx", "BBLy", "BBLz"};
const char* const kMatO[6] = {"IoxO", "IoyO", "IozO", "IxyO", "IxzO", "IyzO"};
const char* const kMatA[6] = {"IoxA", "IoyA", "IozA", "IxyA", "IxzA", "IyzA"};

// A parameter answers to `name` when its own name is `name` or holds a
// backslash directly followed by `name` (an imported or qualified name).
bool Answers(ZORIMoxParm* parm, const std::string& name) {
  const std::string own = parm->GetName().ConvertToChar();
  return own == name || own.find("\\" + name) != std::string::npos;
}

// The first direct parameter of the publisher answering to `name`.
ZORIMoxParm_var FindPublished(ZORIParmPublisher* publisher, const std::string& name) {
  // The list is owned here once GetDirectChildren hands it over, and the single exit below deletes
  // it whether or not a match was found.
  ZORListValZORBaseUnknown_var* list = nullptr;
  ZORIMoxParm_var found;
  if (publisher->GetDirectChildren("ZORIMoxParm", list) == S_OK && list) {
    for (int i = 1; i <= list->Size() && !found; ++i) {
      ZORIMoxParm_var parm((*list)[i]);
      if (!!parm && Answers(parm, name)) found = parm;
    }
  }
  delete list;
  return found;
}

// The stored value of `value` given for `magnitude`: as given for "SCALAR",
// else converted by the magnitude's storage unit into SI (millimetres of
// LENGTH become metres; the SI units of the other magnitudes are identities).
// False for an unknown magnitude.
bool StoredValue(const std::string& magnitude, double value, const ZORMoxMagnitude*& found,
                 double& stored) {
  // A null found together with a true result means a plain scalar; CreatePublishedParameter relies
  // on this to choose between a real and a dimension.
  found = nullptr;
  if (magnitude == "SCALAR") {
    stored = value;
    return true;
  }
  found = ZORParmDictionary::FindMagnitude(magnitude.c_str());
  if (!found) return false;
  const ZORMoxUnit* unit = found->GetStorageUnit();
  // A LENGTH of 250 is stored as 0.25. A magnitude without a storage unit gives 0.0 and still
  // counts as known.
  stored = unit ? unit->ToSI(value) : 0.0;
  return true;
}

}  // namespace

// Converts the value, makes the parameter, sets its markings and valuator, and appends it to the
// publisher last, so that a parameter is published only once it is fully set up. An unknown
// magnitude fails before anything is made.
ZORResult ZORMeasureInertia_Impl::CreatePublishedParameter(ZORIMoxParmFactory_var factory,
                                                           ZORIParmPublisher_var publisher,
                                                           ZORUnicodeString magnitude,
                                                           ZORUnicodeString name, double value) {
  if (!factory || !publisher) return E_FAIL;
  const std::string mag = magnitude.ConvertToChar();
  const ZORMoxMagnitude* found = nullptr;
  double stored = 0.0;
  if (!StoredValue(mag, value, found, stored)) return E_FAIL;
  ZORIMoxParm_var parm = found ? factory->CreateDimension(found, name, stored)
                               : factory->CreateReal(name, stored);
  if (!parm) return E_FAIL;
  parm->SetBooleanMarking(0, ZORMox::True);
  parm->SetIntMarking(0, 1);
  // The measure itself is the valuator of each parameter it publishes.
  ZORIParmValuator_var valuator(GetImpl(0));
  parm->SetValuator(valuator, ZORMox::True);
  if (publisher->Append(parm) != S_OK) return E_FAIL;
  return S_OK;
}

// Looks the parameter up by name and writes the value in the same stored unit as at creation. It
// fails when no parameter answers to the name, and UpdateParameters uses that failure as its test
// for a missing parameter.
ZORResult ZORMeasureInertia_Impl::ValuatePublishedParameter(ZORIParmPublisher_var publisher,
                                                            ZORUnicodeString magnitude,
                                                            ZORUnicodeString name, double value) {
  if (!publisher) return E_FAIL;
  ZORIMoxParm_var parm = FindPublished(publisher, name.ConvertToChar());
  if (!parm) return E_FAIL;
  const ZORMoxMagnitude* found = nullptr;
  double stored = 0.0;
  if (!StoredValue(magnitude.ConvertToChar(), value, found, stored)) return E_FAIL;
  parm->Valuate(stored);
  return S_OK;
}

// Fails when the name is not published, which tells UpdateParameters whether there was anything to
// replace.
ZORResult ZORMeasureInertia_Impl::RemovePublishedParameter(ZORIParmPublisher_var publisher,
                                                           ZORUnicodeString name) {
  if (!publisher) return E_FAIL;
  ZORIMoxParm_var parm = FindPublished(publisher, name.ConvertToChar());
  if (!parm) return E_FAIL;
  return publisher->RemoveChild(parm) == S_OK ? S_OK : E_FAIL;
}

ZORResult ZORMeasureInertia_Impl::CreateParameters(
    int /*nbEquiv*/, int itemType, double area, double volume, double density, double mass,
    const double* cofg, const double* inertiaMatG, const double* moments, const double* axes,
    const double* bboxOrigin, const double* bboxLengths, const double* inertiaMatO,
    const double* inertiaMatAS, const int* /*customization*/) {
  ZORISpecObject_var self(GetImpl(0));
  if (!self) return E_FAIL;
  ZORBaseUnknown* container = self->GetFeatContainer();
  if (!container) return E_FAIL;
  ZORIMoxParmFactory_var factory(container);
  ZORIParmPublisher_var publisher(GetImpl(0));
  // A container without a parameter factory, or a measure that cannot publish, is no error:
  // nothing is made and the caller gets S_OK.
  if (!factory || !publisher) return S_OK;

  // The result of each creation is dropped, so one parameter that fails does not stop the others,
  // and S_OK from this method does not prove that all of them exist.
  auto make = [&](const char* magnitude, const char* name, double v) {
    CreatePublishedParameter(factory, publisher, magnitude, name, v);
  };
  // A null array makes no parameter of its row rather than reading nothing.
  auto makeRow = [&](const char* magnitude, const char* const* names, const double* values,
                     int n) {
    if (!values) return;
    for (int i = 0; i < n; ++i) make(magnitude, names[i], values[i]);
  };

  make("AREA", "Area", area);
  if (itemType == kItemVolume) {
    make("VOLUME", "Volume", volume);
    make("DENSITY", "Density", density);
  } else if (itemType == kItemSurface) {
    // The same density argument serves both cases: per volume under Density, per area under
    // Surfacic_Mass.
    make("SURFACICMASS", "Surfacic_Mass", density);
  }
  if (itemType != kItemPlanar) make("MASS", "Mass", mass);
  makeRow("LENGTH", kCentre, cofg, 3);
  if (itemType == kItemPlanar) {
    // A planar section has the second moments of its area: three of the
    // matrix (xx, yy, xy) and two principal moments.
    if (inertiaMatG) {
      // Indices 0, 1 and 3 pick IoxG, IoyG and IxyG out of the six names; the entries with a z
      // have no parameter on a planar item.
      make("INERTIA", kMatG[0], inertiaMatG[0]);
      make("INERTIA", kMatG[1], inertiaMatG[1]);
      make("INERTIA", kMatG[3], inertiaMatG[3]);
    }
    makeRow("INERTIA", kMoments, moments, 2);
  } else {
    // Solids and surfaces use the magnitude INERTIAMOMENT, while the planar branch above uses
    // INERTIA, because a second moment of area has another dimension than a mass moment.
    makeRow("INERTIAMOMENT", kMatG, inertiaMatG, 6);
    makeRow("INERTIAMOMENT", kMoments, moments, 3);
  }
  makeRow("SCALAR", kAxes, axes, 9);
  makeRow("LENGTH", kBoxO, bboxOrigin, 3);
  makeRow("LENGTH", kBoxL, bboxLengths, 3);
  if (itemType != kItemPlanar) {
    makeRow("INERTIAMOMENT", kMatO, inertiaMatO, 6);
    makeRow("INERTIAMOMENT", kMatA, inertiaMatAS, 6);
  }
  return S_OK;
}

// Brings the published parameters in line with the latest results. A full update valuates
// everything and also adapts the set of parameters when the item has changed between surface and
// volume; an update of the axis system alone touches just the matrix about that axis system.
ZORResult ZORMeasureInertia_Impl::UpdateParameters(
    int /*nbEquiv*/, int itemType, double area, double volume, double density, double mass,
    const double* cofg, const double* inertiaMatG, const double* moments, const double* axes,
    const double* bboxOrigin, const double* bboxLengths, const double* inertiaMatO,
    const double* inertiaMatAS, int fullFlag, int axisSystemOnlyFlag) {
  ZORISpecObject_var self(GetImpl(0));
  ZORBaseUnknown* container = !self ? nullptr : self->GetFeatContainer();
  // The factory may stay empty when there is no container. Existing parameters are still valuated
  // then, but the steps that would make a missing one are skipped.
  ZORIMoxParmFactory_var factory(container);
  ZORIParmPublisher_var publisher(GetImpl(0));
  if (!publisher) return S_OK;

  // The result is passed back because the volume and density steps below branch on it; elsewhere a
  // parameter that was not published is simply passed over.
  auto valuate = [&](const char* magnitude, const char* name, double v) {
    return ValuatePublishedParameter(publisher, magnitude, name, v);
  };
  auto valuateRow = [&](const char* magnitude, const char* const* names, const double* values,
                        int n) {
    if (!values) return;
    for (int i = 0; i < n; ++i) valuate(magnitude, names[i], values[i]);
  };

  if (fullFlag == 1) {
    // These stay null for an item that is neither volume nor surface, which switches off the
    // density exchange below.
    const char* densityName = nullptr;
    const char* densityMagnitude = nullptr;
    const char* otherDensity = nullptr;
    if (itemType == kItemVolume) {
      densityName = "Density";
      densityMagnitude = "DENSITY";
      otherDensity = "Surfacic_Mass";
    } else if (itemType == kItemSurface) {
      densityName = "Surfacic_Mass";
      densityMagnitude = "SURFACICMASS";
      otherDensity = "Density";
    }

    valuate("AREA", "Area", area);
    if (itemType == kItemVolume) {
      // A failed valuation here normally means the measure was made for a surface and has no
      // Volume yet, so one is added with the current value.
      if (valuate("VOLUME", "Volume", volume) != S_OK && !!factory)
        CreatePublishedParameter(factory, publisher, "VOLUME", "Volume", volume);
    } else if (itemType == kItemSurface) {
      // The valuation serves as the test for existence: a Volume left from an earlier volume item
      // is found this way and removed, since a surface has none.
      if (valuate("VOLUME", "Volume", volume) == S_OK) RemovePublishedParameter(publisher, "Volume");
    }
    if (densityName && valuate(densityMagnitude, densityName, density) != S_OK && !!factory) {
      // The new density is made only in exchange for the other one. For a measure made on a
      // surface and now on a volume, Density is not found, Surfacic_Mass is removed and Density is
      // created; if neither was published, nothing is added.
      if (RemovePublishedParameter(publisher, otherDensity) == S_OK)
        CreatePublishedParameter(factory, publisher, densityMagnitude, densityName, density);
    }
    // With this item type the set of parameters is left as it is: whichever of the three exist
    // receive the value, and no parameter is made or removed.
    if (itemType == kItemNone) {
      valuate("VOLUME", "Volume", volume);
      valuate("SURFACICMASS", "Surfacic_Mass", density);
      valuate("DENSITY", "Density", density);
    }
    valuate("MASS", "Mass", mass);
    valuateRow("LENGTH", kCentre, cofg, 3);
    // Rows are read at full length for every item type, so a non-null array must hold all its
    // entries, six here and three for the moments. Values whose parameter was never made, such as
    // M3 of a planar item, are ignored.
    valuateRow("INERTIAMOMENT", kMatG, inertiaMatG, 6);
    valuateRow("INERTIAMOMENT", kMoments, moments, 3);
    valuateRow("SCALAR", kAxes, axes, 9);
    valuateRow("LENGTH", kBoxO, bboxOrigin, 3);
    valuateRow("LENGTH", kBoxL, bboxLengths, 3);
    valuateRow("INERTIAMOMENT", kMatO, inertiaMatO, 6);
  }
  // This row is valuated in both modes, because the matrix about the chosen axis system changes
  // with that system even when the measured geometry does not.
  if (fullFlag == 1 || axisSystemOnlyFlag == 1) valuateRow("INERTIAMOMENT", kMatA, inertiaMatAS, 6);
  return S_OK;
}
