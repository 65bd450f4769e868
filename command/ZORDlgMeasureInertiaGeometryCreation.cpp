/*
 * Turns an inertia measure into geometry of a part: a point at the centre, or an axis system made
 * of the centre and the three columns of a matrix. The constructor finds the part, decides whether
 * the geometry may stay linked to the measure, and builds the widgets. The radio buttons set
 * associative_, which the two creation buttons hand to creator_. OK keeps the result and reports
 * to the owning dialog, while Cancel has creator_ delete what it made. The owner can disappear
 * first, so it is reached only through LiveOwner.
 */
#include "ZORDlgMeasureInertiaGeometryCreation.h"

#include <cstring>

#include "ZORDlgMeasureInertiaDialog.h"
#include "ZORQelMeasFeatServices.h"
#include "ZORQelMeasureGeomCreation.h"
#include "ZORQelMessages.h"
#include "dialog/ZORDlgFrame.h"
#include "dialog/ZORDlgPushButton.h"
#include "dialog/ZORDlgRadioButton.h"
#include "math/ZORMathAxis.h"
#include "path/ZORPathElement.h"
#include "system/ZORUnicodeString.h"

namespace {

constexpr const char* kCatalog = "ZORDlgMeasureGeometryCreation";
constexpr unsigned long long kInformationStyle = 0x4000000;
constexpr const char* kAssociativeName = "AssocGeomRadioButton";
constexpr const char* kPlainName = "NoAssocGeomRadioButton";
constexpr const char* kCogName = "GeomCreationCOG";
constexpr const char* kAxesName = "GeomCreationMatrix";

} // namespace

// The static local is filled on the first call, and later calls return the same object.
ZORMetaClass* ZORDlgMeasureInertiaGeometryCreation::MetaObject() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORDlgMeasureInertiaGeometryCreation", ZORImplementation,
      fct_RetrieveMetaObject("ZORCommand", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommand)),
      "ZORNull", "Brenvost", sizeof(ZORDlgMeasureInertiaGeometryCreation));
  return meta;
}

ZORDlgMeasureInertiaGeometryCreation::ZORDlgMeasureInertiaGeometryCreation(
    ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner, ZORPathElement* path,
    const ZORISiMeasureInertia_var* measure, const double centre[3], const ZORMath3x3Matrix& axes)
    : ZORDlgDialog(parent, "MeasInertiaGeometryCreation", ZORDlgOkCancelStyle2), owner_(owner),
      axes_(axes) {
  // The token lets LiveOwner tell later whether the raw pointer still refers to an existing
  // dialog.
  if (owner_) ownerLife_ = owner_->GetLivenessToken();
  if (centre) centre_ = ZORMathPoint(centre[0], centre[1], centre[2]);

  if (path) {
    // Only the first element met when walking up from the leaf is tried. If it is not a part,
    // part_ stays null and the dialog stops below, without widgets or callbacks.
    path->InitToLeafElement();
    part_ = ZORIPrtPart_var(path->NextFatherElement());
  }
  if (!part_) return; // an inert dialog: nothing can be created

  ZORISiMeasureInertia_var held = measure ? *measure : ZORISiMeasureInertia_var();
  measure_ = ZORISpecObject_var(held);
  creator_ = new ZORQelMeasureGeomCreation(measure_, part_);

  // Values up to 1 allow associative geometry, 2 forbids it. It starts at 2 and drops to 0 only if
  // the measure returns its selection. The product name "MultiSelection" then sets it back to 2,
  // so that test has to come last.
  associativity_ = 2;
  if (!!held) {
    ZORPathElement_var selection(new ZORPathElement());
    if (selection) {
      // The handle has taken its own reference, so the one from `new` is given back and the handle
      // alone keeps the path alive.
      selection->Release();
      if (held->GetSelection(selection) >= 0) associativity_ = 0;
    }
    ZORUnicodeString product;
    if (held->GetProductName(product) >= 0 &&
        std::strcmp(product.ConvertToChar(), "MultiSelection") == 0)
      associativity_ = 2;
  }

  // Must be set before Build, whose initial radio choice can change it to 1 through
  // OnAssociativityChanged.
  associative_ = 0;
  Build();
  AddCallback(this, ZORDlgDialog::DIALOG_OK, &ZORDlgMeasureInertiaGeometryCreation::OnOK);
  AddCallback(this, ZORDlgDialog::DIALOG_CANCEL, &ZORDlgMeasureInertiaGeometryCreation::OnCancel);
  // Closing the window counts as cancelling, so created geometry is removed then too.
  AddCallback(this, ZORDlgDialog::WINDOW_CLOSE, &ZORDlgMeasureInertiaGeometryCreation::OnCancel);
  SetVisibility(ZORDlgShow);
}

ZORDlgMeasureInertiaGeometryCreation::~ZORDlgMeasureInertiaGeometryCreation() {
  // The dialog owns creator_, and deletes it before letting go of the part and measure it was
  // built with.
  delete creator_;
  creator_ = nullptr;
  associativeButton_ = nullptr;
  plainButton_ = nullptr;
  cogButton_ = nullptr;
  axesButton_ = nullptr;
  owner_ = nullptr;
  part_ = nullptr;
  measure_ = nullptr;
}

// Level 0 gives this dialog's own catalogue. Higher levels go to the base class one step lower, so
// level 2 here is level 1 there.
ZORString ZORDlgMeasureInertiaGeometryCreation::GetResourceFilename(int level) const {
  if (level <= 0) return ZORString(kCatalog);
  return ZORDlgDialog::GetResourceFilename(level - 1);
}

// Fails if there is no creator, as in a dialog opened without a part.
ZORResult
ZORDlgMeasureInertiaGeometryCreation::StoreTransformation(ZORMathTransformation transformation) {
  if (!creator_) return E_FAIL;
  return creator_->StoreTransformation(transformation);
}

void ZORDlgMeasureInertiaGeometryCreation::Build() {
  auto* choice = new ZORDlgFrame(this, "AssociativeGeomFrame", 0x80000);
  SetHorizontalAttachment(0, 5, {choice});
  associativeButton_ = new ZORDlgRadioButton(choice, kAssociativeName);
  plainButton_ = new ZORDlgRadioButton(choice, kPlainName);
  choice->SetHorizontalAttachment(0, 5, {associativeButton_, plainButton_});

  // Registered first, so that the initial choice sets the option.
  AddCallback(associativeButton_, ZORDlgRadioButton::RADIO_CHANGED,
              &ZORDlgMeasureInertiaGeometryCreation::OnAssociativityChanged);
  AddCallback(plainButton_, ZORDlgRadioButton::RADIO_CHANGED,
              &ZORDlgMeasureInertiaGeometryCreation::OnAssociativityChanged);
  // If a link is not possible, the associative button stays visible but locked and the plain one
  // is checked.
  if (associativity_ <= 1) {
    associativeButton_->SetState(ZORDlgChecked, 1);
  } else {
    associativeButton_->SetSensitivity(ZORDlgInsensitive);
    plainButton_->SetState(ZORDlgChecked, 1);
  }

  auto* create = new ZORDlgFrame(this, "CreateGeomFrame", 0x40000);
  SetHorizontalAttachment(1, 5, {create});
  cogButton_ = new ZORDlgPushButton(create, kCogName);
  axesButton_ = new ZORDlgPushButton(create, kAxesName);
  create->SetHorizontalAttachment(0, 5, {cogButton_});
  create->SetHorizontalAttachment(1, 5, {axesButton_});
  AddCallback(cogButton_, ZORDlgPushButton::ACTIVATED,
              &ZORDlgMeasureInertiaGeometryCreation::OnCreateButton);
  AddCallback(axesButton_, ZORDlgPushButton::ACTIVATED,
              &ZORDlgMeasureInertiaGeometryCreation::OnCreateButton);
}

void ZORDlgMeasureInertiaGeometryCreation::OnAssociativityChanged(const char*,
                                                                  ZORBaseUnknown* sender,
                                                                  ZORBaseUnknown*, void*,
                                                                  ZORCallback) {
  // Each button speaks only for itself once checked: the group's order of
  // notifications then never matters.
  auto* button = dynamic_cast<ZORDlgRadioButton*>(sender);
  if (!button || button->GetState() != ZORDlgChecked) return;
  if (button == associativeButton_)
    associative_ = 1;
  else if (button == plainButton_)
    associative_ = 0;
}

// Tells whether the part that would receive linked geometry is itself among the measured objects:
// the part would then depend on the measure and the measure on the part. Plain geometry cannot
// cause this, and an unreadable list counts as no cycle.
bool ZORDlgMeasureInertiaGeometryCreation::MakesUpdateCycle() {
  if (associative_ != 1 || !part_) return false;
  ZORISiMeasureInertia_var inertia(measure_);
  if (!inertia) return false;
  ZORListValZORISpecObject_var measured;
  if (ZORQelMeasFeatServices::GetSpecObjList(inertia, measured) < 0) return false;
  // The list is indexed from 1 to Size() inclusive.
  for (int i = 1; i <= measured.Size(); ++i)
    if (ZORIsSameObject(measured[i], part_)) return true;
  return false;
}

void ZORDlgMeasureInertiaGeometryCreation::OnCreateButton(const char*, ZORBaseUnknown* sender,
                                                          ZORBaseUnknown*, void*, ZORCallback) {
  auto* button = dynamic_cast<ZORDlgPushButton*>(sender);
  if (!button) return;
  // Tested before the button is locked, so the user can switch to plain geometry and press it
  // again.
  if (MakesUpdateCycle()) {
    QEL_DlgNotify(this, kCatalog, "Information", "GeomCreationUpdateCycle", kInformationStyle);
    return;
  }
  const bool cog = button == cogButton_;
  if (!cog && button != axesButton_) return;
  // Locked before the attempt and not unlocked here afterwards, even on failure, so each kind of
  // geometry gets one attempt per dialog.
  button->SetSensitivity(ZORDlgInsensitive);
  if (!creator_) return;

  const unsigned char associative = associative_;
  // Starts as a failure, so a linked creation whose measure has no container ends in the same
  // error message as a failed one.
  ZORResult result = E_FAIL;
  // Associative geometry follows the measure: it needs a measure that is
  // still in a document.
  if (associative != 1 || (!!measure_ && measure_->GetFeatContainer())) {
    if (cog) {
      ZORMathPoint centre = centre_;
      result = creator_->CreateCOG(associative, centre);
    } else {
      // Matrix columns are numbered from 1; they give the three directions of the axis system,
      // with the centre as its origin.
      ZORMathAxis axis(centre_, axes_.GetColumn(1), axes_.GetColumn(2), axes_.GetColumn(3));
      result = creator_->CreateAxisSystem(associative, axis);
    }
  }
  if (result < 0) {
    QEL_DlgNotify(this, kCatalog, "Information",
                  cog ? "GeomCreationCOGError" : "GeomCreationMatrixError", kInformationStyle);
    return;
  }
  // Stays true once set, even if plain geometry is created later.
  if (associative == 1) associativeMade_ = true;
}

void ZORDlgMeasureInertiaGeometryCreation::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                void*, ZORCallback) {
  if (ZORDlgMeasureInertiaDialog* owner = LiveOwner()) {
    // The owner is looked up again after this call instead of reusing the pointer, as it may be
    // gone by then.
    owner->CheckKeepState(associative_);
    // The measure now drives geometry of the part: it must outlive the
    // command even when the command is cancelled.
    if (associative_ == 1 && associativeMade_ && LiveOwner()) LiveOwner()->ConfirmCurrentMeasure();
  }
  RequestDelayedDestruction();
}

void ZORDlgMeasureInertiaGeometryCreation::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                    void*, ZORCallback) {
  // Removes everything created through this dialog, linked or not.
  if (creator_) creator_->DeleteAllCreatedFeature();
  RequestDelayedDestruction();
}

// Returns null if no owner was given or if its token has expired. The result should not be kept
// across calls that could close the owner.
ZORDlgMeasureInertiaDialog* ZORDlgMeasureInertiaGeometryCreation::LiveOwner() const {
  return owner_ && !ownerLife_.expired() ? owner_ : nullptr;
}
