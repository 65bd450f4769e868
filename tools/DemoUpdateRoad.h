#pragma once
// The update road of zorhost demo: a kept inertia measure follows the
// geometry and a product move through the container update.
#include <cstdio>

class ZORDocument;
class ZORProductObject;

// Runs the road on the sample's part document `part` (a measure of its
// part, then a body enlarged) and on the product document `product` (a
// measure of `instance`, the product saved with its parts and reloaded, then
// the reloaded instance moved); prints to `out`. Answers the exit code (0,
// or 1 when a step failed).
int RunDemoUpdateRoad(std::FILE* out, ZORDocument* part, ZORDocument* product,
                      ZORProductObject* instance);
