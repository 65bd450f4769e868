#pragma once

// The kind of a distance measure's points: between the nearest points, or
// between the points of the maximum distance.
enum ZORMeasDistType { ZORMeasDistMinimum = 0, ZORMeasDistMaximum = 1 };
