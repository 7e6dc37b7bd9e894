#pragma once

#include "Panel3D.h"

class CheckBox;
class DataControl;
class Image;
class Label;
class PicturePanel;
class PictureBox;
class PictureButton;
class TextArea;
class TextBox;

// The agenda panel: one site card of "Fichas" at a time through Data1, with
// adding, searching, deleting, the rating marks, the picture panel and the
// hint line.
class AgendaPanel : public Panel3D
{
    Q_OBJECT

public:
    explicit AgendaPanel(QWidget* parent = nullptr);
    ~AgendaPanel() override;

    // Opens "Fichas"; the main window's load does this.
    void Form_Load();
    // Before the main window unloads: false when the card cannot be stored
    // and the user keeps the window to amend it.
    bool canUnload();
    // Writes back the shown card as the main window unloads.
    void Form_Unload();

    void BotAgenda_Click();

signals:
    // BotSeleccoes was clicked, its cue played and the panel still loaded:
    // the main window opens the catalogue.
    void catalogueRequested();

private:
    void BotFecha_Click();
    void Data1_Reposition();
    void BotNovo_Click();
    void BotConfirme_Click();
    bool GravaNovaFicha();
    void BotPesquisa_Click();
    void TextPesquisaNomeSite_DblClick();
    void BotApaga_Click();
    void BotSeleccoes_Click();
    void CheckRazoavel_MouseDown();
    void CheckBom_MouseDown();
    void CheckExcelente_MouseDown();
    void WebScreen_Click();
    void showHint(const QString& text);

    void buildControls();
    void buildBackground();
    void buildBoxes();
    void buildCommandBar();
    void buildRatingStrip();
    void buildSearchStrip();
    void buildData1();
    void bindBoxes();
    void setTabOrder();
    void connectHandlers();

    Image* ImageFundoAgenda = nullptr;
    Label* LabelEndWeb;
    Label* LabelEmailResp;
    Label* LabelAssunto;
    Label* LabelComentaLink;
    Label* LabelNomeSite;
    Label* LabelExplicaBotoes;
    Image* WebScreen;
    PictureButton* BotConfirme;
    TextArea* TextAssunto;
    PictureBox* PictureFundoBotoesAgenda;
    PictureButton* BotFecha;
    PictureButton* BotPesquisa;
    PictureButton* BotSeleccoes;
    PictureButton* BotApaga;
    PictureButton* BotNovo;
    TextBox* TextNomeSite;
    DataControl* Data1;
    TextBox* TextEndWeb;
    TextBox* TextEmailResp;
    TextArea* TextComentaLink;
    PictureBox* PictureFundoPesquisa;
    Label* LabelPesquisa;
    TextBox* TextPesquisaNomeSite;
    PictureBox* PictureChek;
    CheckBox* CheckRazoavel;
    CheckBox* CheckBom;
    CheckBox* CheckExcelente;
    PicturePanel* SSPanelListaImagens;

    // Cards in Data1's view when "Novo Link" began adding.
    qint32 m_cardsBeforeNew = 0;
};
