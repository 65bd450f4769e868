#pragma once

// The kind of geometry a measure asks a representation path for
// (ZORISiMeasureRepPath). The host reads it as a number only, so the
// enumeration names no value: a value is written ZORMeasureAsType(k).
enum ZORMeasureAsType : int {};
