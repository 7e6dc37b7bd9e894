#pragma once

#include <QPixmap>
#include <QWidget>

class CommonDialog;
class DirList;
class DriveList;
class FileList;
class Image;
class Label;

// The farewell window: thanks the user, offers the makers' page through the
// logo, and ends the program on a click on its background or its farewell
// text.
class Despedida : public QWidget
{
    Q_OBJECT

public:
    // Shows the one farewell window, loading it the first time.
    static Despedida* Mostra();
    static Despedida* instance();
    ~Despedida() override;

private:
    explicit Despedida(QWidget* parent = nullptr);

    void LogoLink_Click();
    void LogoLink_MouseMove();
    void Label2_Click();
    void Form_Click();
    void Form_MouseMove();
    void Drive1_Change();
    void Dir1_Change();

    Label* label(const char* name, const QString& text, double points,
                 int left, int top, int width, int height);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPixmap m_background;
    Label* Label4;
    Image* LogoLink;
    Label* Label3;
    Label* Label5;
    Label* Label2;
    Label* Label1;
    DirList* Dir1;
    DriveList* Drive1;
    FileList* File1;
    CommonDialog* CommonDialog1;
};
