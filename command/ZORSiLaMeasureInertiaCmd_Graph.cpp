// The state graph of the inertia command and its small condition methods.
#include "ZORSiLaMeasureInertiaCmd.h"

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORQelMessages.h"
#include "command/ZORDialogAgent.h"
#include "command/ZORIndicationAgent.h"
#include "command/ZORPathElementAgent.h"
#include "frame/ZORFrmEditor.h"
#include "frame/ZORSO.h"
#include "math/ZORMathPlane.h"
#include "ZORQelRegistration.h"

ZOR_QEL_TRACE(QELNTrace);

namespace {

ZORString StateId(const char* key) {
  return GetStringFromCatalog("ZORDlgMeasureInertiaDialog", key);
}

ZORIndicationAgent* NewIndication(const char* name) {
  auto* agent = new ZORIndicationAgent(name);
  agent->SetMathPlane(ZORMathPlane());
  agent->SetBehavior(0x808000);
  return agent;
}

// A null interfaceName leaves the agent without a type list, as for the inertia selection. The
// three reference agents each accept one measurable interface.
ZORPathElementAgent* NewPathAgent(const char* name, const char* interfaceName) {
  auto* agent = new ZORPathElementAgent(name, nullptr, 0);
  if (interfaceName) agent->SetOrderedTypeList({interfaceName});
  agent->SetBehavior(0x808000);
  return agent;
}

} // namespace

// Resets an agent's acquisition so that its next input can trigger a transition again. The
// optional behaviour is set before the reset, and a null agent is ignored.
void ZORSiLaMeasureInertiaCmd::Rearm(ZORDialogAgent* agent, bool with0x20) {
  if (!agent) return;
  if (with0x20) agent->SetBehavior(0x20);
  agent->InitializeAcquisition();
}

// Builds one main state for the inertia selection and one state for each kind of reference. Agents
// are created first, then attached to the states, then used in the transition conditions, which
// capture their pointers. Actual work happens inside the conditions: a method that answers false
// has done its job and leaves the state unchanged. Nothing is built when the command is inactive
// or editing a measure.
void ZORSiLaMeasureInertiaCmd::BuildGraph() {
  QELNTrace.Trace("In ZORSiLaMeasureInertiaCmd::BuildGraph");
  if (!active_ || editMode_) return;

  // The string returned by StateId is a temporary that lives until the end of this statement, so
  // its character pointer must not be kept for later.
  indicateInertiaState_ = GetInitialState(StateId("IndicateInertiaMsg").CastToCharPtr());
  indicateAxisSystemState_ = AddDialogState(StateId("IndicateAxisSystemMsg").CastToCharPtr());
  indicatePtState_ = AddDialogState(StateId("IndicatePtMsg").CastToCharPtr());
  indicateAxisState_ = AddDialogState(StateId("IndicateAxisMsg").CastToCharPtr());

  indication_ = NewIndication("Indication");
  indicationAS_ = NewIndication("IndicationAS");
  indicationPT_ = NewIndication("IndicationPT");
  indicationAX_ = NewIndication("IndicationAX");
  inertia_ = NewPathAgent("Inertia", nullptr);
  inertia_->SetBehavior(0x40000);
  AddCSOClient(inertia_);
  axisSystem_ = NewPathAgent("AxisSystem", "ZORIMeasurableAxisSystem");
  AddCSOClient(axisSystem_);
  pt_ = NewPathAgent("Pt", "ZORIMeasurablePoint");
  AddCSOClient(pt_);
  axis_ = NewPathAgent("Axis", "ZORIMeasurableLine");
  AddCSOClient(axis_);
  itemToAxisSystem_ = new ZORDialogAgent("ItemToAxisSystem", 0, 3);
  itemToPt_ = new ZORDialogAgent("ItemToPt", 0, 3);
  itemToAxis_ = new ZORDialogAgent("ItemToAxis", 0, 3);
  mesureTo3D_ = new ZORDialogAgent("MesureTo3D", 0, 3);
  mesureTo2D_ = new ZORDialogAgent("MesureTo2D", 0, 3);

  // The agent that leads to a reference state is also attached to that state, since the same agent
  // brings the command back. The 2D and 3D agents are attached to all four states so that the
  // switch works from any of them.
  for (ZORDialogAgent* a : std::initializer_list<ZORDialogAgent*>{
           inertia_, indication_, itemToAxisSystem_, itemToPt_, itemToAxis_, mesureTo3D_,
           mesureTo2D_})
    indicateInertiaState_->AddDialogAgent(a);
  for (ZORDialogAgent* a : std::initializer_list<ZORDialogAgent*>{
           axisSystem_, itemToAxisSystem_, indicationAS_, mesureTo3D_, mesureTo2D_})
    indicateAxisSystemState_->AddDialogAgent(a);
  for (ZORDialogAgent* a : std::initializer_list<ZORDialogAgent*>{pt_, itemToPt_, indicationPT_,
                                                                   mesureTo3D_, mesureTo2D_})
    indicatePtState_->AddDialogAgent(a);
  for (ZORDialogAgent* a : std::initializer_list<ZORDialogAgent*>{
           axis_, itemToAxis_, indicationAX_, mesureTo3D_, mesureTo2D_})
    indicateAxisState_->AddDialogAgent(a);

  for (ZORDialogAgent* a : std::initializer_list<ZORDialogAgent*>{
           indication_, inertia_, axisSystem_, pt_, axis_, itemToAxisSystem_, itemToPt_,
           itemToAxis_, mesureTo3D_, mesureTo2D_})
    a->InitializeAcquisition();

  using C = ZORSiLaMeasureInertiaCmd;
  auto out = [this](ZORDialogAgent* a) { return IsOutputSetCondition(a); };
  auto last = [this](ZORDialogAgent* a) { return IsLastModifiedAgentCondition(a, nullptr); };
  auto both = [this](ZORCondition* a, ZORCondition* b) { return AndCondition(a, b); };
  ZORDialogState* const I = indicateInertiaState_;
  ZORDialogState* const AS = indicateAxisSystemState_;
  ZORDialogState* const PT = indicatePtState_;
  ZORDialogState* const AX = indicateAxisState_;

  AddTransition(I, AS, both(out(itemToAxisSystem_), Condition(&C::IsAxisSystemModeOn)));
  AddTransition(AS, I, both(out(itemToAxisSystem_), Condition(&C::IsAxisSystemModeOff)));
  AddTransition(I, PT, both(out(itemToPt_), Condition(&C::IsPointModeOn)));
  AddTransition(PT, I, both(out(itemToPt_), Condition(&C::IsPointModeOff)));
  AddTransition(I, AX, both(out(itemToAxis_), Condition(&C::IsAxisModeOn)));
  AddTransition(AX, I, both(out(itemToAxis_), Condition(&C::IsAxisModeOff)));
  for (ZORDialogState* from : {I, PT, AX, AS})
    AddTransition(from, I, both(out(mesureTo3D_), Condition(&C::SwitchTo3D)));
  for (ZORDialogState* from : {I, PT, AX, AS})
    AddTransition(from, I, both(out(mesureTo2D_), Condition(&C::SwitchTo2D)));
  // The work methods answer false, so the engine never evaluates what
  // follows them; the clearing methods are kept with the work they belong to.
  AddTransition(I, I,
                both(out(inertia_),
                     both(Condition(&C::OnInertiaSelection),
                          both(Condition(&C::ClearInertiaResult), Condition(&C::RearmInertiaAgent)))));
  // Preselection is tied to the last modified agent, whereas a selection waits for the agent's
  // output to be set. The reference states make the same distinction.
  AddTransition(I, I, both(last(inertia_), Condition(&C::OnInertiaPreselection)));
  AddTransition(I, I, both(last(indication_), Condition(&C::OnIndicationPreselection)));
  AddTransition(AS, AS,
                both(out(axisSystem_),
                     both(Condition(&C::OnAxisSystemSelection),
                          both(Condition(&C::ClearAxisSystemResult),
                               Condition(&C::HighlightAxisSystem)))));
  AddTransition(AS, AS, both(last(axisSystem_), Condition(&C::OnAxisSystemPreselection)));
  AddTransition(AS, AS, both(out(indicationAS_), Condition(&C::OnEmptyAxisSystemIndication)));
  AddTransition(AS, AS, both(last(indicationAS_), Condition(&C::OnAxisSystemIndicationPreselection)));
  AddTransition(AX, AX,
                both(out(axis_), both(Condition(&C::OnAxisSelection),
                                      both(Condition(&C::ClearAxisResult), Condition(&C::HighlightAxis)))));
  AddTransition(AX, AX, both(last(axis_), Condition(&C::OnAxisPreselection)));
  AddTransition(AX, AX, both(out(indicationAX_), Condition(&C::OnEmptyAxisIndication)));
  AddTransition(AX, AX, both(last(indicationAX_), Condition(&C::OnAxisIndicationPreselection)));
  AddTransition(PT, PT,
                both(out(pt_), both(Condition(&C::OnPointSelection),
                                    both(Condition(&C::ClearPointResult), Condition(&C::HighlightPoint)))));
  AddTransition(PT, PT, both(last(pt_), Condition(&C::OnPointPreselection)));
  AddTransition(PT, PT, both(out(indicationPT_), Condition(&C::OnEmptyPointIndication)));
  AddTransition(PT, PT, both(last(indicationPT_), Condition(&C::OnPointIndicationPreselection)));

  Cursor(0);
  QELNTrace.Trace("Out ZORSiLaMeasureInertiaCmd::BuildGraph");
}

// The mode is read before the agent is rearmed, and the rearming happens whatever the answer. A
// request that doesn't fit the current state is thus used up instead of staying set on the agent.
bool ZORSiLaMeasureInertiaCmd::IsAxisSystemModeOn(void*) {
  const int mode = axisSystemMode_;
  Rearm(itemToAxisSystem_, false);
  return mode != 0;
}
// Exact opposite of IsAxisSystemModeOn for the way back, with the same rearming.
bool ZORSiLaMeasureInertiaCmd::IsAxisSystemModeOff(void*) {
  const int mode = axisSystemMode_;
  Rearm(itemToAxisSystem_, false);
  return mode == 0;
}
// Works on itemToPt_ as IsAxisSystemModeOn does on its own agent: it answers from the mode, and
// rearms in either case.
bool ZORSiLaMeasureInertiaCmd::IsPointModeOn(void*) {
  const int mode = pointMode_;
  Rearm(itemToPt_, false);
  return mode != 0;
}
bool ZORSiLaMeasureInertiaCmd::IsPointModeOff(void*) {
  const int mode = pointMode_;
  Rearm(itemToPt_, false);
  return mode == 0;
}
// Same pattern for itemToAxis_; the agent is rearmed even when the answer is false.
bool ZORSiLaMeasureInertiaCmd::IsAxisModeOn(void*) {
  const int mode = axisMode_;
  Rearm(itemToAxis_, false);
  return mode != 0;
}
bool ZORSiLaMeasureInertiaCmd::IsAxisModeOff(void*) {
  const int mode = axisMode_;
  Rearm(itemToAxis_, false);
  return mode == 0;
}

// Drops what belongs to the previous kind of measurement: reference modes, displayed
// representations and reference geometry. The current measure goes as well when keepState_ is 0
// and it is still temporary.
void ZORSiLaMeasureInertiaCmd::Switch2D(int newFlag) {
  is2D_ = newFlag;
  axisMode_ = pointMode_ = axisSystemMode_ = 0;
  RemoveDisplayedReps();
  if (keepState_ == 0) ReleaseCurrentTemporaryFeature();
  DeleteReferences();
}

// Answers true only when the flag really changes. With is2D_ at 0 it switches and the command
// moves to the main state; a second request finds 1, answers false and leaves everything in place,
// but still rearms the agent.
bool ZORSiLaMeasureInertiaCmd::SwitchTo2D(void*) {
  const bool changed = is2D_ == 0;
  if (changed) Switch2D(1);
  Rearm(mesureTo2D_, false);
  return changed;
}

// Mirror of SwitchTo2D: it acts only when is2D_ is 1.
bool ZORSiLaMeasureInertiaCmd::SwitchTo3D(void*) {
  const bool changed = is2D_ == 1;
  if (changed) Switch2D(0);
  Rearm(mesureTo3D_, false);
  return changed;
}

bool ZORSiLaMeasureInertiaCmd::OnIndicationPreselection(void*) {
  Cursor(0);
  Rearm(indication_, true);
  return false;
}

// A click on nothing warns only while the axis system mode is on. The agent is rearmed either way,
// so the next click is received, and false keeps the command in this state.
bool ZORSiLaMeasureInertiaCmd::OnEmptyAxisSystemIndication(void*) {
  Cursor(8);
  if (axisSystemMode_) WarnNotSelectionAxisSystem();
  Rearm(indicationAS_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnEmptyAxisIndication(void*) {
  Cursor(8);
  if (axisMode_) WarnNotSelectionAxis();
  Rearm(indicationAX_, true);
  return false;
}

// As for the axis system, the warning depends on the mode and the rearming does not.
bool ZORSiLaMeasureInertiaCmd::OnEmptyPointIndication(void*) {
  Cursor(8);
  if (pointMode_) WarnNotSelectionPt();
  Rearm(indicationPT_, true);
  return false;
}

// Moving over empty space sets the same cursor as an empty click but gives no warning.
bool ZORSiLaMeasureInertiaCmd::OnAxisSystemIndicationPreselection(void*) {
  Cursor(8);
  Rearm(indicationAS_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnAxisIndicationPreselection(void*) {
  Cursor(8);
  Rearm(indicationAX_, true);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::OnPointIndicationPreselection(void*) {
  Cursor(8);
  Rearm(indicationPT_, true);
  return false;
}

// Clears the dialog's results and the axes and box shown in the viewer. It leaves result_ and the
// current measure alone.
bool ZORSiLaMeasureInertiaCmd::ClearInertiaResult(void*) {
  if (dialog_) dialog_->ResetResults();
  RemoveDisplayedReps();
  Rearm(inertia_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::RearmInertiaAgent(void*) {
  Rearm(inertia_, false);
  return false;
}

namespace {
// Does nothing without a current editor or a path, so callers can pass a reference that was never
// picked.
void RemoveFromHSO(ZORPathElement* path) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor && path) editor->GetHSO()->RemoveElement(path);
}
void AddToHSO(ZORPathElement* path) {
  ZORFrmEditor* editor = ZORFrmEditor::GetCurrentEditor();
  if (editor && path) editor->GetHSO()->AddElement(path);
}
} // namespace

// Removes the highlight and empties the dialog tab, but keeps axisSystemPath_ and the reference
// itself, so HighlightAxisSystem can still add the same path again.
bool ZORSiLaMeasureInertiaCmd::ClearAxisSystemResult(void*) {
  RemoveFromHSO(axisSystemPath_);
  if (dialog_) dialog_->ClearAxisSystemTab();
  Rearm(axisSystem_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::ClearAxisResult(void*) {
  RemoveFromHSO(axisPath_);
  if (dialog_) dialog_->ClearAxisTab();
  Rearm(axis_, false);
  return false;
}

// Only the highlight and the tab go; pointPath_ stays held by the command.
bool ZORSiLaMeasureInertiaCmd::ClearPointResult(void*) {
  RemoveFromHSO(pointPath_);
  if (dialog_) dialog_->ClearPointTab();
  Rearm(pt_, false);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::HighlightAxisSystem(void*) {
  AddToHSO(axisSystemPath_);
  return false;
}

bool ZORSiLaMeasureInertiaCmd::HighlightAxis(void*) {
  AddToHSO(axisPath_);
  return false;
}

// Adds the stored path, not the agent's current value, so it has no effect until a point has been
// kept.
bool ZORSiLaMeasureInertiaCmd::HighlightPoint(void*) {
  AddToHSO(pointPath_);
  return false;
}
