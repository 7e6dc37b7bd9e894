#pragma once

#include <QWidget>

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
class Seleccoes : public QWidget
{
    Q_OBJECT

public:
    // Shows the one catalogue window, loading it when it is not loaded and
    // only bringing it to the front when it is. Null if it was closed while
    // loading.
    static Seleccoes* Mostra();
    // The loaded window, or null.
    static Seleccoes* instance();
    ~Seleccoes() override;

private:
    class Running;

    explicit Seleccoes(QWidget* parent = nullptr);

    void Form_Load();
    void Form_MouseMove();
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
    PictureButton* button(const char* name, const char* face, int left, int top);
    Label* launchLabel(const char* name, const QString& caption, int left);

    bool fillMove(bool (TableView::*move)());
    bool stopped() const;
    void finishUnload();
    void Corre(Label* label, const QString& programa);

    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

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

    // Handlers of this window still on the stack; the window is destroyed
    // only once the last of them has returned.
    int m_running = 0;
    bool m_unloading = false;
    // Counts every fill, choice and record move, so a fill can tell that
    // something else ran in the middle of it.
    quint64 m_stamp = 0;
};
