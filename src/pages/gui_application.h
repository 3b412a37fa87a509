#pragma once
// Fonts and printers need a Qt application; the batch tool has none of its own.
#include <QGuiApplication>
#include <memory>

namespace tallowby::print {

// A Qt application that draws offscreen when the process has none yet (and
// QT_QPA_PLATFORM does not name another platform); nullptr when it has one.
std::unique_ptr<QGuiApplication> guiApplicationIfNone();

}  // namespace tallowby::print
