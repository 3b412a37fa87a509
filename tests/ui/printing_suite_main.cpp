// Runs every registered printing and menu suite, offscreen.
#include <QApplication>
#include <QTest>

#include "printing_suite.h"

int main(int argc, char* argv[]) {
    // The offscreen platform is used only when QT_QPA_PLATFORM is unset or empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto& make : tallowby::test::printingSuites()) {
        auto suite = make();
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    // Any failure in any suite gives exit code 1.
    return failed == 0 ? 0 : 1;
}
