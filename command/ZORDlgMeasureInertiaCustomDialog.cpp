/*
 * Lets the user tick which inertia quantities the main dialog shows, working on its own copy of
 * the 40 display flags. A table drives the construction: a row names a button, the flag it toggles
 * and when it is greyed, and the flag index comes back as callback data to one shared handler.
 * Ticks stay local until APPLY or OK runs HandOver, which merges in the owner's other flags, saves
 * them in command mode and hands them on. OK, Cancel and closing the window end in Close, which
 * must tell the owner before the pointer to it is dropped.
 */
#include "ZORDlgMeasureInertiaCustomDialog.h"

#include <cstdint>
#include <cstring>

#include "ZORDlgMeasureInertiaDialog.h"
#include "dialog/ZORDlgCheckButton.h"
#include "dialog/ZORDlgFrame.h"
#include "system/ZORSettingRepository.h"

namespace {

// The quantities the user can choose, in the order of their buttons. The
// flags without a button (the keep and only-main-bodies options, 16 and up)
// belong to the main dialog.
constexpr int kButtonFlags = 14;

// When a row is greyed: In2D needs twoD_ 1, while In2DOrEdit is also met by mode_ 1. A Never row
// can still be blocked through its frame.
enum Greyed { Never = 0, In2D = 1, In2DOrEdit = 2 };

struct ButtonRow {
  const char* name;
  int flag;
  Greyed greyed;
};

// Array order is creation order. The flags cover 0 to 13 once each, matching kButtonFlags; a flag
// of 14 or more here would be overwritten by the owner's value in HandOver.
constexpr ButtonRow kButtons[] = {
    {"Description", 0, Never},
    {"Equivalent", 13, In2D},
    {"Area", 2, Never},
    {"Volume", 1, In2D},
    {"Density", 4, In2D},
    {"Mass", 5, In2D},
    {"COfG", 3, Never},
    {"Moments", 6, Never},
    {"Axes", 7, Never},
    {"InertiaMatrix", 8, Never},
    {"InertiaMatrix_O", 10, In2D},
    {"InertiaMatrix_P", 11, In2DOrEdit},
    {"Axis", 9, In2DOrEdit},
    {"InertiaMatrix_AS", 12, In2D},
};

// The main dialog's constructor reads the setting under the same repository and key, so both
// places must change together.
constexpr const char* kRepository = "Wendrix";
constexpr const char* kSettingKey = "MeasInertiaCustomisation";

// Item types whose results an edited measure can show differently.
bool EditableItemType(int itemType) {
  return itemType == 2 || itemType == 3 || itemType == 4 || itemType == 8;
}

} // namespace

ZORMetaClass* ZORDlgMeasureInertiaCustomDialog::MetaObject() {
  static ZORMetaClass* meta = fct_RetrieveMetaObject(
      "ZORDlgMeasureInertiaCustomDialog", ZORImplementation,
      fct_RetrieveMetaObject("ZORCommand", ZORTypeDescription, ZORBaseUnknown::MetaObject(),
                             nullptr, "ZORHost", sizeof(ZORCommand)),
      "ZORNull", "Brenvost", sizeof(ZORDlgMeasureInertiaCustomDialog));
  return meta;
}

ZORDlgMeasureInertiaCustomDialog::ZORDlgMeasureInertiaCustomDialog(
    ZORDialog* parent, ZORDlgMeasureInertiaDialog* owner, int mode, int itemType, const int* flags,
    int twoD)
    : ZORDlgDialog(parent, "MeasInertiaCustomise", ZORDlgOkApplyCancelStyle), owner_(owner),
      mode_(mode), twoD_(twoD) {
  // Copies 40 ints, so a shorter array would be read past its end. It must precede Build, which
  // takes the button states from flags_.
  if (flags) std::memcpy(flags_, flags, sizeof flags_);
  Build(itemType);
  AddCallback(this, ZORDlgDialog::DIALOG_APPLY, &ZORDlgMeasureInertiaCustomDialog::OnApply);
  AddCallback(this, ZORDlgDialog::DIALOG_OK, &ZORDlgMeasureInertiaCustomDialog::OnOK);
  AddCallback(this, ZORDlgDialog::DIALOG_CANCEL, &ZORDlgMeasureInertiaCustomDialog::OnCancel);
  AddCallback(this, ZORDlgDialog::WINDOW_CLOSE, &ZORDlgMeasureInertiaCustomDialog::OnCancel);
  SetVisibility(ZORDlgShow);
}

ZORDlgMeasureInertiaCustomDialog::~ZORDlgMeasureInertiaCustomDialog() { owner_ = nullptr; }

ZORString ZORDlgMeasureInertiaCustomDialog::GetResourceFilename(int level) const {
  if (level <= 0) return ZORString("ZORDlgMeasureInertiaCustomDialog");
  return ZORDlgDialog::GetResourceFilename(level - 1);
}

void ZORDlgMeasureInertiaCustomDialog::Build(int itemType) {
  SetDefaultOrientation(1);
  auto* frame = new ZORDlgFrame(this, "VolumeFrame", 0);
  frame->SetDefaultOrientation(0);
  if (mode_ == 1 && !EditableItemType(itemType)) frame->SetSensitivity(ZORDlgInsensitive);
  for (const ButtonRow& row : kButtons) {
    // For example, with twoD_ 0 and mode_ 1, "Axis" is greyed but "Volume" is not; with twoD_ 1
    // both are.
    const bool greyed =
        (row.greyed != Never && twoD_ == 1) || (row.greyed == In2DOrEdit && mode_ == 1);
    AddCheckButton(frame, row.name, row.flag, greyed ? ZORDlgInsensitive : ZORDlgSensitive);
  }
}

void ZORDlgMeasureInertiaCustomDialog::AddCheckButton(ZORDialog* frame, const char* name, int flag,
                                                      int sensitivity) {
  auto* button = new ZORDlgCheckButton(frame, name, 0);
  button->SetSensitivity(sensitivity);
  // A greyed button gets no callback, so its flag keeps the value it came with. The index itself
  // is packed into the data pointer, so there is nothing to free.
  if (sensitivity == ZORDlgSensitive)
    AddCallback(button, ZORDlgCheckButton::CHECK_CHANGED,
                &ZORDlgMeasureInertiaCustomDialog::OnCheckButtonChanged,
                reinterpret_cast<void*>(static_cast<std::intptr_t>(flag)));
  button->SetState(flags_[flag] ? ZORDlgChecked : ZORDlgUnchecked, 1);
}

void ZORDlgMeasureInertiaCustomDialog::OnCheckButtonChanged(const char*, ZORBaseUnknown* sender,
                                                            ZORBaseUnknown*, void* data,
                                                            ZORCallback) {
  const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
  if (index < 0 || index >= kFlagCount) return;
  auto* button = dynamic_cast<ZORDlgCheckButton*>(sender);
  // A sender that is not a check button counts as unchecked and clears the flag.
  flags_[index] = button && button->GetState() == ZORDlgChecked ? 1 : 0;
}

void ZORDlgMeasureInertiaCustomDialog::HandOver() {
  // Only the quantities are this dialog's choice: the other flags are taken
  // as the main dialog holds them now, so that an option changed there while
  // this dialog was open is not reverted.
  if (owner_) {
    int current[kFlagCount] = {};
    owner_->GetDisplayFlags(current);
    // Ticks at 0 to 13 stay; 14 to 39 come from the owner.
    for (int i = kButtonFlags; i < kFlagCount; ++i)
      flags_[i] = current[i];
  }
  // Saving follows the merge, so the setting also holds the owner's present options. An edit
  // leaves the user's setting alone.
  if (mode_ != 1) SaveCustomisation();
  if (owner_) owner_->ApplyCustomisation(flags_);
}

void ZORDlgMeasureInertiaCustomDialog::OnApply(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                               ZORCallback) {
  HandOver();
  SetFocusOn(this);
}

void ZORDlgMeasureInertiaCustomDialog::OnOK(const char*, ZORBaseUnknown*, ZORBaseUnknown*, void*,
                                            ZORCallback) {
  // HandOver has to run first, because Close clears owner_.
  HandOver();
  Close();
}

void ZORDlgMeasureInertiaCustomDialog::OnCancel(const char*, ZORBaseUnknown*, ZORBaseUnknown*,
                                                void*, ZORCallback) {
  Close();
}

void ZORDlgMeasureInertiaCustomDialog::Close() {
  // Frees the owner's slot, so that its next OnCustomise can open a new dialog.
  if (owner_) owner_->ResetCustomDialog();
  owner_ = nullptr;
  // Close runs inside this dialog's own callbacks, so the object must outlive the call.
  RequestDelayedDestruction();
}

void ZORDlgMeasureInertiaCustomDialog::SaveCustomisation() {
  ZORSettingRepository* repository =
      ZORSettingRepository::GetRepository(kRepository, 0, 1, nullptr);
  if (!repository) return;
  repository->WriteSetting(kSettingKey, flags_, kFlagCount, 0);
  repository->SaveRepository();
}
