#pragma once
// The text the host program prints for a measured assembly: per sub-result
// and for the total, what the inertia dialog shows, in SI units with fixed
// decimals (C locale), so that two runs can be compared line by line.
#include <cstdio>

class ZORMeasureInertia;
class ZORMeasureInertiaAssembly;

// Prints every listed sub-result of `assembly`, then its total.
void PrintInertiaAssembly(std::FILE* out, const ZORMeasureInertiaAssembly& assembly);
// Prints one result under the heading `title`.
void PrintInertiaResult(std::FILE* out, const char* title, const ZORMeasureInertia& result);
