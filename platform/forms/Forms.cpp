#include "Forms.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QPalette>
#include <QTime>
#include <QWidget>

namespace Forms {

int pixels(int twips)
{
    return qRound(twips / double(TwipsPerPixel));
}

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

QColor color(quint32 bgr)
{
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

void setBackColor(QWidget* control, quint32 bgr)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color(bgr));
    palette.setColor(QPalette::Base, color(bgr));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, quint32 bgr)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color(bgr));
    palette.setColor(QPalette::Text, color(bgr));
    palette.setColor(QPalette::ButtonText, color(bgr));
    control->setPalette(palette);
}

QFont font(const QString& family, double points, bool bold)
{
    static const QHash<QString, QString> faces = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
    };
    QFont f(faces.value(family, family));
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    return f;
}

namespace {
bool endRequested = false;
}

void DoEvents()
{
    if (endRequested)
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Until the event loop has been left, no handler still on the stack lets
// waiting events run, and those that run anyway see ending().
void End()
{
    if (!endRequested) {
        endRequested = true;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { endRequested = false; },
                         Qt::SingleShotConnection);
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool ending()
{
    return endRequested;
}

QString dateText()
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), locale.dateFormat(QLocale::ShortFormat));
}

namespace {

// The locale's long time format without the zone ("t"), which the clock
// does not show; hours, minutes and seconds when the locale has no seconds.
QString clockFormat(const QLocale& locale)
{
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            format += c;
    }
    format = format.trimmed();
    if (!format.contains(QLatin1Char('s')))
        format = QStringLiteral("HH:mm:ss");
    return format;
}

} // namespace

// The clock asks ten times a second: the format is worked out once.
QString timeText()
{
    static const QLocale locale = QLocale::system();
    static const QString format = clockFormat(locale);
    return locale.toString(QTime::currentTime(), format);
}

QPixmap picture(const char* name)
{
    // Every built-in picture is a PNG. Left to guess, the reader would load
    // each image plugin (GIF, ICO, JPEG) to ask whether it reads the file.
    QImageReader reader(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QByteArray LoadResData(const QString& type, int id)
{
    QFile file(QStringLiteral(":/%1/%2").arg(type).arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace Forms
