#pragma once
// The process-wide only-shown-elements option as the feature services write
// it. The option itself belongs to the path utilities; until they are part
// of this library the services write it here.
// TODO(merge): write ZORQelPathUtilsIn::_MeasureWithOnlyShownElement instead.
void QEL_StoreMeasureOnlyShownStatus(int status);
int QEL_MeasureOnlyShownStatus();
