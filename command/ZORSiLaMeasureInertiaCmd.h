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
#include "math/ZORMathTransformation.h"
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
  // The representation of the principal axes shown in the viewer, and that
  // viewer (held while they are in it), or null when nothing is shown.
  ZOR3DBagRep* GetAxesRep() const { return axesRep_; }
  ZOR3DBagRep* GetBoxRep() const { return boxRep_; }
  ZORViewer* GetViewer() const { return viewer_; }
  // The dialog agent named `name` ("ItemToAxisSystem", "ItemToPt",
  // "ItemToAxis", "MesureTo3D", "MesureTo2D"), or null (no graph).
  ZORDialogAgent* GetDialogAgent(const char* name) const;
  // Recomputes the held selection with the given flags (area, volume, centre,
  // matrix); the result code of the engine.
  ZORResult ComputeInertiaWithOptions(int area, int volume, int center, int matrix);
  // Recomputes when a selection is held: the engine's result code, else S_OK.
  ZORResult RecomputeIfSelected();
  // Measures the chosen references again on the current result (line, point,
  // axis system, each when chosen) and shows them: a result computed again
  // without a new pick keeps its reference values in step with it.
  void MeasureChosenReferencesAgain();
  // Whether at least one path is held and every held path starts at `part`:
  // such a selection is measured in the part's own axes.
  bool IsSelectionHeldFromPart(ZORBaseUnknown* part) const;
  // --- Display of the result and reference measurements ---------------------
  // Shows the principal axes and the inertia bounding box of the result in
  // the active document window's viewer (mm): 1 when shown, 0 (nothing
  // changed) for no result, an invalid one, invalid axes or an equivalent
  // inside.
  int DisplayAxesAndBoundingBox();
  // Takes the shown representations out of the viewer and destroys them;
  // answers 0.
  int RemoveDisplayedReps();
  // The moment of inertia (kg m2) of the result about the held reference
  // line, also kept by the command: 1 when computed, 0 (moment 0) without a
  // result or a line, or when the result's axes are not valid.
  int ComputeMomentAboutAxis(double& moment);
  // The inertia matrix of the result in the held reference axis system:
  // S_OK, or E_FAIL without an axis system or a result.
  ZORResult ComputeMatrixInAxisSystem();
  // Rewrites the current measure with the result (SI, published parameters
  // in mm): E_FAIL without a current measure or a result.
  ZORResult WriteResultIntoFeature();
  // `measure` stays when the command ends (it drives created geometry).
  void ConfirmMeasure(const ZORISiMeasureInertia_var& measure);

  // The customization list of a new measure (13 values) from the dialog's 40
  // display flags, in the measure's own order: equivalent, description,
  // area, volume, density, mass, centre of gravity, inertia matrix,
  // principal moments, principal axes, bounding box (both from flag 7),
  // matrix at the origin, matrix in an axis system. Null flags give zeros.
  static void CustomizationFromDisplayFlags(const int flags[40], int list[13]);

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
  // The held references (mm; owned by the command, null when none), the
  // last moment about the line (kg m2), the selected flags and the stored
  // reference paths.
  const ZORMathLine* GetHeldReferenceLine() const { return referenceLine_; }
  const ZORMathPoint* GetHeldReferencePoint() const { return referencePoint_; }
  const ZORMathAxis* GetHeldReferenceAxisSystem() const { return referenceAxisSystem_; }
  double GetMomentAboutLine() const { return momentAboutLine_; }
  int IsAxisSelected() const { return axisSelected_; }
  int IsPointSelected() const { return pointSelected_; }
  int IsAxisSystemSelected() const { return axisSystemSelected_; }
  ZORPathElement* GetAxisPath() const { return axisPath_; }
  ZORPathElement* GetPointPath() const { return pointPath_; }
  ZORPathElement* GetAxisSystemPath() const { return axisSystemPath_; }
  // The measure of the last measurement (empty in edit mode), the measure
  // being edited, and the measures the command made that are still held.
  const ZORISiMeasureInertia_var& GetCurrentMeasure() const { return currentMeasure_; }
  const ZORISiMeasureInertia_var& GetEditedMeasure() const { return editedMeasure_; }
  int GetTemporaryMeasureCount() const { return temporaryMeasures_.Size(); }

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
  ZORResult CreateOrUpdateInertiaFeature(ZORPathElement** paths, int count, int replace);
  // Removes the measure of the last measurement while it is temporary.
  void ReleaseCurrentTemporaryFeature();
  ZORResult RemoveTemporaryFeature(ZORISiMeasureInertia_var& measure);
  void EndFeatures();
  // Whether every held path lies in the part being edited, which measures it
  // in the part's axes; `placement` is then the part's placement, else identity.
  bool IsSelectionInActivePart(ZORMathTransformation& placement) const;
  // From the frame of a reference taken along `path` into the result's frame.
  ZORMathTransformation ReferenceToResultFrame(ZORPathElement* path) const;
  // Reference geometry: takes the reference of that kind from the path's
  // leaf, placed by its first movable father (mm) and carried into the
  // result's frame; 1 when taken, else 0 and no reference of that kind is
  // held.
  int GetReferenceLine(ZORPathElement* path);
  int GetReferencePoint(ZORPathElement* path);
  int GetReferenceAxisSystem(ZORPathElement* path);
  // Measures the result relative to the held reference; a given path
  // replaces the stored one. 1 done, 0 not done.
  int MeasureRelativeToAxis(ZORPathElement* path);
  int MeasureRelativeToPoint(ZORPathElement* path);
  int MeasureRelativeToAxisSystem(ZORPathElement* path);
  // Hover and pick of a reference through its agent: `take` is the
  // Get...Reference operation of that kind, `measure` its MeasureRelativeTo...
  // and `warn` its warning; the line and the point are also preselected in
  // the PSO (`highlight`).
  void PreselectReference(ZORPathElementAgent* agent, int mode, ZORPathElement*& preselected,
                          int (ZORSiLaMeasureInertiaCmd::*take)(ZORPathElement*), int& selected,
                          bool highlight);
  void PickReference(ZORPathElementAgent* agent, int mode,
                     int (ZORSiLaMeasureInertiaCmd::*take)(ZORPathElement*), int& selected,
                     int (ZORSiLaMeasureInertiaCmd::*measure)(ZORPathElement*),
                     void (ZORSiLaMeasureInertiaCmd::*warn)(),
                     void (ZORDlgMeasureInertiaDialog::*uncheck)(int));
  // Density handed to the matrix transfers (not read by them).
  double TransferDensity() const;
  // The mock-up window holding the shown representations is being deleted.
  void OnViewerWindowDeleted(const char* event, ZORBaseUnknown* publisher,
                             ZORBaseUnknown* notification, void* data, ZORCallback callback);
  void RemoveViewerSubscription();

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
  // The subscription to the deletion of the viewer's mock-up window, and the
  // layout it was made on (0 and null when none).
  ZORCallback viewerDeletedCallback_ = 0;
  ZORBaseUnknown* viewerLayout_ = nullptr;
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
