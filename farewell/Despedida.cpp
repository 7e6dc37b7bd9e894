/*
 * Builds a fixed tool window with captions, a clickable logo and a painted background picture, and
 * wires up its events. A click on the logo shows Label3 with a loading text. It then fills
 * CommonDialog1's fields with the path of redirecciona.htm inside the hidden File1's folder and
 * hands that path to AbreFicheiro. Moving over the logo shows Label3, and moving over the window
 * hides it again. A click on Label2 or on the window calls Forms::End. The hidden drive, folder
 * and file lists are chained, so a drive change reaches File1's path through Dir1.
 */
#include "Despedida.h"

#include "CommonDialog.h"
#include "DirList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "Launcher.h"

#include <QPainter>

namespace {

const char* const OfferText = "Subscreva os nossos serviços ou encomende o CD Sitoteca Anuncios";
const char* const LoadingText = "A carregar página...";

const char* const FarewellText =
    "O Sitoteca acabou de cumprir a sua missão: dar-lhe a conhecer as produções da "
    "equipa Quarvel. Resta-nos desejar que aprecie e utilize os nossos produtos, seja "
    "em shareware, em demonstração ou como oferta. Depois de os utilizar, não se "
    "esqueça de visitar a nossa página em www.quarvel.pt, ou de clicar no logótipo. "
    "Aguardamos a sua visita!";

const char* const ThanksText =
    "Obrigado por utilizar o Sitoteca! Visite-nos em www.quarvel.pt e descarregue os "
    "produtos aqui descritos ou, se preferir, encomende o CD de demonstração ou um "
    "dos produtos completos em CD...";

} // namespace

Despedida::Despedida(QWidget* parent)
    : Form("Despedida", Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
           parent)
{
    // Qt deletes the window once it is closed, so no pointer to it may be kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Thirty-one spaces come before the title text, moving it along the title bar.
    setWindowTitle(QString(31, QLatin1Char(' ')) + QStringLiteral("Sitoteca - uma produção da equipa Quarvel"));
    setWindowIcon(Forms::picture("cursor-card"));
    Forms::setBackColor(this, 0x00000000);
    Forms::place(this, 1965, 2475, 7965, 4485);
    m_background = Forms::picture("despedida-fundo");

    Label4 = make<Label>("Label4", 765, 360, 3165, 315);
    Label4->setText(QStringLiteral("Sitoteca Anúncios"));
    Label1 = make<Label>("Label1", 4680, 1680, 3210, 1320);
    Label1->setText(QString::fromUtf8(ThanksText));
    Label2 = make<Label>("Label2", 150, 1440, 4365, 1890);
    Label2->setText(QString::fromUtf8(FarewellText));
    Label5 = make<Label>("Label5", 6105, 1200, 1740, 315);
    Label5->setText(QStringLiteral("Clique no Logo"));
    Label3 = make<Label>("Label3", 6075, 195, 1740, 870);
    Label3->setText(QString::fromUtf8(OfferText));
    // Label3 starts hidden; only the logo's mouse move and click show it.
    Label3->hide();
    Label4->setFont(Forms::font(QStringLiteral("Arial"), 9.75, true));
    Label2->setFont(Forms::font(QStringLiteral("Arial"), 9));
    for (Label* small : {Label1, Label5, Label3})
        small->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    // Every caption gets the same fore colour first. The loop below then overrides it for the two
    // boxed labels, so the order of the two loops decides their colour.
    for (Label* label : {Label4, Label1, Label2, Label5, Label3})
        Forms::setForeColor(label, 0x00000000);
    for (Label* bordered : {Label1, Label2}) {
        Forms::setForeColor(bordered, 0x00000040);
        bordered->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    LogoLink = make<Image>("LogoLink", 4755, 135, 1230, 1155);
    LogoLink->setPicture(Forms::picture("logo"));
    LogoLink->setPointer(Forms::picture("cursor-card"), 16, 16);

    connect(LogoLink, &Image::Click, this, &Despedida::LogoLink_Click);
    connect(LogoLink, &Image::MouseMove, this, &Despedida::LogoLink_MouseMove);
    connect(Label2, &Label::Click, this, &Despedida::Label2_Click);

    // Hidden: File1 holds the folder that was current when the window loaded.
    Dir1 = make<DirList>("Dir1", 4800, 3810, 2010, 255);
    Drive1 = make<DriveList>("Drive1", 4800, 4080, 1995, 315);
    File1 = make<FileList>("File1", 6795, 4125, 1170, 255);
    // File1 lists only .url files, but the logo click uses its path, not its listing.
    File1->setPattern(QStringLiteral("*.url"));
    Dir1->hide();
    Drive1->hide();
    File1->hide();
    // Drive1 feeds Dir1 and Dir1 feeds File1; without these links File1 keeps the folder it
    // started with.
    connect(Drive1, &DriveList::Change, this, &Despedida::Drive1_Change);
    connect(Dir1, &DirList::Change, this, &Despedida::Dir1_Change);
    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
}

void Despedida::LogoLink_Click()
{
    Label3->show();
    Label3->setText(QString::fromUtf8(LoadingText));
    const QString page = File1->Path() + QStringLiteral("/redirecciona.htm");
    // All three dialog fields are set, but only FileName is passed on, and it equals the page path
    // built above.
    CommonDialog1->Filter = QStringLiteral("Dia: *.htm");
    CommonDialog1->InitDir = File1->Path();
    CommonDialog1->FileName = page;
    AbreFicheiro(CommonDialog1->FileName);
}

void Despedida::LogoLink_MouseMove()
{
    Label3->show();
}

void Despedida::Label2_Click()
{
    Forms::End();
}

void Despedida::Form_Click()
{
    Forms::End();
}

void Despedida::Form_MouseMove()
{
    // Pairs with LogoLink_MouseMove: the caption appears while the pointer is over the logo and
    // goes once it moves over the window itself.
    Label3->hide();
}

void Despedida::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
}

void Despedida::Dir1_Change()
{
    File1->setPath(Dir1->Path());
}

// The picture is drawn at its natural size from the top-left corner; where
// the window grows beyond it, the black back colour shows.
void Despedida::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
