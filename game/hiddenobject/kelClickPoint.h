// Where a person clicks to find a scene item: a click finds the first listed item it lands on,
// so the point lies on an opaque pixel of the item that no other listed item covers. The probe
// offers these points, and the demo's content test checks that every item has one.
#pragma once

#include "xui/xuiRect.h"

#include <optional>
#include <vector>

namespace kel {

class xuiImage;

// The point nearest the middle of what shows of item, scanned from its centre out every other
// pixel; none when every opaque pixel of it lies under one of others. Coordinates are those of
// the items' container; item itself may be among others.
std::optional<xuiPoint> clickPointOn(const xuiImage& item, const std::vector<const xuiImage*>& others);

} // namespace kel
