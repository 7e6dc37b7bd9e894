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

    void AnimaObras();
    void MoveSlogan();

    // The step the next rotation tick performs; empty until the first tick.
    QVariant EstadoObras;
    qint16 IntervaloObras = 0;
    // The marquee's state, 1 to 4; empty until the main window loads.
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

private:
    void TimerApresentaObras_Timer();
    void TimerMoveSlogan_Timer();

    void buildExitPictures();
    void buildLines();
    void buildHolders();
    void buildFrame();
    Image* holder(const char* name, const char* picture, int left, int top, int width, int height);

    PictureBox* m_skin;
};
