#pragma once

#include "Form.h"

#include <QPixmap>

class CommonDialog;
class DirList;
class DriveList;
class FileList;
class Image;
class Label;

// The farewell window: thanks the user, offers the makers' page through the
// logo, and ends the program on a click on its background or its farewell
// text.
class Despedida : public Form
{
    Q_OBJECT

public:
    static Despedida* instance() { return loaded<Despedida>(); }

private:
    friend class Form;
    explicit Despedida(QWidget* parent = nullptr);

    void LogoLink_Click();
    void LogoLink_MouseMove();
    void Label2_Click();
    void Form_Click() override;
    void Form_MouseMove() override;
    void Drive1_Change();
    void Dir1_Change();

    void paintEvent(QPaintEvent* event) override;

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
