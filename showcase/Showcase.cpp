/*
 * Builds the showcase's widgets on the skin and brings them to life with two precise timers, one
 * for the rotation of works and one for the slogan line. Building runs once, in the constructor.
 * The state then lives in two QVariants, EstadoObras and EstadoSlogan, which each timer's handler
 * reads, acts on and advances. start() has to run before the marquee moves: until then
 * EstadoSlogan is empty and MoveSlogan does nothing. stop() halts both timers but leaves both
 * states as they are.
 */
#include "Showcase.h"

#include "Form.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "MarqueeLabel.h"
#include "PictureBox.h"

#include <QTimer>

namespace {

// One step of the rotation: the holder whose picture the frame takes, the
// name line, the exit picture and the slogan (none in step 4).
struct Work {
    // Member pointers let one static table serve whichever Showcase is ticking; the same holds for
    // exitPicture.
    Image* Showcase::*holder;
    const char* name;
    Image* Showcase::*exitPicture;
    const char* slogan;
};

// Shown on the line when the marquee leaves state 1 at its left end.
const char* const MarqueeSlogan =
    "Anuncie o seu Site no Sitoteca da equipa Quarvel e rentabilize o seu investimento.";

// The distance LabelWWW moves on each marquee tick, in the units the skin's left() and move() use.
constexpr double SloganStep = 0.1;
// The left() values that end a leftward and a rightward run of the marquee.
constexpr double LeftEnd = 0;
constexpr double RightEnd = 13.32;

} // namespace

// Parented to the skin, so the skin's deletion deletes the showcase and its timers with it.
Showcase::Showcase(PictureBox* skin)
    : QObject(skin)
    , m_skin(skin)
{
    TimerApresentaObras = new QTimer(this);
    TimerApresentaObras->setObjectName(QStringLiteral("TimerApresentaObras"));
    // 100 ms is only the starting interval; start() sets the rotation to 4500 ms.
    TimerApresentaObras->setInterval(100);
    TimerMoveSlogan = new QTimer(this);
    TimerMoveSlogan->setObjectName(QStringLiteral("TimerMoveSlogan"));
    TimerMoveSlogan->setInterval(100);
    // Qt's default coarse timers may fire up to 5 % early: a work would
    // change after 4.3 s instead of 4.5 s, and the slogan's steps would
    // come unevenly.
    TimerApresentaObras->setTimerType(Qt::PreciseTimer);
    TimerMoveSlogan->setTimerType(Qt::PreciseTimer);
    connect(TimerApresentaObras, &QTimer::timeout, this, &Showcase::TimerApresentaObras_Timer);
    connect(TimerMoveSlogan, &QTimer::timeout, this, &Showcase::TimerMoveSlogan_Timer);

    // Back to front among the labels and images; the frame is windowed and
    // lies over them all.
    buildHolders();
    buildExitPictures();
    buildLines();
    buildFrame();
    // Signal-to-signal connection: a click on the exit picture is passed on as this object's
    // exitClicked.
    connect(ImageSaida, &Image::Click, this, &Showcase::exitClicked);
}

Showcase::~Showcase() = default;

void Showcase::start()
{
    // 4500 ms still fits the qint16 field, whose maximum is 32767.
    IntervaloObras = 4500;
    TimerApresentaObras->setInterval(IntervaloObras);
    TimerApresentaObras->start();
    // Built hidden in buildLines, so the name line appears only once the showcase starts.
    LabelNomeArt->show();
    // Set before the timer starts; an empty state would make every MoveSlogan tick return without
    // moving.
    EstadoSlogan = 1;
    TimerMoveSlogan->start();
}

void Showcase::stop()
{
    // The states are kept, so a later start() resumes the rotation at the same step but restarts
    // the marquee at state 1.
    TimerApresentaObras->stop();
    TimerMoveSlogan->stop();
}

void Showcase::raiseFrame()
{
    FrameApresentaObras->raise();
}

void Showcase::buildHolders()
{
    struct Holder {
        Image* Showcase::*image;
        const char* name;
        const char* picture;
        int left, top, width, height;
    };
    // Hidden picture sources: AnimaObras copies a holder's picture into the frame's base image
    // rather than showing the holder itself.
    static const Holder holders[] = {
        {&Showcase::ImageGervo, "ImageGervo", "obra-gervo", 5880, 120, 375, 255},
        {&Showcase::ImageArranhado, "ImageArranhado", "obra-arranhado", 7155, 150, 375, 255},
        {&Showcase::ImageIlvana, "ImageIlvana", "obra-ilvana", 6330, 150, 375, 255},
        {&Showcase::ImageBessul, "ImageBessul", "obra-bessul", 4680, 120, 375, 255},
        {&Showcase::ImageOndira, "ImageOndira", "obra-ondira", 6750, 150, 375, 255},
        {&Showcase::ImageTamiro, "ImageTamiro", "obra-tamiro", 5160, 120, 405, 285},
        {&Showcase::ImageMovrin, "ImageMovrin", "start", 7575, 135, 375, 255},
    };
    for (const Holder& holder : holders) {
        Image* image = Form::make<Image>(m_skin, holder.name, holder.left, holder.top, holder.width, holder.height);
        image->setStretch(true);
        image->setBuiltInPicture(holder.picture);
        image->hide();
        // Writes the new image into the member that the table entry points to.
        this->*holder.image = image;
    }
}

void Showcase::buildExitPictures()
{
    // One cursor picture, loaded once, serves both ImageSaida3 and ImageSaida.
    const QPixmap door = Forms::picture("cursor-door");
    ImageSaida2 = Form::make<Image>(m_skin, "ImageSaida2", 6120, 2400, 225, 255);
    ImageSaida2->setBuiltInPicture("saida2");
    ImageSaida3 = Form::make<Image>(m_skin, "ImageSaida3", 6120, 2400, 255, 255);
    ImageSaida3->setBuiltInPicture("saida3");
    ImageSaida3->setPointer(door, 22, 16);
    // All three exit pictures share one place. ImageSaida gets no built-in picture; each rotation
    // step copies ImageSaida2's or ImageSaida3's picture into it.
    ImageSaida = Form::make<Image>(m_skin, "ImageSaida", 6120, 2400, 255, 255);
    ImageSaida->setPointer(door, 22, 16);
    for (Image* image : {ImageSaida2, ImageSaida3, ImageSaida})
        image->setStretch(true);
}

void Showcase::buildLines()
{
    // A MarqueeLabel, because MoveSlogan moves it on every 100 ms tick.
    LabelWWW = Form::make<MarqueeLabel>(m_skin, "LabelWWW", 1080, 3600, 6615, 255);
    LabelWWW->setText(QStringLiteral("Sites Seleccionados "));
    LabelWWW->setOpaque(0x00000000);
    Forms::setForeColor(LabelWWW, 0x00FFFFC0);
    LabelWWW->setFont(Forms::font(QStringLiteral("MS Sans Serif"), 8.25));

    LabelNomeArt = Form::make<Label>(m_skin, "LabelNomeArt", 4665, 600, 3375, 300);
    LabelNomeArt->setText(QStringLiteral("equipa Quarvel"));
    Forms::setForeColor(LabelNomeArt, 0x00000040);
    LabelNomeArt->setFont(Forms::font(QStringLiteral("Times New Roman"), 14.25));
    LabelNomeArt->hide();
}

void Showcase::buildFrame()
{
    // Made after the lines and images, and kept in a member so that raiseFrame() can lift it above
    // widgets made later.
    FrameApresentaObras = Form::make<PictureBox>(m_skin, "FrameApresentaObras", 240, 120, 4215, 3405);
    Forms::setBackColor(FrameApresentaObras, 0x00000000);

    ImageBase = Form::make<Image>(FrameApresentaObras, "ImageBase", -120, 0, 4320, 3495);
    ImageBase->setStretch(true);
    // Carries the start picture until the first rotation tick replaces it.
    ImageBase->setPicture(Forms::picture("start"));
    ImageBase->setPointer(Forms::picture("cursor-blank"));
}

void Showcase::TimerApresentaObras_Timer()
{
    AnimaObras();
}

void Showcase::TimerMoveSlogan_Timer()
{
    MoveSlogan();
}

void Showcase::AnimaObras()
{
    // Here, where the holders and exit pictures, private, can be named.
    static const Work works[6] = {
        {&Showcase::ImageTamiro, "Kalmo", &Showcase::ImageSaida2,
         "Anuncie o seu site no Sitoteca e seja visitado por pessoas de todo o mundo."},
        {&Showcase::ImageBessul, "Vextro", &Showcase::ImageSaida2,
         "Curso de Hardware baseado em aulas reais"},
        {&Showcase::ImageOndira, "Ondira Kovrel", &Showcase::ImageSaida3,
         "Junte o seu site neste Sitoteca associando-se à arte e ao talento."},
        {&Showcase::ImageIlvana, "Ilvana Bramor Murve", &Showcase::ImageSaida3,
         "Os sites deste Sitoteca são convidados da nossa equipa. Visite-os!"},
        {&Showcase::ImageArranhado, "Movrin Tabeck", &Showcase::ImageSaida2, nullptr},
        {&Showcase::ImageGervo, "Gervo R. Lassin", &Showcase::ImageSaida3,
         "A equipa Quarvel convida-o a juntar o seu site ao Sitoteca!"},
    };

    // A missing value counts as step 0; any value but 0 to 5 selects nothing.
    const double state = EstadoObras.isNull() ? 0 : EstadoObras.toDouble();
    for (int step = 0; step < 6; ++step) {
        if (state != step)
            continue;
        const Work& work = works[step];
        // The frame's picture comes from the hidden holder named by this step.
        ImageBase->takePicture(this->*work.holder);
        LabelNomeArt->setText(QString::fromUtf8(work.name));
        ImageSaida->takePicture(this->*work.exitPicture);
        // Step 4 has no slogan, so LabelWWW keeps whatever text it last showed.
        if (work.slogan)
            LabelWWW->setText(QString::fromUtf8(work.slogan));
        // Wraps after the last work: from step 5 (Gervo) the state becomes (5 + 1) % 6 = 0, so
        // Tamiro comes next.
        EstadoObras = (step + 1) % 6;
        return;
    }
}

void Showcase::MoveSlogan()
{
    const double state = EstadoSlogan.isNull() ? 0 : EstadoSlogan.toDouble();
    // Covers both the empty state before start() and any value outside 1 to 4.
    if (state != 1 && state != 2 && state != 3 && state != 4)
        return;

    // States 1 and 4 move left and states 2 and 3 move right. State 3 starts already at the right
    // end, so it lasts a single tick.
    const bool leftwards = state == 1 || state == 4;
    const double left = m_skin->left(LabelWWW);
    m_skin->move(LabelWWW, float(leftwards ? left - SloganStep : left + SloganStep));

    // Arrival is judged on the position the skin reports after the move, so any rounding the skin
    // applies to the stored value decides when a run ends.
    const float readBack = m_skin->left(LabelWWW);
    const bool arrived = leftwards ? readBack <= float(LeftEnd) : readBack >= float(RightEnd);
    if (!arrived)
        return;

    // Cycles 1→2→3→4→1; for example, from 4 the next state is 4 % 4 + 1 = 1.
    EstadoSlogan = int(state) % 4 + 1;
    // The text changes only at the end of state 1. Because state 4 ends at the left end too, the
    // following state 1 ends on its first tick.
    if (state == 1)
        LabelWWW->setText(QString::fromUtf8(MarqueeSlogan));
}
