#pragma once
// The collect mode of the per-item builders: a process-wide flag and list of
// collected masses that the exact-inertia services feed while an inertia
// interface computes.
//
// SEAM: until the builders' collect mode is merged, ZORCollectModeSeam.cpp
// holds this state; the merge replaces that file with the builders' own.
void SetCollectMode(int mode);
int GetCollectMode();
void AppendCollectedValue(double value);
// The collected values (1-based host list), for the surface builder.
int CollectedValueCount();
double CollectedValue(int position);
