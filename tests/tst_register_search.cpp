#include "AgendaFixture.h"
#include "AgendaWindow.h"
#include "BmpFixture.h"
#include "BoxAnswerer.h"
#include "DataControl.h"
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
#include <QToolButton>

namespace {

const QString Found = QStringLiteral("Link - encontrado.");
const QString NotFound = QStringLiteral("Link - não encontrado.");
const QString NoFile = QStringLiteral("Não encontra o Ficheiro *.BMP");

const QString SqlName = QStringLiteral("Bar \"X\"'); DELETE FROM Fichas; --");

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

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
    const QVariant blob = AgendaFixture::value(
        agenda.path, QStringLiteral("SELECT Screenshot FROM Fichas WHERE NomeSite = '%1'").arg(card));
    return rgb(QImage::fromData(blob.toByteArray()));
}

QStringList listed(const FileList* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// A real click on the file of that name in the picture panel's list.
bool pickFile(const AgendaWindow& agenda, const QString& name)
{
    auto* list = agenda.find<FileList>("File2");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    return true;
}

} // namespace

class TestRegisterSearch : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void doubleClickClearsSilently();
    void searchFromRefusedCard();
    void orderAfterSearch();
    void searchOnEmptyTable();
    void remove_data();
    void remove();
    void lockedByAnotherProgram_data();
    void lockedByAnotherProgram();
    void pictureDepths_data();
    void pictureDepths();
    void badPicture_data();
    void badPicture();
    void pictureFolders();
    void stripsKeepTheirBorder();
    void hints_data();
    void hints();
    void longTextShowsItsStart();
    void doubleClicks();
};

void TestRegisterSearch::search_data()
{
    QTest::addColumn<QString>("steps"); // from the second card
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption"); // in the names' order

    QTest::newRow("exact name") << "search:Gama" << "Gama" << Found << "Site 4/5 ";
    QTest::newRow("other letter case") << "search:gAMA" << "Gama" << Found << "Site 4/5 ";
    QTest::newRow("leading blank") << "search: Gama" << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("trailing blank") << "search:Gama " << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("empty text") << "search:" << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("one blank after a double click") << "dblclick|BotPesquisa" << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("repeated search seeks the result text") << "search:Gama|BotPesquisa" << "Alfa" << NotFound
                                                           << "Site 1/5 ";
    QTest::newRow("quote in the name") << "search:o'brien" << "O'Brien" << Found << "Site 5/5 ";
    QTest::newRow("SQL text in the name") << "search:" + SqlName << SqlName << Found << "Site 2/5 ";
    QTest::newRow("SQL text as a key") << "search:x' OR '1'='1" << "Alfa" << NotFound << "Site 1/5 ";
    QTest::newRow("wildcards are plain text") << "search:G%" << "Alfa" << NotFound << "Site 1/5 ";
}

void TestRegisterSearch::search()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, box);
    QFETCH(QString, caption);

    const QStringList cards{"Alfa", "Beta", "Gama", "O'Brien", SqlName};
    const QString path = AgendaFixture::make(cards);
    AgendaFixture::exec(path, AgendaFixture::CountWrites);
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    BoxAnswerer boxes;
    agenda.cues.list.clear();
    agenda.perform(steps);

    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), box);
    QCOMPARE(agenda.caption(), caption);
    // Each search: the command's cue, then the move's.
    const int searches = int(steps.count(QLatin1String("search:")) + steps.count(QLatin1String("BotPesquisa")));
    QList<int> cues;
    for (int i = 0; i < searches; ++i)
        cues << 10 << 11;
    QCOMPARE(agenda.cues.list, cues);
    QCOMPARE(agenda.names(), cards);
    QCOMPARE(agenda.stored(QStringLiteral("SELECT count(*) FROM Escritas")), QStringList{"0"});
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
}

void TestRegisterSearch::doubleClickClearsSilently()
{
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    agenda.arrow("nextButton");
    auto* search = agenda.find<TextBox>("TextPesquisaNomeSite");
    QCOMPARE(search->text(), QString());
    QTest::keyClicks(search, QStringLiteral("Beta"));
    agenda.cues.list.clear();
    QTest::mouseDClick(search, Qt::LeftButton);
    QCOMPARE(search->text(), QStringLiteral(" "));
    QVERIFY(agenda.cues.list.isEmpty());
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/2 "));
}

// The card's edits are refused as the search leaves it: one word of it,
// and the card, its edits and the key stay for the user to amend.
void TestRegisterSearch::searchFromRefusedCard()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    typeInto(agenda.find("TextNomeSite"), QStringLiteral("alfa"));
    typeInto(agenda.find("TextEndWeb"), QStringLiteral("www.outra.pt"));
    BoxAnswerer boxes;
    agenda.perform(QStringLiteral("search:Gama"));
    QCOMPARE(boxes.titles(), QStringList{"Ficha não gravada"});
    QVERIFY2(boxes.seen.first().text.contains(QStringLiteral("já existe outra ficha com «alfa»")),
             qPrintable(boxes.seen.first().text));
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), QStringLiteral("Gama"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));
    QCOMPARE(agenda.find<TextBox>("TextEndWeb")->text(), QStringLiteral("www.outra.pt"));
    QCOMPARE(agenda.names(), (QStringList{"Alfa", "Beta", "Gama"}));
}

// After a search the arrows and the delete follow the names' order, until
// a confirmed new card reads the table again.
void TestRegisterSearch::orderAfterSearch()
{
    const QString path = AgendaFixture::make({"Gama", "alfa", "Delta", "Beta"});
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));
    agenda.arrow("firstButton");

    agenda.perform(QStringLiteral("search:beta"));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/4 "));
    QStringList walked;
    for (int i = 0; i < 3; ++i) {
        agenda.arrow("nextButton");
        walked << agenda.shown() + QLatin1Char('=') + agenda.caption();
    }
    QCOMPARE(walked, (QStringList{"Delta=Site 3/4 ", "Gama=Site 4/4 ", "="}));
    agenda.arrow("firstButton");
    QCOMPARE(agenda.shown(), QStringLiteral("alfa"));

    BoxAnswerer boxes;
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Aaa"));
    agenda.click("BotConfirme");
    QCOMPARE(boxes.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.shown(), QStringLiteral("Aaa"));
    QCOMPARE(agenda.caption(), QStringLiteral("Site 5/5 "));
    agenda.arrow("firstButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Gama"));
}

void TestRegisterSearch::searchOnEmptyTable()
{
    AgendaWindow agenda(AgendaFixture::make({}));
    {
        BoxAnswerer boxes;
        agenda.cues.list.clear();
        agenda.perform(QStringLiteral("search:Alfa"));
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    }
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), NotFound);
    QCOMPARE(agenda.caption(), QString());
    QCOMPARE(agenda.shown(), QString());
    QCOMPARE(agenda.cues.list.value(0), 10);
    // The view still works: a card can be added.
    BoxAnswerer added;
    agenda.click("BotNovo");
    QTest::keyClicks(agenda.find("TextNomeSite"), QStringLiteral("Alfa"));
    agenda.click("BotConfirme");
    QCOMPARE(added.titles(), QStringList{"Nova ficha criada !"});
    QCOMPARE(agenda.caption(), QStringLiteral("Site 1/1 "));
}

void TestRegisterSearch::remove_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("second"); // the box after the confirmation
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    const QStringList three{"Alfa", "Beta", "Gama"};
    QTest::newRow("Enter keeps the card") << three << "next" << "Enter" << "Ficha activa! " << three << "Beta"
                                          << "Site 2/3 ";
    QTest::newRow("No keeps the card") << three << "next" << "Não" << "Ficha activa! " << three << "Beta"
                                       << "Site 2/3 ";
    QTest::newRow("Yes deletes, last card shown") << three << "next" << "Sim" << "" << QStringList{"Alfa", "Gama"}
                                                  << "Gama" << "Site 2/2 ";
    QTest::newRow("Yes on the last card") << three << "last" << "Sim" << "" << QStringList{"Alfa", "Beta"} << "Beta"
                                          << "Site 2/2 ";
    QTest::newRow("Yes after a search: last by name") << QStringList{"Gama", "alfa", "Delta", "Beta"}
                                                      << "search:delta" << "Sim" << ""
                                                      << QStringList{"Gama", "alfa", "Beta"} << "Gama" << "Site 3/3 ";
    QTest::newRow("Yes before the first") << three << "previous" << "Sim" << "Ficha nula." << three << ""
                                          << "";
    QTest::newRow("Yes after the last") << three << "last|next" << "Sim" << "Ficha nula." << three << "" << "";
    QTest::newRow("Yes on an empty table") << QStringList() << "" << "Sim" << "Ficha nula." << QStringList() << ""
                                           << "";
    QTest::newRow("Yes on the only card") << QStringList{"Alfa"} << "" << "Sim" << "" << QStringList() << "" << "";
}

void TestRegisterSearch::remove()
{
    QFETCH(QStringList, cards);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QString, second);
    QFETCH(QStringList, after);
    QFETCH(QString, shown);
    QFETCH(QString, caption);

    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.perform(steps);
    agenda.cues.list.clear();
    BoxAnswerer boxes({answer, QStringLiteral("OK")});
    agenda.click("BotApaga");

    QVERIFY(!boxes.seen.isEmpty());
    const BoxAnswerer::Seen confirm = boxes.seen.first();
    QCOMPARE(confirm.text, QStringLiteral("Quer mesmo apagar este Link ?"));
    QCOMPARE(confirm.title, QStringLiteral("Apaga Link"));
    QCOMPARE(confirm.icon, QMessageBox::Critical);
    QCOMPARE(confirm.buttons, (QStringList{"Sim", "Não"}));
    QCOMPARE(confirm.defaultButton, QStringLiteral("Não"));

    if (second.isEmpty()) {
        QCOMPARE(boxes.seen.size(), 1);
    } else {
        QCOMPARE(boxes.seen.size(), 2);
        const BoxAnswerer::Seen told = boxes.seen.at(1);
        QCOMPARE(told.text, second);
        const bool refused = second == QLatin1String("Ficha nula.");
        QCOMPARE(told.title, refused ? QStringLiteral("Operação não permitida !") : QStringLiteral("Operação anulada !"));
        QCOMPARE(told.icon, refused ? QMessageBox::Warning : QMessageBox::Information);
        QCOMPARE(told.buttons, QStringList{"OK"});
    }
    QCOMPARE(agenda.names(), after);
    QCOMPARE(agenda.shown(), shown);
    QCOMPARE(agenda.caption(), caption);
    QCOMPARE(agenda.cues.list.value(0), 10);
    // Only a deletion moves the view.
    QCOMPARE(agenda.cues.list.size(), after.size() < cards.size() ? 2 : 1);
}

// A deletion or a search that the database cannot carry out says so; the
// card, the view and the key stay as they were.
void TestRegisterSearch::lockedByAnotherProgram_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("key");
    QTest::newRow("delete") << "BotApaga" << QStringList{"Sim", "OK"} << "Não foi possível apagar" << "";
    QTest::newRow("search") << "search:Gama" << QStringList{"OK"} << "Não foi possível procurar" << "Gama";
}

void TestRegisterSearch::lockedByAnotherProgram()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, answers);
    QFETCH(QString, failure);
    QFETCH(QString, key);

    const QStringList cards{"Alfa", "Beta", "Gama"};
    const QString path = AgendaFixture::make(cards);
    AgendaWindow agenda(path);
    agenda.arrow("nextButton");
    {
        FileLock lock(path);
        BoxAnswerer boxes(answers);
        agenda.perform(steps);
        QCOMPARE(boxes.seen.size(), answers.size());
        QVERIFY2(boxes.seen.last().text.contains(failure), qPrintable(boxes.texts().join('\n')));
        QCOMPARE(boxes.seen.last().icon, QMessageBox::Warning);
    }
    QCOMPARE(agenda.caption(), QStringLiteral("Site 2/3 "));
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(agenda.find<TextBox>("TextPesquisaNomeSite")->text(), key);
    QCOMPARE(agenda.names(), cards);
}

void TestRegisterSearch::pictureDepths_data()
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
void TestRegisterSearch::pictureDepths()
{
    QFETCH(int, bits);
    QFETCH(bool, topDown);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    const QImage expected = BmpFixture::pattern(bits);
    QVERIFY(expected != expected.mirrored(false, true));
    const QString file = QFileInfo(path).absolutePath() + QStringLiteral("/site.bmp");
    QVERIFY(BmpFixture::write(file, BmpFixture::encode(expected, bits, topDown)));

    AgendaWindow agenda(path);
    BoxAnswerer boxes;
    agenda.click("WebScreen");
    QVERIFY(pickFile(agenda, QStringLiteral("site.bmp")));
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    QCOMPARE(shownPicture(agenda), rgb(expected));

    agenda.arrow("nextButton");
    QVERIFY(AgendaFixture::value(path, QStringLiteral("SELECT Screenshot FROM Fichas WHERE NomeSite = 'Alfa'"))
                .toByteArray().startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(storedPicture(agenda, QStringLiteral("Alfa")), rgb(expected));
    QVERIFY(storedPicture(agenda, QStringLiteral("Beta")).isNull());
    agenda.arrow("previousButton");
    QCOMPARE(shownPicture(agenda), rgb(expected));
}

void TestRegisterSearch::badPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage named x.bmp") << "garbage";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("pixels cut short") << "pixels";
    QTest::newRow("header cut short") << "header";
    QTest::newRow("deleted after listing") << "deleted";
}

void TestRegisterSearch::badPicture()
{
    QFETCH(QString, kind);

    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    QImage before(12, 9, QImage::Format_RGB32);
    before.fill(qRgb(0x20, 0x90, 0x40));
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET Screenshot = X'%1' WHERE NomeSite = 'Alfa';")
                                  .arg(QString::fromLatin1(png(before).toHex()))
                                  + AgendaFixture::CountWrites);
    const QString file = QFileInfo(path).absolutePath() + QStringLiteral("/x.bmp");
    const QByteArray good = BmpFixture::encode(BmpFixture::pattern(24), 24, false);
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
    QCOMPARE(shownPicture(agenda), rgb(before));
    agenda.click("WebScreen");
    if (kind == QLatin1String("deleted"))
        QVERIFY(QFile::remove(file));
    BoxAnswerer boxes({QStringLiteral("OK")});
    QVERIFY(pickFile(agenda, QStringLiteral("x.bmp")));
    QCOMPARE(boxes.texts(), QStringList{NoFile});
    QCOMPARE(boxes.seen.first().title, QStringLiteral("Sitoteca Quarvel"));
    QCOMPARE(boxes.seen.first().icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen.first().buttons, QStringList{"OK"});

    QVERIFY(agenda.find("SSPanelListaImagens")->isVisible());
    QCOMPARE(agenda.find<FileList>("File2")->FileName(), QStringLiteral("x.bmp"));
    QCOMPARE(shownPicture(agenda), rgb(before));
    agenda.arrow("nextButton");
    QCOMPARE(storedPicture(agenda, QStringLiteral("Alfa")), rgb(before));
    QCOMPARE(agenda.stored(QStringLiteral("SELECT count(*) FROM Escritas")), QStringList{"0"});
}

// The lists start in the program's folder and walk elsewhere without
// moving it; the panel makes no sound.
void TestRegisterSearch::pictureFolders()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa")});
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray bmp = BmpFixture::encode(BmpFixture::pattern(8), 8, false);
    for (const char* name : {"site.bmp", "CAPA.BMP", "Misto.Bmp", ".oculta.bmp", "notas.txt", "site.bmp.txt"})
        QVERIFY(BmpFixture::write(folder + QLatin1Char('/') + QLatin1String(name), bmp));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("imagens")));
    const QImage inside = BmpFixture::pattern(24);
    QVERIFY(BmpFixture::write(folder + QStringLiteral("/imagens/dentro.bmp"), BmpFixture::encode(inside, 24, true)));

    AgendaWindow agenda(path);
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
    emit drive2->activated(drive2->currentIndex());
    QCOMPARE(dir2->Path(), folder);
    QCOMPARE(text2->text(), QStringLiteral("*.bmp"));

    // A file chosen with the arrow keys loads as one clicked.
    {
        BoxAnswerer boxes;
        file2->setFocus();
        file2->setCurrentRow(0);
        QVERIFY(shownPicture(agenda) != rgb(BmpFixture::pattern(8)));
        QTest::keyClick(file2, Qt::Key_Down);
        QCOMPARE(file2->FileName(), QStringLiteral("Misto.Bmp"));
        QCOMPARE(shownPicture(agenda), rgb(BmpFixture::pattern(8)));
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join('\n')));
    }

    const QList<QListWidgetItem*> items = dir2->findItems(QStringLiteral("imagens"), Qt::MatchEndsWith);
    QCOMPARE(items.size(), 1);
    dir2->setCurrentItem(items.first());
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
    QCOMPARE(agenda.cues.list, QList<int>{});
    agenda.click("BotFecha");
    agenda.click("BotAgenda");
    QVERIFY(agenda.find("SSPanelListaImagens")->isVisible());
    QCOMPARE(text2->text(), folder + QStringLiteral("/imagens"));
    QCOMPARE(listed(file2), QStringList{"dentro.bmp"});
    QCOMPARE(agenda.cues.list, (QList<int>{10, 10}));
}

// The search box is taller than its strip and the marks as tall as theirs:
// the strip's border stays in view over them.
void TestRegisterSearch::stripsKeepTheirBorder()
{
    AgendaWindow agenda(AgendaFixture::make({QStringLiteral("Alfa")}));
    for (const char* name : {"PictureFundoPesquisa", "PictureChek"}) {
        const auto* strip = agenda.find<QFrame>(name);
        QVERIFY(strip->frameWidth() > 0);
        for (const QWidget* child : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect drawn = child->mask().isEmpty() ? child->geometry()
                                                        : child->mask().boundingRect().translated(child->pos());
            QVERIFY2(strip->contentsRect().contains(drawn), qPrintable(child->objectName()));
        }
    }
}

void TestRegisterSearch::hints_data()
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
    QTest::newRow("background") << "ImageFundoAgenda" << QPoint(211, 100) << "" << " ";
    QTest::newRow("hidden BotConfirme: the background") << "BotConfirme" << middle << "" << " ";
    QTest::newRow("hidden BotPesquisa: the bar") << "BotPesquisa" << middle << "adding" << "=";

    for (const char* quiet : {"TextNomeSite", "TextEndWeb", "TextEmailResp", "TextAssunto", "TextComentaLink",
                              "LabelNomeSite", "LabelEndWeb", "LabelEmailResp", "LabelAssunto", "LabelComentaLink",
                              "CheckRazoavel", "CheckBom", "CheckExcelente", "LabelExplicaBotoes", "Data1"})
        QTest::newRow(quiet) << quiet << middle << "" << "=";
    QTest::newRow("PictureChek, beside the marks") << "PictureChek" << QPoint(181, 8) << "" << "=";
    QTest::newRow("LabelPesquisa") << "LabelPesquisa" << QPoint(15, 8) << "" << "=";
    QTest::newRow("bar between buttons") << "PictureFundoBotoesAgenda" << QPoint(90, 8) << "" << "=";
    for (const char* quiet : {"Drive2", "Dir2", "Text2", "BotaoFechaListaImagens"})
        QTest::newRow(quiet) << quiet << middle << "pictures" << "=";
    QTest::newRow("ImageCaixa2") << "ImageCaixa2" << QPoint(3, 4) << "pictures" << "=";
}

void TestRegisterSearch::hints()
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
    line->setText(QStringLiteral("antes"));

    QWidget* target = agenda.find(control.toLatin1().constData());
    QVERIFY(target);
    const QPoint point = at == QPoint(-1, -1) ? target->rect().center() : at;
    QTest::mouseMove(agenda.find("Sitoteca"), target->mapTo(agenda.find("Sitoteca"), point));
    QCOMPARE(line->text(), hint == QLatin1String("=") ? QStringLiteral("antes") : hint);
}

// A one-line box filled with a text longer than itself shows its start.
void TestRegisterSearch::longTextShowsItsStart()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    const QString web = QStringLiteral("www.receitasdaavoalice.pt/doces/conventuais/pao-de-lo-de-ovar/index.html");
    AgendaFixture::exec(path, QStringLiteral("UPDATE Fichas SET EndWeb = '%1'").arg(web));
    QString deep = QFileInfo(path).absolutePath();
    for (const char* part : {"np", "imagens-de-sitios-da-internet", "guardadas-em-2026", "pics"}) {
        QVERIFY(QDir(deep).mkdir(QLatin1String(part)));
        deep += QLatin1Char('/') + QLatin1String(part);
    }

    AgendaWindow agenda(path);
    auto* box = agenda.find<TextBox>("TextEndWeb");
    QCOMPARE(box->text(), web);
    QCOMPARE(box->cursorPosition(), 0);
    agenda.arrow("nextButton");
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
    QCOMPARE(box->cursorPosition(), 0);

    agenda.click("WebScreen");
    QVERIFY(agenda.find<DirList>("Dir2")->setPath(deep));
    auto* text2 = agenda.find<TextBox>("Text2");
    QCOMPARE(text2->text(), deep);
    QCOMPARE(text2->cursorPosition(), 0);
}

// The second press of a double click raises DblClick: the search box
// clears itself, a picture button does not run its Click again.
void TestRegisterSearch::doubleClicks()
{
    const QString path = AgendaFixture::make({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    AgendaWindow agenda(path);
    auto* search = agenda.find<TextBox>("TextPesquisaNomeSite");
    QTest::keyClicks(search, QStringLiteral("Beta"));
    agenda.cues.list.clear();
    TestSupport::doubleClick(agenda.find("BotPesquisa"));
    QCOMPARE(agenda.cues.list, QList<int>({10, 11}));
    QCOMPARE(search->text(), Found);
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));

    agenda.cues.list.clear();
    TestSupport::doubleClick(search);
    QCOMPARE(search->text(), QStringLiteral(" "));
    QCOMPARE(agenda.cues.list, QList<int>());
    QCOMPARE(agenda.shown(), QStringLiteral("Beta"));
}

SITOTECA_TEST_MAIN(TestRegisterSearch)
#include "tst_register_search.moc"
