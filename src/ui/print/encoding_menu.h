#pragma once
// The two encoding items under "Print to", "Files in UTF-8" and "Files in
// Windows-1252", one of them ticked. They choose how report text and CSV
// files and exports are written (app/printing/output_encoding.h); the choice
// is remembered in window.ini.
#include <QObject>
#include <array>

#include "app/app_state.h"

class QAction;
class QMenu;

namespace tallowby::ui {

inline constexpr const char* kUtf8FilesCaption = "Files in UTF-8";
inline constexpr const char* kWindows1252FilesCaption = "Files in Windows-1252";

class EncodingMenu : public QObject {
public:
    // Adds the items, after a separator, to menu.
    EncodingMenu(AppState& s, QMenu& menu, QObject* parent);
    // The choice stored in the program folder, into the state and the ticks.
    void showStored();

private:
    void choose(OutputEncoding encoding);  // the teacher's click: taken and remembered
    void tick();

    AppState& s_;
    std::array<QAction*, 2> items_{};  // UTF-8, Windows-1252
};

}  // namespace tallowby::ui
