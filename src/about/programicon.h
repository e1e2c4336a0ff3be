#pragma once

#include <QIcon>

namespace kalvoro {

// The program icon at every size it is drawn in, 16 to 256 pixels, so that a window's icon and
// the Info panel's picture take the pixels of the size they cover on the screen instead of
// stretching the 32-pixel one.
QIcon programIcon();

} // namespace kalvoro
