#pragma once

#include <QByteArray>
#include <QtGlobal>

class QWidget;

// The two sound cues built into the program, by resource id.
constexpr qint16 SomBotao = 10;     // a command was given
constexpr qint16 SomNavegacao = 11; // a data control moved to another record

// The complete bytes of the cue asked for last, exactly as built in; they
// stay alive while that cue sounds. Only TocaSom writes them.
extern QByteArray DadosSom;

// Starts the cue without waiting for it to end (cutting off one still
// sounding), then runs every pending event before it returns.
void TocaSom(qint16 cue);

// TocaSom for a handler of the window that holds `control`: true when the
// handler may go on, false when the window began to unload or the program
// ended while the waiting events ran.
bool goesOnAfterCue(qint16 cue, const QWidget* control);
