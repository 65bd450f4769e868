#pragma once

// The host's kind of a measured item.
// - ItemSurface: an area-based item; density in kg/m² (default 10.0).
// - ItemVolume: a volume item; density in kg/m³ (default 1000.0).
// - ItemCompound: a leaf of the host's compound measurable kind (a set of
//   bodies), measured and stored as a volume.
// - ItemNone: no kind; as an argument of a sum it means "the highest kind
//   present".
// - ItemPlanar: a planar face measured in the plane (2-D) mode; area based.
enum ZORSiMeasureItemType {
  ItemSurface = 2,
  ItemVolume = 3,
  ItemCompound = 4,
  ItemNone = 5,
  ItemPlanar = 8
};
