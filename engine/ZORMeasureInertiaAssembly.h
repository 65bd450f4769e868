#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "ZORMeasureInertia.h"
#include "ZORQelInertiaExport.h"
#include "math/ZORMathAxis.h"
#include "system/ZORString.h"

class ZORMoxUnit;
class ZORMeasureInertiaAssembly;

// One quantity printed by the inertia report: a knowledge magnitude ("LENGTH",
// "MASS", ...; "SCALAR" and "BOOL" for plain numbers and flags), its storage
// unit and the unit chosen for display, the symbol of that unit, the column
// label and the decimals to print. Not exported.
class ZORMeasureTypeUnit {
public:
  // Looks the magnitude up in the knowledge dictionary; the label is the text
  // of labelKey in the catalog "ZORDlgMeasureInertiaDialog"; the decimals come
  // from the units sheet (3 when it gives none). keptValue is stored only.
  ZORMeasureTypeUnit(const ZORUnicodeString& magnitudeName, const ZORString& labelKey,
                     int keptValue);
  ZORMeasureTypeUnit(const ZORMeasureTypeUnit&) = delete;
  ZORMeasureTypeUnit& operator=(const ZORMeasureTypeUnit&) = delete;
  ~ZORMeasureTypeUnit();

  const ZORUnicodeString& GetTitle() const { return label_; }
  // The symbol of the unit of display; "" when the magnitude is unknown.
  const ZORUnicodeString& GetUnitSymbol() const { return unitSymbol_; }
  int GetDecimals() const { return decimals_; }

private:
  friend class ZORMeasureInertiaAssembly;
  void Init(const ZORUnicodeString& magnitudeName, const ZORString& labelKey);

  // Units of the dictionary (process lifetime); null for an unknown magnitude.
  const ZORMoxUnit* shownUnit_ = nullptr;
  const ZORMoxUnit* storageUnit_ = nullptr;
  ZORUnicodeString magnitudeName_;
  int keptValue_ = 0;
  ZORUnicodeString label_;
  ZORUnicodeString unitSymbol_;
  int decimals_ = 3;
};

// The result of a mass-properties computation: a ZORMeasureInertia whose own
// values hold the total (SI units as in the base class), and which owns the
// list of sub-results, one per measured item (possibly nested assemblies).
// It also carries what the report prints above its table: labels, product
// name, date, author and granularity mode.
//
// Entries: the indices 0 .. GetNbOfSubComponent() - 1. Every append counts,
// but only non-null, new pointers are listed, so an entry at or past the
// number of listed sub-results reads null; every scan skips such entries.
class ZOR_QEL_EXPORT ZORMeasureInertiaAssembly : public ZORMeasureInertia {
public:
  // Creation
  // An empty assembly; date, login name and the six labels (catalog
  // "ZORMeasureInertiaAssembly") are taken now. Needs an open host session.
  ZORMeasureInertiaAssembly();
  // Copies hold their own copies of every sub-result (nested assemblies stay
  // assemblies).
  ZORMeasureInertiaAssembly(const ZORMeasureInertiaAssembly& other);
  ZORMeasureInertiaAssembly& operator=(const ZORMeasureInertiaAssembly& other);
  ~ZORMeasureInertiaAssembly() override;

  int IsAAssembly() const override { return 1; }
  // The sub-result at index, or null (index outside the entries, or an
  // entry that holds nothing). Ownership stays with the assembly.
  const ZORMeasureInertia* GetMeasureInertiaOfList(int index) const override;
  ZORMeasureInertia* Clone() const override;

  // Sub-results
  // Counts one entry in every case; item is listed, and owned from then on,
  // unless it is null, already listed or the assembly itself.
  void AppendMeasureInertiaToList(ZORMeasureInertia* item);
  // Deletes the sub-result at index and shifts the later ones down: 1, or 0
  // with nothing changed when the entry holds nothing. The total stays.
  int RemoveMeasureInertiaToList(int index);
  // Deletes every sub-result; the count becomes 0; the total, the highest item
  // type and the equivalent counters stay.
  void RemoveListOfMeasureInertia();
  // Resets the total only.
  void InitSelectedMeasure();

  // Scans
  // Volume above surface above planar; stored as the highest item type.
  ZORSiMeasureItemType ComputeHighestDimension();
  void ComputeIsAllEquivalent();
  // 1 when every listed entry has type t (1 for no entry, 0 when entry 0
  // holds nothing).
  int IsAllSubComponentOfType(ZORSiMeasureItemType t) const;
  int IsOneSubComponent() const { return nbOfSubComponent_ == 1 ? 1 : 0; }

  // Labels, names, counters
  const ZORUnicodeString& GetProductName() const { return productName_; }
  // Also the base record's name.
  void SetProductName(const ZORUnicodeString& name);
  // Local time of construction, "%A, %d %B %Y %H:%M:%S".
  const ZORUnicodeString& GetDate() const { return date_; }
  void SetDate();
  // The login name taken at construction (at most 99 bytes and a terminator).
  const char* GetLoginName() const { return loginName_; }
  void SetLoginName();
  const int& GetGranularityMode() const { return granularityMode_; }
  // Also the base record's mode.
  void SetGranularityMode(const int& mode);
  const ZORUnicodeString& GetNLSProductLabel() const { return productLabel_; }
  const ZORUnicodeString& GetNLSDateLabel() const { return dateLabel_; }
  const ZORUnicodeString& GetNLSAuthorLabel() const { return authorLabel_; }
  const ZORUnicodeString& GetGranularityModeLabel() const { return granularityLabel_; }
  const ZORUnicodeString& GetGranularityModeUnsetLabel() const { return granularityUnsetLabel_; }
  const ZORUnicodeString& GetGranularityModeSetLabel() const { return granularitySetLabel_; }
  void SetNLSProductLabel();
  void SetNLSDateLabel();
  void SetNLSAuthorLabel();
  void SetGranularityModeLabel();
  void SetGranularityModeUnsetLabel();
  void SetGranularityModeSetLabel();
  ZORSiMeasureItemType GetHighestDimensionItemType() const { return highestItemType_; }
  int GetNbOfSubComponent() const { return nbOfSubComponent_; }
  int GetNbOfEquivalent() const { return nbOfEquivalent_; }
  void SetNbOfEquivalent(int count) { nbOfEquivalent_ = count; }
  int IsAllEquivalent() const { return isAllEquivalent_; }
  int IsSubEquivalent() const { return isSubEquivalent_; }

  // Printed quantities
  // value (in the quantity's storage unit) in the unit of display: 0.0 for a
  // null quantity; unchanged for "SCALAR" and "BOOL"; raises the host error
  // "null handle" for a magnitude the dictionary does not know.
  double ConvertStorageToCurrentValue(const ZORMeasureTypeUnit* quantity, double value) const;

  // Sums over the counted entries
  // An entry counts for type t when it holds a valid sub-result of type t
  // (ItemNone: of the stored highest item type). Sums below 1e-100 are 0.
  double ComputeSumArea(ZORSiMeasureItemType t) const;   // m²
  double ComputeSumVolume(ZORSiMeasureItemType t) const; // m³
  double ComputeSumMass(ZORSiMeasureItemType t) const;   // kg
  // Centre of gravity (m): mass-weighted; surface and planar sums weigh by
  // area when their total mass is 1e-27 or less. The undivided sum when the
  // total weight is 1e-27 or less.
  void ComputeSumInertiaCenter(ZORMathPoint* center, ZORSiMeasureItemType t) const;
  // Matrix at the total centre (m) of a total of this mass (kg).
  void ComputeSumInertiaMatrix(ZORMath3x3Matrix* matrix, double mass, const ZORMathPoint* center,
                               ZORSiMeasureItemType t) const;
  // Sum of the stored matrices at the origin / of the matrices at P (m).
  void ComputeSumInertiaMatrixO(ZORMath3x3Matrix* matrix, ZORSiMeasureItemType t) const;
  void ComputeSumInertiaMatrixP(const ZORMathPoint* P, ZORMath3x3Matrix* matrix,
                                ZORSiMeasureItemType t) const;
  // Compute the matrix at the origin / at P (m) / in the axis system (origin
  // in m) of every counted entry, store it there and store the sum in the
  // total. 1; 0 with nothing changed for a null point or axis system. The
  // double is not read.
  int SetInertiaAllMatrixO(ZORSiMeasureItemType t);
  int SetInertiaAllMatrixP(const ZORMathPoint* P, double unused, ZORSiMeasureItemType t);
  int SetInertiaAllMatrixAS(const ZORMathAxis* axisSystem, double unused, ZORSiMeasureItemType t);
  // The box of the entries' representation paths along the principal axes
  // (columns of axes) at center (m): origin (m, the corner of smallest
  // principal coordinates) and lengths (m). t: ItemSurface, ItemPlanar or
  // ItemVolume, else 0 with the outputs untouched. 1 when a box was found;
  // else 0 with the outputs zeroed.
  int ComputeSumInertiaBoundingBox(const ZORMathPoint* center, const ZORMath3x3Matrix* axes,
                                   ZORSiMeasureItemType t, double origin[3], double lengths[3]);
  // The total of the valid volume entries, stored as an ItemVolume record;
  // each flag (non-zero: on) chooses a part of it. repPath is not read.
  void ComputeSumInertia3D(ZORRepPath* repPath, int area, int volume, int mass, int center,
                           int matrix, int axes, int box);
  // The total of the valid entries of type t, stored with type t; an
  // all-planar assembly is then re-expressed in its principal frame
  // (Compute2DInertia). repPath is not read.
  void ComputeSumInertia2D(ZORSiMeasureItemType t, ZORRepPath* repPath, int area, int mass,
                           int center, int matrix, int axes, int box);
  // Every matrix of an all-planar assembly (the total's and each valid
  // sub-result's) shown in the total's principal frame, each record keeping
  // its matrix in absolute axes for later sums and copies; total density
  // 1.0. 0 unless every entry is ItemPlanar.
  int Compute2DInertia();
  // 1 when the densities of the entries have the same integer part as that of
  // entry 0 (1 for fewer than two entries; 0 when entry 0 holds nothing).
  int IsAllSameDensity() const;
  // Density change typed by the user: every valid entry of the default
  // material takes newDensity (kg/m³ for volume entries, kg/m² for surface
  // entries) and is rescaled; entries of their own material keep theirs; the
  // matrices at point (m) and in axisSystem (origin in m) are recomputed when
  // given; the total is rebuilt from the entries. Only an assembly whose
  // entries are all ItemSurface (also an empty one) or all ItemVolume
  // changes: 1, with the density of the new total in densityOut (-1.0 when
  // the entries' densities differ, 0.0 without entries); otherwise 0 and
  // nothing changes, densityOut included. Nested assemblies are rescaled as
  // entries only (their own sub-results keep their values).
  int ChangeAllDensityInertia(double& densityOut, double newDensity, const ZORMathPoint* point,
                              const ZORMathAxis* axisSystem);
  // Moment of inertia (kg·m²) of the total about line (m); weight as in
  // ZORMeasureInertia::ComputeInertiaMomentToAxes. 0 when line is null or the
  // total or its axes are not valid.
  int InertiaMomentAtAxes(const ZORMathLine* line, double& moment, int useMass) const;
  static int InertiaMomentAtAxes(const ZORMeasureInertia* measure, const ZORMathLine* line,
                                 double& moment, int useMass);

private:
  void Init();
  void Remove();
  void CopyOwnFieldsFrom(const ZORMeasureInertiaAssembly& other);
  int ValidItemType(const ZORMeasureInertia* item, ZORSiMeasureItemType t) const;
  // The entry at index when it holds a sub-result (mutable access), or null.
  ZORMeasureInertia* Entry(int index) const;
  // The entry at index when it counts for a sum of type t, or null.
  ZORMeasureInertia* CountedEntry(int index, ZORSiMeasureItemType t) const;
  // The counted entry at index when it is a total of sub-results, or null.
  ZORMeasureInertiaAssembly* CountedTotal(int index, ZORSiMeasureItemType t) const;
  // Σ of value over the counted entries, cleaned.
  double SumOfCounted(double (ZORMeasureInertia::*value)() const, ZORSiMeasureItemType t) const;
  // Σ of the counted entries' matrices moved to P (m); with store, each
  // entry's moved matrix is first stored by it (and so cleaned).
  ZORMath3x3Matrix SumOfMatricesAt(const ZORMathPoint& P, ZORSiMeasureItemType t,
                                   void (ZORMeasureInertia::*store)(ZORMath3x3Matrix&)) const;
  double DensityOfTotal() const;

  ZORUnicodeString productLabel_;
  ZORUnicodeString dateLabel_;
  ZORUnicodeString authorLabel_;
  ZORUnicodeString granularityLabel_;
  ZORUnicodeString granularityUnsetLabel_;
  ZORUnicodeString granularitySetLabel_;
  ZORUnicodeString productName_;
  ZORUnicodeString date_;
  char loginName_[100] = {};
  int granularityMode_ = 0;
  // Owned sub-results, never null, never twice.
  std::unique_ptr<std::vector<ZORMeasureInertia*>> list_;
  // The entries of list_, for the test of an append (a long list is not
  // searched).
  std::unordered_set<const ZORMeasureInertia*> listed_;
  int nbOfSubComponent_ = 0;
  ZORSiMeasureItemType highestItemType_ = ItemNone;
  int isAllEquivalent_ = 0;
  int isSubEquivalent_ = 0;
  int nbOfEquivalent_ = 0;
};
