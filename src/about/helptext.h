#pragma once

#include <QString>

namespace kalvoro {

// The search instructions shown in the Help mode of the dialog: thirteen lines joined by "\n",
// without a line break after the last one.
QString helpText();

} // namespace kalvoro
