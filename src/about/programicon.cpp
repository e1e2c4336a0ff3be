/*
 * Gathers seven image files in one QIcon, each under its pixel size, for Qt to choose among.
 */
#include "about/programicon.h"

namespace kalvoro {

QIcon programIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/kalvoro-icon.png"), QSize(32, 32));
    for (int size : {16, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/kalvoro-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace kalvoro
