#pragma once
// The interactive inertia command: the user picks parts, products or bodies
// in the 3-D view (or the tree), reads their mass properties in the main
// inertia dialog and ends with OK or Cancel. At most one runs at a time in the
// process; it is started by name ("ZORSiLaMeasureInertiaCmd") from the
// workbench, or to edit a measure (argument: a MeasureCommandArgument).
//
// Results are in SI units (m, m2, m3, kg, kg/m3, kg m2); reference geometry
// is in mm.
#include <string>

#include "ZORQelInertiaExport.h"
#include "command/ZORStateCommand.h"
#include "feature/ZORISpecObject.h"
#include "measure/ZORISiMeasureInertia.h"
#include "system/ZORUnicodeString.h"

class ZORDialogAgent;
class ZORDialogState;
class ZORDiaNoEngine;
class ZORDlgMeasureInertiaDialog;
class ZORIndicationAgent;
class ZORMathAxis;
class ZORMathLine;
class ZORMathPoint;
class ZORMeasureInertiaAssembly;
class ZORPathElement;
class ZORPathElementAgent;
class ZORViewer;
class ZOR3DBagRep;

class ZOR_QEL_EXPORT ZORSiLaMeasureInertiaCmd : public ZORStateCommand {
public:
  // See the creation steps in the source: a refused command is inactive (no
  // dialog, no graph; its Cancel does nothing) and, except without an editor
  // or a document, has requested its own delayed destruction.
  explicit ZORSiLaMeasureInertiaCmd(void* argument);

  // --- Host life cycle -------------------------------------------------------
  // The end of the command (after OK, Cancel, a closed dialog or any
  // interruption): releases every held path, result and reference, asks the
  // dialog to close and gives the undo engine back. Nothing when inactive.
  void Cancel(ZORCommand* from, ZORBaseUnknown* notification) override;
  // States, agents and transitions; nothing when inactive or in edit mode.
  void BuildGraph() override;
  ZORString GetResourceFilename(int level) override;
  ZORString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;

  // --- Operations of the main dialog ----------------------------------------
  // A null dialog (the dialog is closing) also requests the delayed destruction.
  void SetDialog(ZORDlgMeasureInertiaDialog* dialog);
  void SetNotConfirmed(int notConfirmed) { notConfirmed_ = notConfirmed; }
  void SetKeepState(int keep) { keepState_ = keep; }
  int GetKeepState() const { return keepState_; }
  void SetOnlyMainBodies(int only) { onlyMainBodies_ = only; }
  int GetOnlyMainBodies() const { return onlyMainBodies_; }
  // Also the module's process-wide only-shown-elements flag.
  void SetOnlyShownStatus(int status);
  void GetOnlyShownStatus(int& status) const { status = onlyShownStatus_; }
  int IsSelectionValid() const { return selectionValid_; }
  void SetAxisMode(int mode) { axisMode_ = mode; }
  void SetPointMode(int mode) { pointMode_ = mode; }
  void SetAxisSystemMode(int mode) { axisSystemMode_ = mode; }
  void SetAxisSelected(int selected) { axisSelected_ = selected; }
  void SetPointSelected(int selected) { pointSelected_ = selected; }
  void SetAxisSystemSelected(int selected) { axisSystemSelected_ = selected; }
  ZOR3DBagRep* GetAxesRep() const { return axesRep_; }
  ZORViewer* GetViewer() const { return viewer_; }
  // The dialog agent named `name` ("ItemToAxisSystem", "ItemToPt",
  // "ItemToAxis", "MesureTo3D", "MesureTo2D"), or null (no graph).
  ZORDialogAgent* GetDialogAgent(const char* name) const;
  // Recomputes the held selection with the given flags (area, volume, centre,
  // matrix); the result code of the engine.
  ZORResult ComputeInertiaWithOptions(int area, int volume, int center, int matrix);
  // Recomputes when a selection is held: the engine's result code, else S_OK.
  ZORResult RecomputeIfSelected();
  // Display and reference operations.
  void RemoveDisplayedReps();
  int DisplayAxesAndBoundingBox();
  // The moment (kg·m²) of the result about the reference axis into `moment`.
  ZORResult ComputeMomentAboutAxis(double& moment);
  ZORResult ComputeMatrixInAxisSystem();
  ZORResult WriteResultIntoFeature();
  // `measure` stays when the command ends (it drives created geometry).
  void ConfirmMeasure(const ZORISiMeasureInertia_var& measure);

  // --- What the command holds ------------------------------------------------
  int IsActive() const { return active_; }
  int IsEditMode() const { return editMode_; }
  int Is2D() const { return is2D_; }
  int GetSelectionKind() const { return selectionKind_; }
  int GetItemType() const { return itemType_; }
  int GetCalculationStatus() const { return calculationStatus_; }
  const ZORUnicodeString& GetSelectionName() const { return selectionName_; }
  // The current result (owned by the command; null once it has ended).
  const ZORMeasureInertiaAssembly* GetResult() const { return result_; }
  // The held selection (owned by the command).
  int GetSelectedCount() const { return selectedCount_; }
  ZORPathElement* GetSelectedPath(int i) const;
  ZORPathElement* GetPreselectedPath() const { return preselectedPath_; }
  ZORDlgMeasureInertiaDialog* GetDialog() const { return dialog_; }
  // The measure cursor kind last asked for, and how often the cursors were
  // reset.
  int GetCursorKind() const { return cursorKind_; }
  int GetCursorResets() const { return cursorResets_; }

  // --- Selection and measurement ---------------------------------------------
  // 1 measurable (item type set; the path is climbed to its first measurable
  // father, in place or in the copy), 0 not measurable, 6 refused by the
  // editor's hide-show state.
  int ClassifySelectedPath(ZORPathElement* path, int& itemType, ZORPathElement** copy);
  ZORResult PerformMeasure(ZORPathElement** paths, int count);
  ZORResult ComputeInertia();
  void RefreshDialogResult();
  void WarnNotSelectionAxis();
  void WarnNotSelectionAxisSystem();
  void WarnNotSelectionPt();
  void WarnNotValidSelection();

protected:
  ~ZORSiLaMeasureInertiaCmd() override;

private:
  void BuildDialog();
  void Refuse(bool giveUndoBack);
  void Warn(const char* key);
  void Cursor(int kind);
  void ResetCursors();
  void Rearm(ZORDialogAgent* agent, bool with0x20);
  void Switch2D(int newFlag);
  void DeleteReferences();
  void ReleaseHeldPaths();
  ZORResult ComputeInertia(int area, int volume, int center, int matrix);

  // Measure features (kept or removed at the end of the command).
  ZORResult LoadFromFeature(ZORISiMeasureInertia_var& measure);
  ZORResult CreateOrUpdateInertiaFeature(ZORPathElement** paths, int count, int axisSystem);
  void ReleaseLastTemporaryFeature();
  void EndFeatures();
  // Reference measurements.
  ZORResult MeasureRelativeToAxis();
  ZORResult MeasureRelativeToPoint();
  ZORResult MeasureRelativeToAxisSystem();

  // Condition methods of the graph.
  bool IsAxisSystemModeOn(void*);
  bool IsAxisSystemModeOff(void*);
  bool IsPointModeOn(void*);
  bool IsPointModeOff(void*);
  bool IsAxisModeOn(void*);
  bool IsAxisModeOff(void*);
  bool SwitchTo2D(void*);
  bool SwitchTo3D(void*);
  bool OnInertiaSelection(void*);
  bool OnInertiaPreselection(void*);
  bool OnIndicationPreselection(void*);
  bool OnEmptyAxisSystemIndication(void*);
  bool OnEmptyAxisIndication(void*);
  bool OnEmptyPointIndication(void*);
  bool OnAxisSystemIndicationPreselection(void*);
  bool OnAxisIndicationPreselection(void*);
  bool OnPointIndicationPreselection(void*);
  bool ClearInertiaResult(void*);
  bool RearmInertiaAgent(void*);
  bool ClearAxisSystemResult(void*);
  bool ClearAxisResult(void*);
  bool ClearPointResult(void*);
  bool HighlightAxisSystem(void*);
  bool HighlightAxis(void*);
  bool HighlightPoint(void*);
  // Reference picks.
  bool OnAxisSystemSelection(void*);
  bool OnAxisSystemPreselection(void*);
  bool OnAxisSelection(void*);
  bool OnAxisPreselection(void*);
  bool OnPointSelection(void*);
  bool OnPointPreselection(void*);

  // Dialog agents.
  ZORDialogAgent* itemToAxisSystem_ = nullptr;
  ZORDialogAgent* itemToPt_ = nullptr;
  ZORDialogAgent* itemToAxis_ = nullptr;
  ZORDialogAgent* mesureTo3D_ = nullptr;
  ZORDialogAgent* mesureTo2D_ = nullptr;
  int is2D_ = 0;
  int active_ = 0;
  ZORUnicodeString selectionName_;
  ZORUnicodeString leafName_;
  int calculationStatus_ = 0;
  int itemType_ = 5;
  ZOR3DBagRep* axesRep_ = nullptr;
  ZOR3DBagRep* boxRep_ = nullptr;
  ZORViewer* viewer_ = nullptr;
  ZORMeasureInertiaAssembly* result_ = nullptr;
  ZORMathLine* referenceLine_ = nullptr;
  double momentAboutLine_ = 0.0;
  ZORMathPoint* referencePoint_ = nullptr;
  ZORMathAxis* referenceAxisSystem_ = nullptr;
  int selectionValid_ = 0;
  int axisSelected_ = 0, pointSelected_ = 0, axisSystemSelected_ = 0;
  int axisMode_ = 0, pointMode_ = 0, axisSystemMode_ = 0;
  ZORPathElement* preselectedPath_ = nullptr;
  ZORPathElement** selectedPaths_ = nullptr;
  int selectedCount_ = 0;
  ZORPathElement* axisPath_ = nullptr;
  ZORPathElement* pointPath_ = nullptr;
  ZORPathElement* axisSystemPath_ = nullptr;
  ZORPathElement* preselectedAxisSystemPath_ = nullptr;
  ZORPathElement* preselectedAxisPath_ = nullptr;
  ZORPathElement* preselectedPointPath_ = nullptr;
  ZORDlgMeasureInertiaDialog* dialog_ = nullptr;
  ZORDialogState* indicateInertiaState_ = nullptr;
  ZORDialogState* indicateAxisSystemState_ = nullptr;
  ZORDialogState* indicatePtState_ = nullptr;
  ZORDialogState* indicateAxisState_ = nullptr;
  ZORIndicationAgent* indication_ = nullptr;
  ZORIndicationAgent* indicationAS_ = nullptr;
  ZORIndicationAgent* indicationPT_ = nullptr;
  ZORIndicationAgent* indicationAX_ = nullptr;
  ZORPathElementAgent* inertia_ = nullptr;
  ZORPathElementAgent* axisSystem_ = nullptr;
  ZORPathElementAgent* pt_ = nullptr;
  ZORPathElementAgent* axis_ = nullptr;
  ZORISiMeasureInertia_var currentMeasure_;
  ZORISiMeasureInertia_var editedMeasure_;
  ZORListValZORISpecObject_var temporaryMeasures_;
  int notConfirmed_ = 1;
  int editMode_ = 0;
  int keepState_ = 0;
  int onlyMainBodies_ = 0;
  int selectionKind_ = 0;
  int multiSelectionAction_ = 0;
  int multiSelectionIndex_ = -1;
  int onlyShownStatus_ = 0;
  ZORDiaNoEngine* noEngine_ = nullptr;
  // The measure cursor kind last shown, and the resets of the cursors.
  int cursorKind_ = -1;
  int cursorResets_ = 0;
};

// Creation function of the command row "ZORSiLaMeasureInertiaCmd"; the
// argument is a MeasureCommandArgument to edit a measure, or null.
ZOR_QEL_EXPORT ZORBaseUnknown* fctCreateZORSiLaMeasureInertiaCmd(void* argument);
