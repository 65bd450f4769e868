#pragma once
#include <utility>
#include <vector>

#include "dialog/ZORDlgDialog.h"

// A file dialog (style ZORDlgFileStyle: OK and Cancel): a title, filters
// (label, pattern), a directory and the file the user picked. The user's
// pick (zhost::Ui::PickFile) sets the directory and the selection; OK and
// Cancel are the dialog's. Made hidden.
class ZOR_HOST_EXPORT ZORDlgFile : public ZORDlgDialog {
public:
  ZORDlgFile(ZORDialog* parent, const char* name, ZORDlgStyle style = ZORDlgFileStyle);

  // Replaces the filters by the first `count` labels and patterns (none for
  // null arrays or a count below 1).
  void SetFilterStrings(const ZORUnicodeString* labels, const ZORUnicodeString* patterns,
                        int count);
  const std::vector<std::pair<ZORUnicodeString, ZORUnicodeString>>& GetFilters() const {
    return filters_;
  }
  void SetDirectory(const ZORUnicodeString& directory) { directory_ = directory; }
  void GetDirectory(ZORUnicodeString& directory) const { directory = directory_; }
  // The file picked: its name joined with the directory when it was
  // relative; empty until the user picks one.
  void GetSelection(ZORUnicodeString& selection) const { selection = selection_; }

protected:
  ~ZORDlgFile() override;

private:
  friend struct ZORDlgUserAccess;
  std::vector<std::pair<ZORUnicodeString, ZORUnicodeString>> filters_;
  ZORUnicodeString directory_;
  ZORUnicodeString selection_;
};
