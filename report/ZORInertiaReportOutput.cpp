/*
 * Builds a complete inertia report in memory with a writer that lives for this one call, then
 * sends the bytes to a file or to standard output.
 */
#include "ZORInertiaReportOutput.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "ZORInertiaReportWriter.h"
#include "system/ZORAtomicFile.h"

ZORResult ZORWriteInertiaReport(ZORMeasureInertiaAssembly* assembly, int mode, ZORMathLine* axis,
                                ZORMathPoint* point, ZORMathAxis* axisSystem, const char* path) {
  if (!assembly) {
    errno = EINVAL;
    return E_FAIL;
  }
  int allFlags[40];
  for (int& flag : allFlags)
    flag = 1;
  ZORInertiaReportWriter writer(assembly, allFlags, axis, point, axisSystem, mode);
  ZORUnicodeString text;
  int lines = 0;
  writer.GenerateReport(text, &lines);
  const std::string bytes = std::string(text.ConvertToChar()) + "\n";
  if (path && *path) return ZORWriteFileAtomically(path, bytes);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  // A full fwrite may only have filled the stream's buffer, so the flush must succeed too before
  // S_OK is answered.
  return written && std::fflush(stdout) == 0 ? S_OK : E_FAIL;
}
