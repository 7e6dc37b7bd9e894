/*
 * Lets the user walk from a drive to a folder to a bitmap file, and puts the picked file into the
 * site picture passed in as webScreen. The constructor builds the controls, colours the lists and
 * wires their signals into one chain: a drive change sets the folder list's path, a folder change
 * sets the file list's path and shows it in Text2, and a click on a file loads it into webScreen.
 * A refused drive and a refused folder, the second arriving through pathRefused, both lead to
 * folderUnreadable's message. The close button only hides the panel.
 */
#include "PicturePanel.h"

#include "DirList.h"
#include "DriveList.h"
#include "Form.h"
#include "Forms.h"
#include "Image.h"
#include "MsgBox.h"
#include "Picture.h"
#include "PictureButton.h"
#include "TextBox.h"

namespace {

// Black ground, white text and an 8.25-point MS Sans Serif font; the constructor applies this to
// Drive2, Dir2, File2 and Text2 alike.
void listColours(QWidget* list)
{
    Forms::setBackColor(list, 0x00000000);
    // A closed drive list draws its face in the button colour.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, Forms::color(0x00000000));
    list->setPalette(palette);
    Forms::setForeColor(list, 0x00FFFFFF);
    list->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 8.25));
}

} // namespace

PicturePanel::PicturePanel(Image* webScreen, QWidget* parent)
    : Panel3D(parent)
    , m_webScreen(webScreen)
{
    setObjectName(QStringLiteral("SSPanelListaImagens"));
    Forms::setBackColor(this, 0x00C0C0C0);

    ImageCaixa2 = Form::make<Image>(this, "ImageCaixa2", 0, -15, 2355, 2190);
    ImageCaixa2->setStretch(true);
    ImageCaixa2->setPicture(Forms::picture("caixa2"));

    Drive2 = Form::make<DriveList>(this, "Drive2", 120, 120, 2115, 315);
    Dir2 = Form::make<DirList>(this, "Dir2", 90, 405, 2130, 480);
    File2 = Form::make<FileList>(this, "File2", 90, 930, 2145, 840);
    File2->setPattern(QStringLiteral("*.bmp"));
    Text2 = Form::make<TextBox>(this, "Text2", 90, 1800, 1530, 285);
    // Text2 starts out showing the pattern; the first folder change replaces it with the folder's
    // path.
    Text2->setText(QStringLiteral("*.bmp"));
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFrame(true);
    // The casts give the braced list a single element type, QWidget*, so the range-for can walk
    // four controls of different classes.
    for (QWidget* list : {static_cast<QWidget*>(Drive2), static_cast<QWidget*>(Dir2),
                          static_cast<QWidget*>(File2), static_cast<QWidget*>(Text2)})
        listColours(list);

    BotaoFechaListaImagens = Form::make<PictureButton>(this, "BotaoFechaListaImagens", 1680, 1830, 555, 285);
    BotaoFechaListaImagens->setFace(Forms::picture("bot-fecha-lista"));

    connect(BotaoFechaListaImagens, &PictureButton::Click, this, &PicturePanel::BotaoFechaListaImagens_Click);
    connect(Drive2, &DriveList::Change, this, &PicturePanel::Drive2_Change);
    connect(Dir2, &DirList::Change, this, &PicturePanel::Dir2_Change);
    connect(Dir2, &DirList::pathRefused, this, &PicturePanel::folderUnreadable);
    connect(File2, &FileList::Click, this, &PicturePanel::File2_Click);
}

PicturePanel::~PicturePanel() = default;

// Links each entry to the next: with previous first, the six entries make five links, from
// previous through Drive2, Dir2, File2 and Text2 to the close button, which is returned so the
// caller can carry the chain on from there.
QWidget* PicturePanel::chainTabOrder(QWidget* previous)
{
    const QList<QWidget*> order = {previous, Drive2, Dir2, File2, Text2, BotaoFechaListaImagens};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    return BotaoFechaListaImagens;
}

void PicturePanel::BotaoFechaListaImagens_Click()
{
    // Nothing is reset, so the lists show the same drive, folder and file when the panel is shown
    // again.
    hide();
}

void PicturePanel::Drive2_Change()
{
    // setPath reports false when the folder list refuses the drive; the message then names that
    // drive.
    if (!Dir2->setPath(Drive2->Drive()))
        folderUnreadable(Drive2->Drive());
}

void PicturePanel::Dir2_Change()
{
    File2->setPath(Dir2->Path());
    Text2->setText(File2->Path());
}

void PicturePanel::File2_Click()
{
    // The file list's folder and the picked file name, joined with a slash, make the full path
    // handed to LoadPicture.
    const QString path = File2->Path() + QStringLiteral("/") + File2->FileName();
    QPixmap picture;
    // On failure the site picture is left as it was and only the message is shown.
    if (!LoadPicture(path, &picture)) {
        MsgBox(QStringLiteral("Não encontra o Ficheiro *.BMP"));
        return;
    }
    m_webScreen->setPicture(picture);
}

// The lists stay where they were, and usable.
void PicturePanel::folderUnreadable(const QString& path)
{
    MsgBox(QStringLiteral("Não é possível ler \"%1\".\nEscolha outra unidade ou pasta.").arg(path),
           MsgBoxStyle::Exclamation, QStringLiteral("Sitoteca Quarvel"));
}
