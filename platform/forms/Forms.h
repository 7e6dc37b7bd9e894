#pragma once

// Small services of the forms toolkit that the windows rely on: places in
// twips, colours written as &H00BBGGRR&, fonts by the names the windows ask for,
// pending events, today's date and the time of day, built-in resources.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;

namespace Forms {

// 15 twips make one pixel.
constexpr int TwipsPerPixel = 15;
constexpr double TwipsPerCentimetre = 1440.0 / 2.54;

int pixels(int twips);
void place(QWidget* control, int left, int top, int width, int height);

QColor color(quint32 bgr);
void setBackColor(QWidget* control, quint32 bgr);
void setForeColor(QWidget* control, quint32 bgr);

// Arial, Arial Narrow, Times New Roman and MS Sans Serif map to the
// metric-compatible Liberation faces; sizes in points at 96 dots an inch.
QFont font(const QString& family, double points, bool bold = false);

// The title of every box that gives none of its own.
inline const QString AppTitle = QStringLiteral("Sitoteca Quarvel");

void DoEvents();

// Ends the program at once: every window goes, the event loop returns with
// status 0, and no further handler runs.
void End();
// True from End() until the event loop has returned.
bool ending();

// Today in the system's short date format; the time of day as hours,
// minutes and seconds in the system's order, without the time zone.
QString dateText();
QString timeText();

// A picture built into the program, by its name in resources/images.
QPixmap picture(const char* name);

// A resource of the program's own file, by type name and integer id;
// empty when there is none.
QByteArray LoadResData(const QString& type, int id);

} // namespace Forms
