#include "Sitoteca.h"

#include "AgendaPanel.h"
#include "Despedida.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "Seleccoes.h"
#include "Showcase.h"
#include "Sound.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>

namespace {

const char* const Caption = "  Sitoteca - uma produção da equipa Quarvel, 1999-2000";
const char* const WebAddress = "www.quarvel.pt";
const char* const EmailAddress = "quarvel@quarvel.pt";

} // namespace

Sitoteca::Sitoteca(QWidget* parent)
    : Form("Sitoteca", Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
           parent)
{
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowIcon(QIcon(Forms::picture("sitoteca")));
    setFont(Forms::font(QStringLiteral("Arial"), 9));
    Forms::setBackColor(this, 0x00004040);
    Forms::place(this, 1815, 2550, 8355, 4170);

    SSPanelSkin = make<PictureBox>("SSPanelSkin", 30, 30, 8295, 4110);
    SSPanelSkin->setBorder(PictureBox::Border::FixedSingleSunken);
    SSPanelSkin->setScale(PictureBox::Scale::Centimetres);
    Forms::setBackColor(SSPanelSkin, 0x00000000);

    buildHomeScreen();

    TimerHora = new QTimer(this);
    TimerHora->setObjectName(QStringLiteral("TimerHora"));
    TimerHora->setInterval(100);
    // Started with the slogan's timer and as precise, it ticks in the same
    // wake-up of the event loop rather than in one of its own.
    TimerHora->setTimerType(Qt::PreciseTimer);
    connect(TimerHora, &QTimer::timeout, this, &Sitoteca::TimerHora_Timer);
    connect(m_showcase, &Showcase::exitClicked, this, &Sitoteca::ImageSaida_Click);
    connect(LabelSaida, &Label::Click, this, &Sitoteca::LabelSaida_Click);
    connect(BotAgenda, &PictureButton::Click, SSPanelAgenda, &AgendaPanel::BotAgenda_Click);
    connect(SSPanelAgenda, &AgendaPanel::catalogueRequested, this, [] { Form::Show<Seleccoes>(); });
    connect(Ofertas, &PictureButton::Click, this, &Sitoteca::Ofertas_Click);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Sitoteca::commitData, Qt::DirectConnection);

    // The program starts with this window: it is loaded as it is made.
    load();
}

Sitoteca::~Sitoteca() = default;

// Back to front: the skin picture, the labels and images, then the windowed
// controls over them.
void Sitoteca::buildHomeScreen()
{
    ImageSkin = make<Image>(SSPanelSkin, "ImageSkin", 0, 0, 8295, 3615);
    ImageSkin->setStretch(true);
    ImageSkin->setPicture(Forms::picture("skin"));

    LabelOrbaVelisto = make<Label>(SSPanelSkin, "LabelOrbaVelisto", 4890, 1245, 1755, 405);
    LabelOrbaVelisto->setText(QStringLiteral("Sitoteca"));
    LabelOrbaVelisto->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 18));
    LabelTessamir = make<Label>(SSPanelSkin, "LabelTessamir", 4920, 2730, 2895, 285);
    LabelTessamir->setText(QString::fromUtf8(WebAddress));
    LabelTessamir->setFont(Forms::font(QStringLiteral("Arial Narrow"), 9.75, true));
    LabelHora = make<Label>(SSPanelSkin, "LabelHora", 7320, 3840, 975, 255);
    LabelHora->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
    LabelData = make<Label>(SSPanelSkin, "LabelData", 5760, 1920, 1215, 255);
    LabelData->setFont(Forms::font(QStringLiteral("Times New Roman"), 9));
    LabelEmail = make<Label>(SSPanelSkin, "LabelEmail", 4890, 2985, 2910, 255);
    LabelEmail->setText(QStringLiteral("email: %1").arg(QLatin1String(EmailAddress)));
    LabelEmail->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 8.25));
    LabelComentario = make<Label>(SSPanelSkin, "LabelComentario", 1200, 3840, 5910, 255);
    LabelComentario->setText(QStringLiteral("© 1999-2000 equipa Quarvel, todos os direitos reservados. "
                                            "Produção: Quarvel Multimédia"));
    LabelComentario->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));

    m_showcase = new Showcase(SSPanelSkin);

    LabelSaida = make<Label>(SSPanelSkin, "LabelSaida", 6360, 2400, 585, 255);
    LabelSaida->setText(QStringLiteral("SAIDA"));
    LabelSaida->setFont(Forms::font(QStringLiteral("Arial"), 8.25));

    for (Label* label : {LabelOrbaVelisto, LabelTessamir, LabelData, LabelEmail})
        Forms::setForeColor(label, 0x00000000);
    Forms::setForeColor(LabelHora, 0x00E0E0E0);
    Forms::setForeColor(LabelComentario, 0x00FFFFFF);
    Forms::setForeColor(LabelSaida, 0x00808080);

    BotAgenda = make<PictureButton>(SSPanelSkin, "BotAgenda", 6585, 1305, 1110, 315);
    BotAgenda->setFace(Forms::picture("bot-sites"));
    BotAgenda->setPointer(Forms::picture("cursor-glasses"), 3, 2);
    Ofertas = make<PictureButton>(SSPanelSkin, "Ofertas", 5520, 240, 1560, 285);
    Ofertas->setFace(Forms::picture("bot-ofertas"));

    m_showcase->raiseFrame();

    SSPanelAgenda = new AgendaPanel(SSPanelSkin);
    SSPanelSkin->place(SSPanelAgenda, 120, 0, 8055, 3570);
}

void Sitoteca::Form_Load()
{
    TimerHora->start();
    LabelData->setText(Forms::dateText());
    m_showcase->start();
    SSPanelAgenda->Form_Load();
}

// The clock shows whole seconds: a tick within the second it shows already
// changes nothing.
void Sitoteca::TimerHora_Timer()
{
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second == m_shownSecond)
        return;
    m_shownSecond = second;
    LabelHora->setText(Forms::timeText());
}

void Sitoteca::Ofertas_Click()
{
    const Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    Form::Show<Seleccoes>();
}

// Every way out: unload the main window, then show the farewell window.
void Sitoteca::ImageSaida_Click()
{
    if (unload())
        Form::Show<Despedida>();
}

void Sitoteca::LabelSaida_Click()
{
    if (unload())
        Form::Show<Despedida>();
}

void Sitoteca::Form_Unload()
{
    unload();
    // Nobody may be there to click the farewell window away.
    if (!unattended())
        Form::Show<Despedida>();
}

// The session manager asks for what the program holds before the session
// ends: the card on the panel is stored. A card the file refuses is asked
// about only where the manager lets the program ask; "Não" keeps the card
// and the session.
void Sitoteca::commitData(QSessionManager& manager)
{
    if (isUnloading())
        return;
    const bool mayAsk = manager.allowsInteraction();
    const bool wasUnattended = unattended();
    setUnattended(wasUnattended || !mayAsk);
    const bool settled = canUnload();
    setUnattended(wasUnattended);
    if (mayAsk)
        manager.release();
    if (!settled)
        manager.cancel();
}

// False when the window stays: the user keeps a card the file refused.
bool Sitoteca::canUnload()
{
    return SSPanelAgenda->canUnload();
}

// The timers go with the window: none ticks again once it has unloaded.
void Sitoteca::closeDown()
{
    TimerHora->stop();
    m_showcase->stop();
    SSPanelAgenda->Form_Unload();
}
