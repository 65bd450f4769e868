#pragma once
// The conventions every inertia matrix of the host follows: the measurement
// operations, the visual-representation services, the modeler's mass-property
// operators and the inertia arithmetic (ZORSiInertiaServices.h) all read and
// write inertia this way.
//
// 1. Tensor sign.
//    An inertia matrix is the tensor
//        I = ∫ (|r|²·E − r·rᵀ) dm,
//    with r measured from the reference point (the centre of gravity G, the
//    origin O, a user point P) and E the identity. It is symmetric, and its
//    off-diagonal coefficients are the NEGATED products of inertia:
//        I(2,1) = I(1,2) = Ixy = −∫ x·y dm,  and likewise Ixz, Iyz.
//    The diagonal holds the moments about the axes: Ixx = ∫ (y² + z²) dm.
//
//    Six-number form, in this order:
//        Ixx, Iyy, Izz, Ixy, Ixz, Iyz
//    = I(1,1), I(2,2), I(3,3), I(2,1), I(3,1), I(3,2)     (row, column; 1-based)
//    ZORInertiaSixOrder below lists the six (row, column) pairs.
//
// 2. Unit-density matrices and their units.
//    Host geometry answers inertia per unit density, about the centroid, in
//    absolute axes:
//    - Volume: J_V = ∫ (|r|²E − r·rᵀ) dV about the volume centroid.
//      m⁵ from the measurement operations; mm⁵ from the representations and
//      the 3-D mass-property operator.
//    - Surface: J_A = ∫ (|r|²E − r·rᵀ) dA about the area centroid.
//      m⁴ from the measurement operations; mm⁴ from the representations and
//      the mass-property operators.
//    A mass inertia (kg·m²) is the density times J, and J in mm is scaled by
//    1e-15 (mm⁵ → m⁵) or 1e-12 (mm⁴ → m⁴) first.
//    Densities: a volume density is in kg/m³ (default 1000.0); a surface
//    density is in kg/m² and equals the material's kg/m³ × 0.001 (default 10.0).

// (row, column) of Ixx, Iyy, Izz, Ixy, Ixz, Iyz in an inertia matrix, 1-based.
inline constexpr int ZORInertiaSixOrder[6][2] = {{1, 1}, {2, 2}, {3, 3}, {2, 1}, {3, 1}, {3, 2}};
