#pragma once

#include <QWidget>

class AgendaPanel;
class Image;
class Label;
class PictureBox;
class PictureButton;
class QTimer;
class Showcase;

// The main window: the home screen in SSPanelSkin, with the showcase, the
// date and the clock.
class Sitoteca : public QWidget
{
    Q_OBJECT

public:
    explicit Sitoteca(QWidget* parent = nullptr);
    ~Sitoteca() override;

    Showcase* showcase() const { return m_showcase; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void ImageSaida_Click();
    void LabelSaida_Click();
    void Ofertas_Click();
    bool Unload();
    void TimerHora_Timer();

    void buildHomeScreen();
    Label* homeLabel(const char* name, const QString& text, int left, int top, int width, int height);
    PictureButton* homeButton(const char* name, const char* face, int left, int top, int width, int height);

    PictureBox* SSPanelSkin;
    Image* ImageSkin;
    Label* LabelOrbaVelisto;
    Label* LabelTessamir;
    Label* LabelHora;
    Label* LabelData;
    Label* LabelEmail;
    Label* LabelComentario;
    Label* LabelSaida;
    PictureButton* BotAgenda;
    PictureButton* Ofertas;
    QTimer* TimerHora;
    Showcase* m_showcase;
    AgendaPanel* SSPanelAgenda;
    qint64 m_shownSecond = -1;
    bool m_unloading = false;
};
