#pragma once
// The text the host program prints for a measured assembly: per sub-result
// and for the total, what the inertia dialog shows, in SI units, every value
// with 10 significant digits (C locale), so that two runs can be compared
// line by line. A value that is not defined (the principal axes of a result
// whose axes are not valid, the bounding box of a declared equivalent or of
// an assembly holding one) prints as "not defined"; the result itself keeps
// what it holds.
#include <cstdio>
#include <string>

class ZORMeasureInertia;
class ZORMeasureInertiaAssembly;
class ZORPathElement;

// A value with 10 significant digits, trailing zeros kept, in exponent form
// below 1e-4 and from 1e10 on ("1.300000000e-12"); zero prints as "0".
std::string FormatValue(double value);

// Three values of one group printed together (a point, a row of a matrix,
// the box), each as FormatValue; a value below 1e-12 of the group's largest
// magnitude `scale` is rounding noise of the others and prints as 0. A
// `scale` of 0 takes the largest of the three.
std::string FormatTriple(double a, double b, double c, double scale = 0.0);

// Prints every listed sub-result of `assembly`, then its total.
void PrintInertiaAssembly(std::FILE* out, const ZORMeasureInertiaAssembly& assembly);
// Prints one result under the heading `title`.
void PrintInertiaResult(std::FILE* out, const char* title, const ZORMeasureInertia& result);

// The --report option of the subcommands: with `path` null nothing is
// written; with an empty path or "-" the report goes to standard output;
// otherwise it is written to that file atomically (a failed write leaves the
// file as it was). The report carries every display flag, in 3-D. Answers 0,
// or 1 with a message on standard error, naming the cause, when it could not
// be written.
int WriteReportOption(const char* program, ZORMeasureInertiaAssembly& assembly, const char* path);

// Measures everything below `path` with its sub-components (every value, the
// measurement named `name`), prints the result to standard output under the
// line "<program>: N sub-components, ..." and then writes the --report option
// `report` (as WriteReportOption). Answers 0; 1 with "<program>: <failure>"
// on standard error when nothing could be measured; else the answer of the
// report option.
int MeasureAndPrint(const char* program, ZORPathElement* path, const char* name,
                    const char* failure, const char* report);
