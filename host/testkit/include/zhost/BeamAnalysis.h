#pragma once
// Test API of the beam analysis of features (ZORIBeamAnalysis).
#include "object/ZORHostExport.h"
#include "partdesign/ZORIBeamAnalysis.h"

namespace zhost {

// Fixture fact of a feature, for the session: its analysis writes `record`
// and answers `code` (also a failing code: the record is written all the
// same, as a failed analysis may leave values behind).
ZOR_HOST_EXPORT void SetBeamAnalysis(ZORBaseUnknown* feature, const ZORBeamSectionRecord& record,
                                     ZORResult code = S_OK);

} // namespace zhost
