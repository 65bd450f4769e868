#pragma once
// Kinds of measure parameters, a 32-bit enumeration known by its values:
// 0 length, 1 angle, 2 (no magnitude), 3 area, 4 volume, 5 to 7 the x, y
// and z of the centre of gravity. Kinds 5, 8, 11, 14, 17, 22, 25 and 28 open
// a triple (the three coordinates of a point). A value is written
// ZORMeasParamMox(k).
enum ZORMeasParamMox : int {};
