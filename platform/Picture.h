#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture file. False, with `picture` untouched, when the file is
// missing, is no picture the loader knows, is cut short, or would take more
// memory to decode than a site picture ever should.
bool LoadPicture(const QString& path, QPixmap* picture);
