#pragma once

#include <QString>

// Opens a file with the program the desktop associates with it, the file's
// own folder as working folder. Failures are passed over: nothing is
// reported and nothing comes back.
void AbreFicheiro(const QString& path);

// The path up to and including its last separator, or empty text when it
// holds none.
QString ExtraiPasta(const QString& path);
