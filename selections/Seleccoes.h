#pragma once

#include "Form.h"

class CommonDialog;
class DataControl;
class DirList;
class DriveList;
class FileList;
class Image;
class Label;
class PictureButton;
class QListWidget;
class TableView;
class TextArea;

// The catalogue of the makers' software, one record of "Seleccoes" at a
// time, with the list of every name and the two labels that start the
// companion programs.
class Seleccoes : public Form
{
    Q_OBJECT

public:
    ~Seleccoes() override;

    // The loaded window, or null.
    static Seleccoes* instance() { return loaded<Seleccoes>(); }

private:
    friend class Form;
    explicit Seleccoes(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_MouseMove() override;
    void DataSoft_Reposition();
    void BotLista_Click();
    void ListBiblioteca_Click();
    void Fecha_Click();
    void CorreFundalia_Click();
    void CorreArmazex_Click();
    void CorreFundalia_MouseMove();
    void CorreArmazex_MouseMove();
    void Drive1_Change();
    void Dir1_Change();

    void buildDataSoft();
    void buildLaunchLabels();
    void buildHiddenLists();
    void setTabOrder();
    void connectHandlers();

    bool fillMove(bool (TableView::*move)());
    void launchCompanion(Label* label, const QString& program);

    void closeDown() override;

    PictureButton* BotLista;
    QListWidget* ListBiblioteca;
    TextArea* InfoSoft;
    Label* Name;
    Label* CorreFundalia;
    Label* CorreArmazex;
    DirList* Dir1;
    FileList* File1;
    DriveList* Drive1;
    PictureButton* Fecha;
    Image* Imagem;
    DataControl* DataSoft;
    CommonDialog* CommonDialog1;

    // Counts every fill, choice and record move, so a fill can tell that
    // something else ran in the middle of it.
    quint64 m_stamp = 0;
};
