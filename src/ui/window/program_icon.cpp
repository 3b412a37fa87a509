/*
 * Builds the windows' icon from whichever bundled PNG sizes exist.
 */
#include "ui/window/program_icon.h"

#include <QFile>

namespace tallowby::ui {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/tallowby-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    // An icon with no files added is null, so the theme's icon is used then.
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("tallowby")) : icon;
}

}  // namespace tallowby::ui
