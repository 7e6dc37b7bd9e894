#pragma once

#include "FileList.h"
#include "Panel3D.h"

class DirList;
class DriveList;
class Image;
class PictureButton;
class TextBox;

// The picture panel: walks drives and folders to a bitmap file, and loads
// the picked file into the site picture.
class PicturePanel : public Panel3D
{
    Q_OBJECT

public:
    PicturePanel(Image* webScreen, QWidget* parent);
    ~PicturePanel() override;

    FileList* file2() const { return File2; }
    // Puts the panel's controls in the keyboard order after `previous`;
    // returns the last of them.
    QWidget* chainTabOrder(QWidget* previous);

private:
    void BotaoFechaListaImagens_Click();
    void Drive2_Change();
    void Dir2_Change();
    void File2_Click();
    void folderUnreadable(const QString& path);

    Image* m_webScreen;
    Image* ImageCaixa2;
    DriveList* Drive2;
    DirList* Dir2;
    FileList* File2;
    TextBox* Text2;
    PictureButton* BotaoFechaListaImagens;
};
