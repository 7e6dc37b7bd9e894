#pragma once

#include <QByteArray>
#include <QtGlobal>

// The two sound cues built into the program, by resource id.
constexpr qint16 SomBotao = 10;     // a command was given
constexpr qint16 SomNavegacao = 11; // a data control moved to another record

// The complete bytes of the cue asked for last, exactly as built in; they
// stay alive while that cue sounds. Only TocaSom writes them.
extern QByteArray DadosSom;

// Starts the cue without waiting for it to end (cutting off one still
// sounding), then runs every pending event before it returns. Its window may
// unload meanwhile: the handler that plays it holds a Form::Running from its
// first step and asks it afterwards whether it may go on.
void TocaSom(qint16 cue);
