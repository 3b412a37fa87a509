#pragma once
// The program's icon for its windows: the PNG sizes rendered from
// packaging/tallowby.svg at build time, or the desktop theme's "tallowby".
#include <QIcon>

namespace tallowby::ui {

QIcon programIcon();

}  // namespace tallowby::ui
