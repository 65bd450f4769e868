#pragma once
// The main dialog of the interactive inertia command. At the top (the
// definition area) the 3-D/2-D choice and the name of the measured
// selection; below (the result area) the values of the shown result, the tab
// pages of inertia matrices and reference values, the option and action
// buttons and the shown-elements option. Its texts come from the message
// catalog "ZORDlgMeasureInertiaDialog".
//
// The dialog borrows the command's result and shows it in the user's units;
// it keeps its own copies of the reference axis, point and axis system that
// the command hands it (mm), so that what it shows and exports never depends
// on the command's lifetime. It drives the command through the command's
// setters and dialog agents, and holds at most one customise dialog and one
// export dialog, which it closes with itself.
#include <memory>

#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgDialog.h"
#include "math/ZORMathAxis.h"
#include "math/ZORMathLine.h"
#include "math/ZORMathPoint.h"
#include "measure/ZORISiMeasureInertia.h"
#include "object/ZORMetaClass.h"
#include "system/ZORUnicodeString.h"

class ZORDlgCheckButton;
class ZORDlgEditor;
class ZORDlgFileInertiaExport;
class ZORDlgFrame;
class ZORDlgLabel;
class ZORDlgMagnitudeEditor;
class ZORDlgMeasureInertiaCustomDialog;
class ZORDlgPushButton;
class ZORDlgRadioButton;
class ZORDlgTabContainer;
class ZORMeasureInertiaAssembly;
class ZORPathElement;
class ZORSiLaMeasureInertiaCmd;

class ZOR_QEL_EXPORT ZORDlgMeasureInertiaDialog : public ZORDlgDialog {
public:
  static constexpr int kFlagCount = 40;

  // --- Creation --------------------------------------------------------------
  // Made visible under `parent` (may be null) for `command` (borrowed; may be
  // null), in mode 0 (command: a new measurement) or 1 (edit of `measure`),
  // in 2-D when `twoD` is 1. In command mode the display flags come from the
  // setting "MeasInertiaCustomisation" of repository "Wendrix" (the keep and
  // only-main-bodies options included); in edit mode from the measure's
  // customization list and granularity.
  ZORDlgMeasureInertiaDialog(ZORDialog* parent, const ZORISiMeasureInertia_var& measure,
                             ZORSiLaMeasureInertiaCmd* command, int mode, int twoD);

  static ZORMetaClass* MetaObject();
  const ZORMetaClass* GetMetaObject() const override { return MetaObject(); }
  // "ZORDlgMeasureInertiaDialog" at level 0 or below, the base's answer for
  // level - 1 above.
  ZORString GetResourceFilename(int level = 0) const override;

  // --- Areas -----------------------------------------------------------------
  // The definition area (built once, by the constructor).
  void BuildDefinitionArea();
  // Throws the result area away and builds it again for the item type, the
  // display flags, the 2-D flag and the mode.
  void BuildResultArea();
  // One row of `count` (1 to 3) label and value pairs in `parent`, on the
  // row after `row`; editor i is stored in *editors[i]. 0 with a null parent.
  int BuildValueRow(ZORDialog* parent, int& row, const char* const labelFrames[3],
                    const char* const labels[3], const ZORUnicodeString& magnitude,
                    ZORDlgMagnitudeEditor** const editors[3], int count);
  // A tab page of `container` holding the frame `frameName`, sensitive when
  // `active` is 1; answers the frame.
  ZORDlgFrame* BuildTabPage(ZORDlgTabContainer* container, const char* pageName,
                            const char* frameName, int active);

  // --- Results (values in SI from the result; reference geometry in mm) -----
  // A new result of the command: `result` (borrowed) of item type `type`
  // (2, 3 or 8) under the selection and leaf names; `calculationMode` 0 when
  // exact; `twoD` 1 for a 2-D result.
  void SetSelectionText(ZORUnicodeString selectionName, ZORUnicodeString leafName,
                        ZORMeasureInertiaAssembly* result, int type, int calculationMode, int twoD);
  // Writes the shown result into the result editors.
  void FillResults();
  // The axis page: the line (mm) and the moment about it (kg·m²); a copy of
  // the line becomes the reference axis. Nothing for a null line.
  void FillAxisTab(const ZORMathLine* axis, double moment);
  // The point page: the point (mm) and the matrix at it; nothing for a null
  // point or without a shown result.
  void FillPointTab(const ZORMathPoint* point);
  // The axis-system page: the system (origin in mm), its name and the matrix
  // in it; nothing for a null system or without a shown result.
  void FillAxisSystemTab(const ZORMathAxis* axisSystem, const ZORUnicodeString* name);
  // Empties the result editors (not the reference tabs' coordinates); the
  // item type becomes 5.
  void ResetResults();
  void ClearAxisTab();
  void ClearAxisSystemTab();
  void ClearPointTab();

  // --- Callbacks of the widgets -----------------------------------------------
  void OnClose(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnRadioButton3D(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnRadioButton2D(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnButtonAxisA(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnButtonPointP(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnAxisSystemButton(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnDensityChanged(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnKeepState(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnOnlyMainBodies(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnMeasShownElems(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnExport(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnCustomise(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnCreateGeometry(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);
  void OnGeometryPanelCreate(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*, ZORCallback);

  // --- Exchange with the command ---------------------------------------------
  // Copies the 40 display flags into `flags`.
  void GetDisplayFlags(int* flags) const;
  const int* GetDisplayFlags() const { return flags_; }
  // The density typed in the density editor (kg/m3 or kg/m2; -1.0 when it is
  // not a number): S_OK, or E_FAIL with 0 without a density editor.
  ZORResult GetDensityValue(double& density) const;
  // Writes the shown-elements option into `measure`; S_OK.
  ZORResult PushShownElemsStatus(ZORISiMeasureInertia_var& measure);
  // The measure the dialog works on (the edited one, then each new one).
  void SetEditedMeasure(const ZORISiMeasureInertia_var& measure);
  // The shown-elements option can no longer change; S_OK.
  ZORResult SetShownElemsInsensitive();
  // Unchecks the reference button; with notify 1 its callback runs.
  void UncheckAxisButton(int notify);
  void UncheckPointButton(int notify);
  void UncheckAxisSystemButton(int notify);
  // The command ends: the dialog forgets the command, the shown result and
  // the references, and detaches its secondary dialogs. Repeated calls are
  // ignored.
  void DetachCommand();
  // Detaches as above and requests the dialog's delayed destruction.
  void RequestClose();

  // --- Exchange with the secondary dialogs -----------------------------------
  // Takes 40 display flags, stores the matching customization list in the
  // current measure and rebuilds the result area.
  void ApplyCustomisation(const int* flags);
  void ResetCustomDialog() { customDialog_ = nullptr; }
  void ResetExportDialog() { exportDialog_ = nullptr; }
  // With 1, checks KeepState as the user would (its callback runs).
  void CheckKeepState(int associative);
  // Keeps the current measure when the command ends (it drives geometry).
  void ConfirmCurrentMeasure();
  // Expires when the dialog goes away.
  std::weak_ptr<const void> GetLivenessToken() const { return liveness_; }

  // --- What the dialog holds -------------------------------------------------
  ZORSiLaMeasureInertiaCmd* GetCommand() const { return command_; }
  int GetMode() const { return mode_; }
  int Is2D() const { return twoD_; }
  int GetItemType() const { return itemType_; }
  int GetKeepOption() const { return keepOption_; }
  int GetOnlyMainBodiesOption() const { return onlyMainBodies_; }
  double GetDensity() const { return density_; }
  const ZORISiMeasureInertia_var& GetEditedMeasure() const { return currentMeasure_; }
  const ZORMeasureInertiaAssembly* GetShownResult() const { return shownResult_; }
  // The reference copies (mm), null while not valid.
  const ZORMathLine* GetReferenceAxis() const { return axisValid_ ? &axis_ : nullptr; }
  const ZORMathPoint* GetReferencePoint() const { return pointValid_ ? &point_ : nullptr; }
  const ZORMathAxis* GetReferenceAxisSystem() const {
    return axisSystemValid_ ? &axisSystem_ : nullptr;
  }
  ZORDlgMeasureInertiaCustomDialog* GetCustomDialog() const { return customDialog_; }
  ZORDlgFileInertiaExport* GetExportDialog() const { return exportDialog_; }

protected:
  ~ZORDlgMeasureInertiaDialog() override;

private:
  void ReferenceButton(int which);
  void SwitchDimension(int twoD);
  void WriteCustomisationSetting();
  void RefreshShownValues();
  void ForgetReferences();
  void DetachSecondaryDialogs();
  // The open export dialog lets go of what it was lent and closes.
  void CloseExportDialog();
  // The geometry dialog for the part at `partPath`; the shown result is
  // carried into the part's frame, unless it is given in the part's own axes.
  void OpenGeometryCreation(ZORPathElement* partPath, bool inPartAxes = false);
  void RemovePanelSubscription();
  // A blocking notification over the dialog; answers the user's choice.
  int Notify(const char* titleKey, const ZORUnicodeString& text, ZORDlgStyle style);
  void ClearResultAreaReferences();
  // The reference mode `which` (0 axis, 1 point, 2 axis system) ends with
  // its page: the stored button state is unchecked and the command's mode
  // set to 0; a mode the button had started is marked in `awaited`.
  void EndReferenceMode(int which, int& awaited);

  // State.
  int itemType_ = 5;
  ZORSiLaMeasureInertiaCmd* command_ = nullptr;
  int mode_ = 0;
  ZORDialog* parent_ = nullptr;
  ZORDlgMeasureInertiaCustomDialog* customDialog_ = nullptr;
  int flags_[kFlagCount] = {};
  ZORDlgFileInertiaExport* exportDialog_ = nullptr;
  ZORUnicodeString selectionName_;
  ZORUnicodeString leafName_;
  int calculationMode_ = 1;
  ZORMeasureInertiaAssembly* shownResult_ = nullptr;
  double density_ = 0;
  ZORMathLine axis_;
  double moment_ = 0;
  ZORMathPoint point_;
  ZORMathAxis axisSystem_;
  ZORUnicodeString axisSystemName_;
  int twoD_ = 0;
  unsigned char resultsBuilt_ = 0;
  unsigned char axisValid_ = 0;
  unsigned char pointValid_ = 0;
  unsigned char axisSystemValid_ = 0;
  bool axisSystemSet_ = false; // an axis system was filled since the last drop
  unsigned int axisButtonState_ = 0x80000;
  unsigned int pointButtonState_ = 0x80000;
  unsigned int axisSystemButtonState_ = 0x80000;
  unsigned int keepButtonState_ = 0x80000;
  unsigned int shownElemsButtonState_ = 0x80000;
  unsigned int onlyMainBodiesButtonState_ = 0x80000;
  int keepOption_ = 0;
  int onlyMainBodies_ = 0;
  ZORISiMeasureInertia_var currentMeasure_;
  bool detached_ = false;
  bool closing_ = false;
  std::shared_ptr<int> liveness_;
  // The geometry-creation panel's subscription.
  ZORBaseUnknown* panelManager_ = nullptr;
  ZORCallback panelCallback_ = 0;

  // Widgets (they belong to the toolkit's tree).
  ZORDlgFrame* defFrame_ = nullptr;
  ZORDlgFrame* mainFrame_ = nullptr;
  ZORDlgRadioButton* radio3D_ = nullptr;
  ZORDlgRadioButton* radio2D_ = nullptr;
  ZORDlgEditor* selectionEditor_ = nullptr;
  ZORDlgLabel* typeItemResultLabel_ = nullptr;
  ZORDlgLabel* calculationModeResult_ = nullptr;
  ZORDlgPushButton* customiseButton_ = nullptr;
  ZORDlgPushButton* exportButton_ = nullptr;
  ZORDlgPushButton* createGeometryButton_ = nullptr;
  ZORDlgCheckButton* axisButton_ = nullptr;
  ZORDlgCheckButton* pointButton_ = nullptr;
  ZORDlgCheckButton* axisSystemButton_ = nullptr;
  ZORDlgEditor* axisSystemNameEditor_ = nullptr;
  ZORDlgCheckButton* keepButton_ = nullptr;
  ZORDlgCheckButton* onlyMainBodiesButton_ = nullptr;
  ZORDlgFrame* shownElemsFrame_ = nullptr;
  ZORDlgCheckButton* shownElemsButton_ = nullptr;
  ZORDlgLabel* densityLabel_ = nullptr;

  // Value editors; matrices in the order IXX, IYY, IZZ, IXY, IXZ, IYZ.
  ZORDlgMagnitudeEditor* axisEditors_[6] = {}; // OX, OY, OZ, DX, DY, DZ
  ZORDlgMagnitudeEditor* momentEditor_ = nullptr;
  ZORDlgMagnitudeEditor* radiusEditor_ = nullptr;
  ZORDlgMagnitudeEditor* areaEditor_ = nullptr;
  ZORDlgMagnitudeEditor* volumeEditor_ = nullptr;
  ZORDlgMagnitudeEditor* densityEditor_ = nullptr;
  ZORDlgMagnitudeEditor* massEditor_ = nullptr;
  ZORDlgMagnitudeEditor* centreEditors_[3] = {};
  ZORDlgMagnitudeEditor* matrixG_[6] = {};
  ZORDlgMagnitudeEditor* matrixO_[6] = {};
  ZORDlgMagnitudeEditor* matrixP_[6] = {};
  ZORDlgMagnitudeEditor* pointEditors_[3] = {};
  ZORDlgMagnitudeEditor* matrixAS_[6] = {};
  ZORDlgMagnitudeEditor* axisSystemEditors_[12] = {}; // O, U, V, W; x, y, z each
  ZORDlgMagnitudeEditor* momentsEditors_[3] = {};     // M1, M2, M3
  ZORDlgMagnitudeEditor* axesEditors_[9] = {};        // A1X, A1Y, A1Z, A2X, ...
  ZORDlgMagnitudeEditor* equivalentEditor_ = nullptr;
};
