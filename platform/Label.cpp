#include "Label.h"

#include "Forms.h"


Label::Label(QWidget* parent)
    : MouseLabel(parent)
{
    // Captions and bound fields are shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
}

Label::~Label() = default;

void Label::setOpaque(quint32 backColor)
{
    Forms::setBackColor(this, backColor);
}
