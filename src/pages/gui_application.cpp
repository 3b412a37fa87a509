/*
 * Gives a process that has no Qt application one, on the offscreen platform unless QT_QPA_PLATFORM
 * names another; returns nullptr when one exists.
 */
#include "pages/gui_application.h"

namespace tallowby::print {

std::unique_ptr<QGuiApplication> guiApplicationIfNone() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tallowby-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tallowby::print
