/*
 * Only construction and destruction; the three texts are plain public fields.
 */
#include "CommonDialog.h"

CommonDialog::CommonDialog(QObject* parent)
    : QObject(parent)
{
}

CommonDialog::~CommonDialog() = default;
