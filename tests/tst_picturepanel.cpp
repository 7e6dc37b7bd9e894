/*
 * Tests the agenda's picture panel, where the user picks a bitmap file to become a card's
 * screenshot. Each test builds a fresh agenda database with AgendaFixture and writes bitmap files
 * beside it with BmpFixture. It then drives an AgendaWindow by clicks, keys and mouse moves, and
 * reads results back from widgets and from the database. BoxAnswerer records any message boxes
 * raised while it lives, so a step can demand none or exactly one. The helpers convert shown and
 * stored pictures to RGB32 so that comparisons depend only on pixel colours.
 */
#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BmpFixture.h"
#include "BoxAnswerer.h"
#include "DirList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Image.h"
#include "Label.h"
#include "TestSupport.h"
#include "TextBox.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Exact text of the box expected when a listed file cannot be loaded; badPicture compares it
// character for character.
const QString NoFile = QStringLiteral("Não encontra o Ficheiro *.BMP");

// Encodes an image as PNG bytes in memory; badPicture hex-encodes the result to seed a card's
// Screenshot column through SQL.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Puts both sides of a comparison into one format, so a 1-, 4- or 8-bit indexed pattern can equal
// the 32-bit image the panel shows when their colours match.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage shownPicture(const AgendaWindow& agenda)
{
    return rgb(agenda.find<Image>("WebScreen")->picture().toImage());
}

QImage storedPicture(const AgendaWindow& agenda, const QString& card)
{
    // Reads the named card's Screenshot blob; an empty or null blob decodes to a null QImage,
    // which is how pictureDepths checks that Beta has none.
    const QVariant blob = AgendaFixture::value(
        agenda.path, QStringLiteral("SELECT Screenshot FROM Fichas WHERE NomeSite = '%1'").arg(card));
    return rgb(QImage::fromData(blob.toByteArray()));
}

QStringList listed(const FileList* list)
{
    QStringList names;
    // Keeps list order, so comparisons with listed() also check how the panel sorts names.
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// A real click on the file of that name in the picture panel's list.
bool pickFile(const AgendaWindow& agenda, const QString& name)
{
    // Fails unless exactly one item has the name, so the caller's QVERIFY stops the test instead
    // of clicking the wrong entry.
    auto* list = agenda.find<FileList>("File2");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    // The item must be scrolled into view first, because a click is sent to the centre of its
    // visual rect inside the viewport.
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    return true;
}

} // namespace

// The agenda panel's picture panel, and the hints its controls show.
class TestPicturePanel : public QObject
{
    Q_OBJECT

private slots:
    void pictureDepths_data();
    void pictureDepths();
    void badPicture_data();
    void badPicture();
    void pictureFolders();
    void hints_data();
    void hints();
};

// Ten rows: each of five depths, written both bottom-up and top-down by BmpFixture::encode.
void TestPicturePanel::pictureDepths_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("topDown");
    for (int bits : {1, 4, 8, 24, 32}) {
        QTest::addRow("%d bits, bottom-up", bits) << bits << false;
        QTest::addRow("%d bits, top-down", bits) << bits << true;
    }
}

// The picked bitmap shows at once and goes into the card as PNG when the
// view leaves it.
void TestPicturePanel::pictureDepths()
{
    QFETCH(int, bits);
    QFETCH(bool, topDown);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    const QImage expected = BmpFixture::pattern(bits);
    // The pattern must differ from its vertical mirror; otherwise a reader that ignores row order
    // would still pass.
    QVERIFY(expected != expected.mirrored(false, true));
    // The file sits in the agenda file's folder, which is the folder the panel's lists open in.
    const QString file = QFileInfo(path).absolutePath() + QStringLiteral("/site.bmp");
    QVERIFY(BmpFixture::write(file, BmpFixture::encode(expected, bits, topDown)));

    AgendaWindow agenda(path);
    BoxAnswerer boxes;
    agenda.click("WebScreen");
    QVERIFY(pickFile(agenda, QStringLiteral("site.bmp")));
    // A valid bitmap must raise no box; on failure the message lists the texts of the boxes that
    // appeared.
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    QCOMPARE(shownPicture(agenda), rgb(expected));

    // Leaving the card is what stores the picture; the raw blob is checked for the eight-byte PNG
    // signature, not only for being decodable.
    agenda.arrow("nextButton");
    QVERIFY(AgendaFixture::value(path, QStringLiteral("SELECT Screenshot FROM Fichas WHERE NomeSite = 'Alfa'"))
                .toByteArray().startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(storedPicture(agenda, QStringLiteral("Alfa")), rgb(expected));
    // The picture belongs only to the card shown when it was picked; Beta stays empty.
    QVERIFY(storedPicture(agenda, QStringLiteral("Beta")).isNull());
    // Coming back reloads Alfa from the database, and it must show the same image.
    agenda.arrow("previousButton");
    QCOMPARE(shownPicture(agenda), rgb(expected));
}

void TestPicturePanel::badPicture_data()
{
    QTest::addColumn<QString>("kind");
    // Five ways a listed .bmp can fail; every one must give the same box and leave the card
    // untouched.
    QTest::newRow("garbage named x.bmp") << "garbage";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("pixels cut short") << "pixels";
    QTest::newRow("header cut short") << "header";
    QTest::newRow("deleted after listing") << "deleted";
}

void TestPicturePanel::badPicture()
{
    QFETCH(QString, kind);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    // A solid colour stands in as the card's existing picture, so any overwrite shows up in the
    // comparisons.
    QImage before(12, 9, QImage::Format_RGB32);
    before.fill(qRgb(0x20, 0x90, 0x40));
    // The test's last step counts rows of Escritas and expects zero, so nothing the panel does
    // afterwards may write to the database.
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Screenshot = X'%1' WHERE NomeSite = 'Alfa';")
                                  .arg(QString::fromLatin1(png(before).toHex()))
                                  + AgendaFixture::CountWrites);
    const QString file = QFileInfo(path).absolutePath() + QStringLiteral("/x.bmp");
    const QByteArray good = BmpFixture::encode(BmpFixture::pattern(24), 24, false);
    // For "empty" the array stays empty and an empty file is written; "pixels" drops the last 40
    // bytes of a valid bitmap, "header" keeps only its first 30 bytes, and "deleted" writes the
    // whole valid bitmap.
    QByteArray bytes;
    if (kind == QLatin1String("garbage"))
        bytes = "Isto é uma lista de compras, não uma imagem.\n";
    else if (kind == QLatin1String("pixels"))
        bytes = good.left(good.size() - 40);
    else if (kind == QLatin1String("header"))
        bytes = good.left(30);
    else if (kind == QLatin1String("deleted"))
        bytes = good;
    QVERIFY(BmpFixture::write(file, bytes));

    AgendaWindow agenda(path);
    // The seeded picture must be showing before anything is picked.
    QCOMPARE(shownPicture(agenda), rgb(before));
    agenda.click("WebScreen");
    // The file is removed after the panel has opened and listed it, so x.bmp is still there to
    // click.
    if (kind == QLatin1String("deleted"))
        QVERIFY(QFile::remove(file));
    // This answerer presses OK on the box, letting pickFile's click return.
    BoxAnswerer boxes({QStringLiteral("OK")});
    QVERIFY(pickFile(agenda, QStringLiteral("x.bmp")));
    QCOMPARE(boxes.texts(), QStringList{NoFile});
    QCOMPARE(boxes.seen.first().title, QStringLiteral("Sitoteca Quarvel"));
    QCOMPARE(boxes.seen.first().icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen.first().buttons, QStringList{"OK"});

    // After the error the panel stays open with the bad file still selected.
    QVERIFY(agenda.find("SSPanelListaImagens")->isVisible());
    QCOMPARE(agenda.find<FileList>("File2")->FileName(), QStringLiteral("x.bmp"));
    QCOMPARE(shownPicture(agenda), rgb(before));
    // Moving on would store a changed picture; the unchanged blob and the zero write count prove
    // nothing was stored.
    agenda.arrow("nextButton");
    QCOMPARE(storedPicture(agenda, QStringLiteral("Alfa")), rgb(before));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT count(*) FROM Escritas")), QStringList{"0"});
}

// The lists start in the program's folder and walk elsewhere without
// moving it; the panel makes no sound.
void TestPicturePanel::pictureFolders()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa")});
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray bmp = BmpFixture::encode(BmpFixture::pattern(8), 8, false);
    // All six files hold the same bitmap; only the names ending in .bmp, in any letter case and
    // not starting with a dot, may be listed.
    for (const char* name : {"site.bmp", "CAPA.BMP", "Misto.Bmp", ".oculta.bmp", "notas.txt", "site.bmp.txt"})
        QVERIFY(BmpFixture::write(folder + QLatin1Char('/') + QLatin1String(name), bmp));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("imagens")));
    const QImage inside = BmpFixture::pattern(24);
    // A top-down 24-bit bitmap in a subfolder, to be reached by walking the directory list.
    QVERIFY(BmpFixture::write(folder + QStringLiteral("/imagens/dentro.bmp"), BmpFixture::encode(inside, 24, true)));

    AgendaWindow agenda(path);
    // Cues are cleared after the window opens, so only what the panel does is counted.
    agenda.cues.list.clear();
    auto* text2 = agenda.find<TextBox>("Text2");
    auto* dir2 = agenda.find<DirList>("Dir2");
    auto* file2 = agenda.find<FileList>("File2");
    QCOMPARE(text2->text(), QStringLiteral("*.bmp"));
    QVERIFY(!agenda.find("SSPanelListaImagens")->isVisible());
    agenda.click("WebScreen");
    QVERIFY(agenda.find("SSPanelListaImagens")->isVisible());
    QCOMPARE(dir2->Path(), folder);
    QCOMPARE(listed(file2), (QStringList{"CAPA.BMP", "Misto.Bmp", "site.bmp"}));
    QCOMPARE(text2->text(), QStringLiteral("*.bmp"));

    // Picking the drive already shown changes nothing.
    auto* drive2 = agenda.find<DriveList>("Drive2");
    // The signal is emitted with the current index, as if the user chose the drive already shown.
    emit drive2->activated(drive2->currentIndex());
    QCOMPARE(dir2->Path(), folder);
    QCOMPARE(text2->text(), QStringLiteral("*.bmp"));

    // A file chosen with the arrow keys loads as one clicked.
    {
        BoxAnswerer boxes;
        file2->setFocus();
        // Setting the row from code must not load a picture; only the Down key that follows,
        // moving to Misto.Bmp, does.
        file2->setCurrentRow(0);
        QVERIFY(shownPicture(agenda) != rgb(BmpFixture::pattern(8)));
        QTest::keyClick(file2, Qt::Key_Down);
        QCOMPARE(file2->FileName(), QStringLiteral("Misto.Bmp"));
        QCOMPARE(shownPicture(agenda), rgb(BmpFixture::pattern(8)));
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    }

    // The folder's item is matched by its ending, so its text need not be the bare name.
    const QList<QListWidgetItem*> items = dir2->findItems(QStringLiteral("imagens"), Qt::MatchEndsWith);
    QCOMPARE(items.size(), 1);
    dir2->setCurrentItem(items.first());
    // Return enters the folder; the filter box then shows the folder path, while the process's
    // current directory stays put.
    QTest::keyClick(dir2, Qt::Key_Return);
    QCOMPARE(dir2->Path(), folder + QStringLiteral("/imagens"));
    QCOMPARE(text2->text(), folder + QStringLiteral("/imagens"));
    QCOMPARE(listed(file2), QStringList{"dentro.bmp"});
    QCOMPARE(QDir::currentPath(), folder);

    BoxAnswerer boxes;
    QVERIFY(pickFile(agenda, QStringLiteral("dentro.bmp")));
    QCOMPARE(shownPicture(agenda), rgb(inside));
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));

    // Closed and opened again, with the agenda panel too: the lists stay.
    agenda.click("BotaoFechaListaImagens");
    QVERIFY(!agenda.find("SSPanelListaImagens")->isVisible());
    agenda.click("WebScreen");
    // Opening the panel again over the same card adds no cues.
    QCOMPARE(agenda.cues.list, QList<int>{});
    // Leaving the agenda and coming back keeps the panel open on the same folder and list; this
    // round trip adds exactly two cues.
    agenda.click("BotFecha");
    agenda.click("BotAgenda");
    QVERIFY(agenda.find("SSPanelListaImagens")->isVisible());
    QCOMPARE(text2->text(), folder + QStringLiteral("/imagens"));
    QCOMPARE(listed(file2), QStringList{"dentro.bmp"});
    QCOMPARE(agenda.cues.list, (QList<int>{10, 10}));
}

void TestPicturePanel::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");    // pixels in the control; (-1,-1) its middle
    QTest::addColumn<QString>("state"); // "", "pictures" (panel open), "adding"
    QTest::addColumn<QString>("hint");  // "=" the line keeps its text

    const QPoint middle(-1, -1);
    QTest::newRow("BotFecha") << "BotFecha" << middle << "" << "Volta ao Menu Anterior.";
    QTest::newRow("BotPesquisa") << "BotPesquisa" << middle << "" << "Pesquisa de site existente no Sitoteca.";
    QTest::newRow("BotSeleccoes") << "BotSeleccoes" << middle << ""
                                  << "Selecção da Quarvel de Software para oferta em CD";
    QTest::newRow("BotApaga") << "BotApaga" << middle << "" << "Apaga o Site.";
    QTest::newRow("BotNovo") << "BotNovo" << middle << "" << "Novo Site depois Confirme.";
    QTest::newRow("BotConfirme while adding") << "BotConfirme" << middle << "adding" << "Confirme o Novo Site.";
    QTest::newRow("WebScreen") << "WebScreen" << middle << "" << "Clique para inserir imagens. ";
    QTest::newRow("File2") << "File2" << middle << "pictures" << "Selecção e Ínserção de imagens.";
    QTest::newRow("search box") << "TextPesquisaNomeSite" << middle << ""
                                << "SITE a Pesuisar. Duplo Clique para Limpar. ";
    // A point on the background gives a hint of a single space.
    QTest::newRow("background") << "ImageFundoAgenda" << QPoint(211, 100) << "" << " ";
    // BotConfirme is hidden when not adding, so the mouse reaches the background beneath and its
    // single-space hint shows.
    QTest::newRow("hidden BotConfirme: the background") << "BotConfirme" << middle << "" << " ";
    // While adding, BotPesquisa is hidden and the bar beneath it leaves the line's text alone.
    QTest::newRow("hidden BotPesquisa: the bar") << "BotPesquisa" << middle << "adding" << "=";

    // These controls must leave the hint line unchanged when the mouse moves over their middles.
    for (const char* quiet : {"TextNomeSite", "TextEndWeb", "TextEmailResp", "TextAssunto", "TextComentaLink",
                              "LabelNomeSite", "LabelEndWeb", "LabelEmailResp", "LabelAssunto", "LabelComentaLink",
                              "CheckRazoavel", "CheckBom", "CheckExcelente", "LabelExplicaBotoes", "Data1"})
        QTest::newRow(quiet) << quiet << middle << "" << "=";
    // Fixed points chosen away from the parts of these controls that have hints of their own.
    QTest::newRow("PictureChek, beside the marks") << "PictureChek" << QPoint(181, 8) << "" << "=";
    QTest::newRow("LabelPesquisa") << "LabelPesquisa" << QPoint(15, 8) << "" << "=";
    QTest::newRow("bar between buttons") << "PictureFundoBotoesAgenda" << QPoint(90, 8) << "" << "=";
    // While the panel is open, its controls other than the file list leave the line alone.
    for (const char* quiet : {"Drive2", "Dir2", "Text2", "BotaoFechaListaImagens"})
        QTest::newRow(quiet) << quiet << middle << "pictures" << "=";
    QTest::newRow("ImageCaixa2") << "ImageCaixa2" << QPoint(3, 4) << "pictures" << "=";
}

void TestPicturePanel::hints()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(QString, state);
    QFETCH(QString, hint);

    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa")}));
    auto* line = agenda.find<Label>("LabelExplicaBotoes");
    QCOMPARE(line->text(), QString());
    if (state == QLatin1String("pictures"))
        agenda.click("WebScreen");
    else if (state == QLatin1String("adding"))
        agenda.click("BotNovo");
    // The marker is set after the state clicks, so text those clicks leave on the line cannot pass
    // for an unchanged line.
    line->setText(QStringLiteral("antes"));

    // find takes a C string, hence the Latin-1 conversion of the row's name.
    QWidget* target = agenda.find(control.toLatin1().constData());
    QVERIFY(target);
    const QPoint point = at == QPoint(-1, -1) ? target->rect().center() : at;
    // The move goes to the top-level Sitoteca widget at the target's point, so whichever widget is
    // really under the cursor, possibly one behind a hidden target, gets it.
    QTest::mouseMove(agenda.find("Sitoteca"), target->mapTo(agenda.find("Sitoteca"), point));
    QCOMPARE(line->text(), hint == QLatin1String("=") ? QStringLiteral("antes") : hint);
}

SITOTECA_TEST_MAIN(TestPicturePanel)
#include "tst_picturepanel.moc"
