#pragma once

#include "Form.h"

class AgendaPanel;
class Image;
class Label;
class PictureBox;
class PictureButton;
class QSessionManager;
class QTimer;
class Showcase;

// The main window: the home screen in SSPanelSkin, with the showcase, the
// date and the clock. Final: its constructor loads it, calling its own
// Form_Load.
class Sitoteca final : public Form
{
    Q_OBJECT

public:
    explicit Sitoteca(QWidget* parent = nullptr);
    ~Sitoteca() override;

    Showcase* showcase() const { return m_showcase; }

private:
    void Form_Load() override;
    bool canUnload() override;
    void Form_Unload() override;
    void closeDown() override;
    void ImageSaida_Click();
    void LabelSaida_Click();
    void Ofertas_Click();
    void TimerHora_Timer();
    void commitData(QSessionManager& manager);

    void buildHomeScreen();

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
};
