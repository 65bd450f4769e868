#pragma once
// Checks of the host program's arguments, made before anything is measured or
// written.
#include <string>
#include <vector>

// A number written as a plain decimal: digits with an optional fraction and
// an optional exponent ("7800", "7.8e3", ".5"); no sign, no hexadecimal, no
// infinity or NaN, no blanks. False for anything else.
bool ParsePlainDecimal(const char* text, double& value);

// Why `target` cannot be the report file of a run that reads `inputs`, or ""
// when it can. "" and "-" (standard output) always can. Refused: an option
// ("--density" taken for the file name), one of the input files (compared by
// identity, links and other spellings included), and an existing mesh file
// (named *.stl in any case, or starting like a mesh), which the report would
// replace. A file that does not exist yet can.
std::string ReportTargetProblem(const std::string& target, const std::vector<std::string>& inputs);
