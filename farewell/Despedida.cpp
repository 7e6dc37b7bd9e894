#include "Despedida.h"

#include "CommonDialog.h"
#include "DirList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "Launcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

QPointer<Despedida> theWindow;

const char* const TextoOferta = "Subscreva os nossos serviços ou encomende o CD Sitoteca Anuncios";
const char* const TextoCarregar = "A carregar página...";

const char* const TextoDespedida =
    "O Sitoteca acabou de cumprir a sua missão: dar-lhe a conhecer as produções da "
    "equipa Quarvel. Resta-nos desejar que aprecie e utilize os nossos produtos, seja "
    "em shareware, em demonstração ou como oferta. Depois de os utilizar, não se "
    "esqueça de visitar a nossa página em www.quarvel.pt, ou de clicar no logótipo. "
    "Aguardamos a sua visita!";

const char* const TextoAgradecimento =
    "Obrigado por utilizar o Sitoteca! Visite-nos em www.quarvel.pt e descarregue os "
    "produtos aqui descritos ou, se preferir, encomende o CD de demonstração ou um "
    "dos produtos completos em CD...";

} // namespace

Despedida* Despedida::instance()
{
    return theWindow;
}

Despedida* Despedida::Mostra()
{
    if (!theWindow) {
        theWindow = new Despedida;
        theWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    theWindow->show();
    theWindow->raise();
    theWindow->activateWindow();
    return theWindow;
}

Despedida::Despedida(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Despedida"));
    // A tool window without a parent would not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(QString(31, QLatin1Char(' ')) + QStringLiteral("Sitoteca - uma produção da equipa Quarvel"));
    setWindowIcon(Forms::picture("cursor-card"));
    setMouseTracking(true);
    Forms::setBackColor(this, 0x00000000);
    Forms::place(this, 1965, 2475, 7965, 4485);
    m_background = Forms::picture("despedida-fundo");

    Label4 = label("Label4", QStringLiteral("Sitoteca Anúncios"), 9.75, 765, 360, 3165, 315);
    Label4->setFont(Forms::font(QStringLiteral("Arial"), 9.75, true));

    Label1 = label("Label1", QString::fromUtf8(TextoAgradecimento), 8.25, 4680, 1680, 3210, 1320);
    Label2 = label("Label2", QString::fromUtf8(TextoDespedida), 9, 150, 1440, 4365, 1890);
    for (Label* bordered : {Label1, Label2}) {
        Forms::setForeColor(bordered, 0x00000040);
        bordered->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    Label5 = label("Label5", QStringLiteral("Clique no Logo"), 8.25, 6105, 1200, 1740, 315);
    Label3 = label("Label3", QString::fromUtf8(TextoOferta), 8.25, 6075, 195, 1740, 870);
    Label3->hide();

    LogoLink = new Image(this);
    LogoLink->setObjectName(QStringLiteral("LogoLink"));
    LogoLink->setPicture(Forms::picture("logo"));
    LogoLink->setPointer(Forms::picture("cursor-card"), 16, 16);
    Forms::place(LogoLink, 4755, 135, 1230, 1155);

    Dir1 = new DirList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Forms::place(Dir1, 4800, 3810, 2010, 255);
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Forms::place(Drive1, 4800, 4080, 1995, 315);
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.url"));
    Forms::place(File1, 6795, 4125, 1170, 255);
    for (QWidget* hidden : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(Drive1),
                            static_cast<QWidget*>(File1)})
        hidden->hide();
    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    connect(LogoLink, &Image::Click, this, &Despedida::LogoLink_Click);
    connect(LogoLink, &Image::MouseMove, this, &Despedida::LogoLink_MouseMove);
    connect(Label2, &Label::Click, this, &Despedida::Label2_Click);
    connect(Drive1, &DriveList::Change, this, &Despedida::Drive1_Change);
    connect(Dir1, &DirList::Change, this, &Despedida::Dir1_Change);
}

Despedida::~Despedida() = default;

Label* Despedida::label(const char* name, const QString& text, double points,
                        int left, int top, int width, int height)
{
    auto* label = new Label(this);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    label->setFont(Forms::font(QStringLiteral("Arial"), points));
    Forms::setForeColor(label, 0x00000000);
    Forms::place(label, left, top, width, height);
    return label;
}

void Despedida::LogoLink_Click()
{
    Label3->show();
    Label3->setText(QString::fromUtf8(TextoCarregar));
    const QString pagina = File1->Path() + QStringLiteral("/redirecciona.htm");
    CommonDialog1->Filter = QStringLiteral("Dia: *.htm");
    CommonDialog1->InitDir = File1->Path();
    CommonDialog1->FileName = pagina;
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

// Only the bare background raises the window's own mouse events.
void Despedida::mouseMoveEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
}

void Despedida::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())
        && rect().contains(event->position().toPoint()))
        Form_Click();
}
