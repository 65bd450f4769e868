/*
 * Extends the dialog with a list of label and pattern pairs, replaced as a whole; a null array
 * leaves it empty.
 */
#include "dialog/ZORDlgFile.h"

ZORDlgFile::ZORDlgFile(ZORDialog* parent, const char* name, ZORDlgStyle style)
    : ZORDlgDialog(parent, name, style) {
  DeclareClassKind("ZORDlgFile");
}

ZORDlgFile::~ZORDlgFile() = default;

void ZORDlgFile::SetFilterStrings(const ZORUnicodeString* labels,
                                  const ZORUnicodeString* patterns, int count) {
  filters_.clear();
  if (!labels || !patterns) return;
  for (int i = 0; i < count; ++i) filters_.emplace_back(labels[i], patterns[i]);
}
