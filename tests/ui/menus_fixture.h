#pragma once
// The main window over a program folder with the small pupil set (Oak: Tom
// Brown slot 0, Amy Adams slot 1, and here Cal Cole slot 3; Ash: Zoe Young),
// with helpers that answer Select Pupils and trigger menu items.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/data_files.h"
#include "app/dialogs/select_pupils.h"
#include "app/window/main_lists.h"
#include "program_folder.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "window_harness.h"

namespace tallowby::test {

struct Pick {
    QString name;    // the start of the pupil's line, e.g. "Adams Amy"
    int report = -1;  // 0..7 for print and export; -1 for copy and cut
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The text of the last message the window showed, "" when it showed none.
inline std::string lastMessage(const ScriptedUi& script) {
    return script.messages.empty() ? std::string() : script.messages.back().text;
}

// Pages of a PDF: its page objects, not the one page tree.
inline int pdfPageCount(const std::string& pdf) { return countOf(pdf, "/Type /Page") - countOf(pdf, "/Type /Pages"); }

class MenuWindow {
public:
    explicit MenuWindow(bool withSet = true) {
        folder.writeTestNames();
        folder.writeHeadings();
        if (withSet) folder.writePupilSet();
        h = std::make_unique<WindowHarness>(folder.path());
        if (withSet) {
            AppState& st = s();
            st.set.pupilTable[3].inUse = -1;
            st.set.pupilTable[3].christianName.set("Cal");
            st.set.pupilTable[3].surname.set("Cole");
            savePupilEntry(st, 3);
            fillPupilList(st, 0);
            st.settings.headings.headerPrint[2] = 1;  // each report starts with "Name:..."
            st.settings.headings.headerLabels[1].set("Name:");
        }
    }

    AppState& s() { return *h->state; }
    ScriptedUi& script() { return h->script; }
    std::string file(const std::string& relative) const { return folder.file(relative); }

    void trigger(const char* action) {
        QAction* a = h->window->action(QString::fromLatin1(action));
        QVERIFY2(a, action);
        a->trigger();
    }

    // Answers the next Select Pupils dialog with these pupils, then OK.
    void pickPupils(std::vector<Pick> picks) {
        h->then<ui::SelectPupilsDialog>([picks](ui::SelectPupilsDialog& d) {
            for (const Pick& pick : picks) {
                QListWidget* pupils = d.list(kPupilList);
                const auto found = pupils->findItems(pick.name, Qt::MatchStartsWith);
                QVERIFY2(!found.isEmpty(), qPrintable(pick.name));
                pupils->setCurrentItem(found.first());
                emit pupils->itemClicked(found.first());
                d.button(kAddButton)->click();
                if (pick.report >= 0) {
                    QListWidget* reports = d.list(kReportList);
                    reports->setCurrentRow(pick.report);
                    emit reports->itemClicked(reports->item(pick.report));
                }
            }
            d.okButton()->click();
        });
    }

    ProgramFolder folder;
    std::unique_ptr<WindowHarness> h;
};

}  // namespace tallowby::test
