#pragma once

#include <QList>
#include <QObject>
#include <functional>

// Every cue played from the moment it is made: 10, 11, or 0 for any other
// sound. `onCue` runs after each one is recorded.
class CueRecorder : public QObject
{
    Q_OBJECT

public:
    CueRecorder();

    QList<int> list;
    std::function<void()> onCue;
};
