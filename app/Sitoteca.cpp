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

#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QTimer>

namespace {

const char* const Caption = "  Sitoteca - uma produção da equipa Quarvel, 1999-2000";
const char* const WebAddress = "www.quarvel.pt";
const char* const EmailAddress = "quarvel@quarvel.pt";

} // namespace

Sitoteca::Sitoteca(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Sitoteca"));
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowIcon(QIcon(Forms::picture("sitoteca")));
    setFont(Forms::font(QStringLiteral("Arial"), 9));
    Forms::setBackColor(this, 0x00004040);
    Forms::place(this, 1815, 2550, 8355, 4170);

    SSPanelSkin = new PictureBox(this);
    SSPanelSkin->setObjectName(QStringLiteral("SSPanelSkin"));
    SSPanelSkin->setBorder(PictureBox::Border::FixedSingleSunken);
    SSPanelSkin->setScale(PictureBox::Scale::Centimetres);
    Forms::setBackColor(SSPanelSkin, 0x00000000);
    Forms::place(SSPanelSkin, 30, 30, 8295, 4110);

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
    connect(SSPanelAgenda, &AgendaPanel::catalogueRequested, this, [] { Seleccoes::Mostra(); });
    connect(Ofertas, &PictureButton::Click, this, &Sitoteca::Ofertas_Click);

    Form_Load();
    SSPanelAgenda->Form_Load();
}

Sitoteca::~Sitoteca() = default;

// Back to front: the skin picture, the labels and images, then the windowed
// controls over them.
void Sitoteca::buildHomeScreen()
{
    ImageSkin = new Image(SSPanelSkin);
    ImageSkin->setObjectName(QStringLiteral("ImageSkin"));
    ImageSkin->setStretch(true);
    ImageSkin->setPicture(Forms::picture("skin"));
    SSPanelSkin->place(ImageSkin, 0, 0, 8295, 3615);

    LabelOrbaVelisto = homeLabel("LabelOrbaVelisto", QStringLiteral("Sitoteca"), 4890, 1245, 1755, 405);
    LabelOrbaVelisto->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 18));
    LabelTessamir = homeLabel("LabelTessamir", QString::fromUtf8(WebAddress), 4920, 2730, 2895, 285);
    LabelTessamir->setFont(Forms::font(QStringLiteral("Arial Narrow"), 9.75, true));
    LabelHora = homeLabel("LabelHora", {}, 7320, 3840, 975, 255);
    LabelHora->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
    Forms::setForeColor(LabelHora, 0x00E0E0E0);
    LabelData = homeLabel("LabelData", {}, 5760, 1920, 1215, 255);
    LabelData->setFont(Forms::font(QStringLiteral("Times New Roman"), 9));
    LabelEmail = homeLabel("LabelEmail", QStringLiteral("email: %1").arg(QLatin1String(EmailAddress)),
                           4890, 2985, 2910, 255);
    LabelEmail->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 8.25));
    LabelComentario = homeLabel("LabelComentario",
                                QStringLiteral("© 1999-2000 equipa Quarvel, todos os direitos reservados. "
                                               "Produção: Quarvel Multimédia"),
                                1200, 3840, 5910, 255);
    LabelComentario->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
    Forms::setForeColor(LabelComentario, 0x00FFFFFF);

    m_showcase = new Showcase(SSPanelSkin);

    LabelSaida = homeLabel("LabelSaida", QStringLiteral("SAIDA"), 6360, 2400, 585, 255);
    LabelSaida->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    Forms::setForeColor(LabelSaida, 0x00808080);

    BotAgenda = homeButton("BotAgenda", "bot-sites", 6585, 1305, 1110, 315);
    BotAgenda->setPointer(Forms::picture("cursor-glasses"), 3, 2);
    Ofertas = homeButton("Ofertas", "bot-ofertas", 5520, 240, 1560, 285);

    m_showcase->raiseFrame();

    SSPanelAgenda = new AgendaPanel(SSPanelSkin);
    SSPanelSkin->place(SSPanelAgenda, 120, 0, 8055, 3570);
}

Label* Sitoteca::homeLabel(const char* name, const QString& text,
                           int left, int top, int width, int height)
{
    auto* label = new Label(SSPanelSkin);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    Forms::setForeColor(label, 0x00000000);
    SSPanelSkin->place(label, left, top, width, height);
    return label;
}

PictureButton* Sitoteca::homeButton(const char* name, const char* face,
                                    int left, int top, int width, int height)
{
    auto* button = new PictureButton(SSPanelSkin);
    button->setObjectName(QLatin1String(name));
    button->setFace(Forms::picture(face));
    SSPanelSkin->place(button, left, top, width, height);
    return button;
}

void Sitoteca::Form_Load()
{
    TimerHora->start();
    LabelData->setText(Forms::DateText());
    m_showcase->start();
}

// The clock shows whole seconds: a tick within the second it shows already
// changes nothing.
void Sitoteca::TimerHora_Timer()
{
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second == m_shownSecond)
        return;
    m_shownSecond = second;
    LabelHora->setText(Forms::TimeText());
}

void Sitoteca::Ofertas_Click()
{
    TocaSom(SomBotao);
    if (m_unloading)
        return;
    Seleccoes::Mostra();
}

// Every way out: unload the main window, then show the farewell window.
void Sitoteca::ImageSaida_Click()
{
    if (Unload())
        Despedida::Mostra();
}

void Sitoteca::LabelSaida_Click()
{
    if (Unload())
        Despedida::Mostra();
}

void Sitoteca::Form_Unload()
{
    Unload();
    Despedida::Mostra();
}

// Asked again while the unload is under way, it does nothing. False when
// the window stays: the user keeps a card the file refused.
bool Sitoteca::Unload()
{
    if (!m_unloading)
        close();
    return m_unloading;
}

void Sitoteca::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    if (!SSPanelAgenda->canUnload()) {
        event->ignore();
        return;
    }
    m_unloading = true;
    // The timers go with the window: none ticks again once the unload has
    // begun.
    TimerHora->stop();
    m_showcase->stop();
    Form_Unload();
    SSPanelAgenda->Form_Unload();
    event->accept();
}
