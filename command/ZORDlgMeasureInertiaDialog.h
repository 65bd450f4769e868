#pragma once
// The main dialog of the interactive inertia command, as the command sees
// it: the operations the command calls on it. The dialog's widgets and
// callbacks are built elsewhere; this class only records what it receives.
#include <string>
#include <vector>

#include "ZORQelInertiaExport.h"
#include "dialog/ZORDlgDialog.h"
#include "math/ZORMathAxis.h"
#include "measure/ZORISiMeasureInertia.h"
#include "system/ZORUnicodeString.h"

class ZORMeasureInertia;
class ZORSiLaMeasureInertiaCmd;

class ZOR_QEL_EXPORT ZORDlgMeasureInertiaDialog : public ZORDlgDialog {
public:
  // Made under `parent` (may be null) for `command` (borrowed; may be null),
  // in mode 0 (command) or 1 (edit of `editedMeasure`), in 2-D when `is2D` is 1.
  ZORDlgMeasureInertiaDialog(ZORDialog* parent, ZORISiMeasureInertia_var editedMeasure,
                             ZORSiLaMeasureInertiaCmd* command, int mode, int is2D);

  // --- Calls of the command ------------------------------------------------
  // Empties the result area.
  void ResetResults();
  // The measure the dialog shows and writes its options into (may be empty).
  void SetEditedMeasure(ZORISiMeasureInertia_var measure);
  // Shows `result` (borrowed for the call) under the selection and leaf names;
  // `type` is the item type shown (2, 3 or 8), `status` the calculation status
  // (0 exact), `last` 1 for the 2-D layout.
  void SetSelectionText(const ZORUnicodeString& selectionName, const ZORUnicodeString& leafName,
                        ZORMeasureInertia* result, int type, int status, int last);
  // Makes the shown-elements option insensitive while a selection is held.
  void SetShownElemsInsensitive();
  // The axis-system page: a copy of `axis` (mm) and its name; null clears it.
  void FillAxisSystemTab(const ZORMathAxis* axis, const ZORUnicodeString& name);
  void ClearAxisSystemTab();
  void ClearAxisTab();
  void ClearPointTab();
  // The command ends: the dialog forgets the command and everything it
  // borrowed from it. A repeated call is ignored.
  void DetachCommand();
  // Closes the dialog: it forgets the command and requests its own delayed
  // destruction. A repeated call is ignored.
  void RequestClose();

  // --- What the dialog holds -----------------------------------------------
  ZORSiLaMeasureInertiaCmd* GetCommand() const { return command_; }
  int GetMode() const { return mode_; }
  int Is2D() const { return is2D_; }
  const ZORISiMeasureInertia_var& GetEditedMeasure() const { return edited_; }
  // Every call received, in order ("ResetResults", "SetSelectionText 3 0 0", ...).
  const std::vector<std::string>& GetCalls() const { return calls_; }
  // The values shown by the last SetSelectionText (SI units: m2, m3, kg,
  // kg/m3, m), until the next ResetResults.
  struct Shown {
    bool set = false;
    std::string selectionName;
    int type = 0;
    double area = 0, volume = 0, mass = 0, density = 0;
    double center[3] = {0, 0, 0};
  };
  const Shown& GetShown() const { return shown_; }
  bool HasAxisSystemTab() const { return hasAxisSystem_; }
  const ZORMathAxis& GetAxisSystemTab() const { return axisSystem_; }

protected:
  ~ZORDlgMeasureInertiaDialog() override;

private:
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  ZORSiLaMeasureInertiaCmd* command_;
  ZORISiMeasureInertia_var edited_;
  int mode_;
  int is2D_;
  bool detached_ = false;
  bool closing_ = false;
  std::vector<std::string> calls_;
  Shown shown_;
  bool hasAxisSystem_ = false;
  ZORMathAxis axisSystem_;
};
