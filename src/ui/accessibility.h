#pragma once
// What assistive technology (a screen reader, through AT-SPI on Linux) is told
// about the window's own controls. Qt's widgets describe themselves; the
// picture cells need a role, and boxes whose label does not say enough need a
// name of their own.
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace tallowby::ui {

// Makes each GridCell, and each cell of a CellStrip, a button with a press
// action. Safe to call often.
void installAccessibleFactories();

// Ties a label to the box it names: the screen reader says the label with the
// box, and the label's access key (if any) moves to the box.
void tieLabel(QLabel* label, QWidget* box);

// A spoken name where the visible caption is missing or ambiguous.
void nameControl(QWidget* widget, const QString& name, const QString& description = {});

// A list or box inside a titled frame is named by the frame: "Pupil List".
void nameAfterFrame(QWidget* widget);

// Names made distinct where headings repeat: "Standard", "Standard 2".
QStringList distinctNames(const QStringList& names);

}  // namespace tallowby::ui
