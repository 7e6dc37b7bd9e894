#pragma once

#include <QObject>
#include <QVariant>

class Image;
class Label;
class PictureBox;
class QTimer;

// The home screen's showcase: the presentation frame with its picture, the
// name line, the slogan line, the exit pictures and the picture holders,
// with the two timers that bring them to life.
class Showcase : public QObject
{
    Q_OBJECT

public:
    explicit Showcase(PictureBox* skin);
    ~Showcase() override;

    // The main window's load: the first work's name line shows, the
    // rotation ticks every 4.5 s and the marquee starts turning.
    void start();
    // The main window's unload: neither timer ticks again.
    void stop();
    // The frame over the home screen's own labels and buttons.
    void raiseFrame();

    void AnimaObras();
    void MoveSlogan();

    // The step the next rotation tick performs; empty until the first tick.
    QVariant rotationStep() const { return EstadoObras; }
    void setRotationStep(const QVariant& step) { EstadoObras = step; }
    qint16 rotationInterval() const { return IntervaloObras; }
    // The marquee's state, 1 to 4; empty until the main window loads.
    QVariant marqueeState() const { return EstadoSlogan; }
    void setMarqueeState(const QVariant& state) { EstadoSlogan = state; }

signals:
    // ImageSaida, the exit picture, was clicked.
    void exitClicked();

private:
    void TimerApresentaObras_Timer();
    void TimerMoveSlogan_Timer();

    void buildExitPictures();
    void buildLines();
    void buildHolders();
    void buildFrame();

    QVariant EstadoObras;
    qint16 IntervaloObras = 0;
    QVariant EstadoSlogan;

    QTimer* TimerApresentaObras;
    QTimer* TimerMoveSlogan;

    PictureBox* FrameApresentaObras;
    Image* ImageBase;
    Label* LabelNomeArt;
    Label* LabelWWW;
    Image* ImageSaida;
    Image* ImageSaida3;
    Image* ImageSaida2;
    Image* ImageTamiro;
    Image* ImageBessul;
    Image* ImageOndira;
    Image* ImageIlvana;
    Image* ImageArranhado;
    Image* ImageGervo;
    Image* ImageMovrin;

    PictureBox* m_skin;
};
