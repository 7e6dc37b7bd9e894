/*
 * A tool window that browses the "Seleccoes" table one record at a time, through a data control
 * bound to a name label, a description box and a picture. BotLista fills a hidden list with every
 * record's name. Choosing a name seeks that record by index and hides the list. Two labels open a
 * companion executable under the folder held by a hidden file list. The counter m_stamp is bumped
 * by each reposition, fill and choice, which lets a fill that is in progress notice that something
 * else ran during one of its record moves.
 */
#include "Seleccoes.h"

#include "CommonDialog.h"
#include "DataControl.h"
#include "DirList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "Launcher.h"
#include "MsgBox.h"
#include "PictureButton.h"
#include "Sound.h"
#include "TableView.h"
#include "TextArea.h"

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QScrollBar>

namespace {

constexpr quint32 LightYellow = 0x00C0FFFF;
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 Red = 0x000000FF;

// The colours of a text box are its text's: its scroll bar keeps the
// standard ones, so its arrows stay visible.
void keepStandardColours(QWidget* bar)
{
    // Every brush of every group and role is set explicitly. A palette with only default brushes
    // would still take the text box's colours, because only roles set by hand win over inherited
    // ones.
    const QPalette standard = QApplication::palette(bar);
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            own.setBrush(g, r, standard.brush(g, r));
        }
    }
    bar->setPalette(own);
}

QFont sansSerif(bool bold = false)
{
    return Forms::font(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

} // namespace

Seleccoes::Seleccoes(QWidget* parent)
    : Form("Seleccoes", Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, parent)
{
    // The window deletes itself when closed, so instance() can later return null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Selecções da Quarvel"));
    setWindowIcon(QIcon(Forms::picture("seleccoes-icon")));
    setFont(sansSerif());
    Forms::setBackColor(this, 0x00000000);
    Forms::place(this, 1665, 345, 8640, 8520);
    // The size is fixed after placing, so the window cannot be resized.
    setFixedSize(size());

    // Back to front: the picture and the labels, then the windowed controls.
    Imagem = make<Image>("Imagem", 240, 1200, 8190, 5535);
    Imagem->setStretch(true);
    Imagem->setBorder(true);

    buildLaunchLabels();
    Name = make<Label>("Name", 240, 960, 8175, 225);
    Name->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    Forms::setForeColor(Name, 0x00FFFFFF);

    BotLista = make<PictureButton>("BotLista", 120, 120, 2760, 285);
    BotLista->setFace(Forms::picture("bot-seleccao"));

    ListBiblioteca = make<QListWidget>("ListBiblioteca", 2880, 0, 2895, 645);
    ListBiblioteca->setSelectionMode(QAbstractItemView::SingleSelection);
    Forms::setBackColor(ListBiblioteca, 0x00E0E0E0);
    // The list stays hidden until BotLista fills it, and a choice hides it again.
    ListBiblioteca->hide();

    InfoSoft = make<TextArea>("InfoSoft", 240, 7080, 8205, 1335);
    InfoSoft->setReadOnly(true);
    InfoSoft->setFont(Forms::font(QStringLiteral("Arial"), 9));
    Forms::setBackColor(InfoSoft, 0x00000000);
    Forms::setForeColor(InfoSoft, 0x00FFFFFF);
    keepStandardColours(InfoSoft->verticalScrollBar());
    InfoSoft->setText(QStringLiteral("Informação acerca da oportunidade encontrada.\n"));

    buildHiddenLists();
    Fecha = make<PictureButton>("Fecha", 5760, 120, 2760, 285);
    Fecha->setFace(Forms::picture("bot-fecha-seleccoes"));
    buildDataSoft();

    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    // The tab order is set once every widget exists, because it links widgets that must already
    // have been created.
    setTabOrder();
    connectHandlers();
}

Seleccoes::~Seleccoes() = default;

// Both labels rest in bold light yellow, the colour Form_MouseMove restores after a hover.
void Seleccoes::buildLaunchLabels()
{
    CorreFundalia = make<Label>("CorreFundalia", 840, 600, 1335, 495);
    CorreFundalia->setText(QStringLiteral("Usar Fundalia"));
    CorreArmazex = make<Label>("CorreArmazex", 6600, 600, 1335, 495);
    CorreArmazex->setText(QStringLiteral("Usar Armazex"));
    for (Label* label : {CorreFundalia, CorreArmazex}) {
        label->setFont(sansSerif(true));
        Forms::setForeColor(label, LightYellow);
    }
}

// Hidden: File1 holds the folder that was current when the window loaded.
void Seleccoes::buildHiddenLists()
{
    Dir1 = make<DirList>("Dir1", 0, 600, 1215, 255);
    File1 = make<FileList>("File1", 0, 1080, 1170, 255);
    // Drive1 changes set Dir1's path, and Dir1 changes set File1's path, so a drive change reaches
    // File1 through two Change signals.
    File1->setPattern(QStringLiteral("*.url"));
    Drive1 = make<DriveList>("Drive1", 0, 840, 1215, 315);
    for (QWidget* hidden : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                            static_cast<QWidget*>(Drive1)})
        hidden->hide();
    connect(Drive1, &DriveList::Change, this, &Seleccoes::Drive1_Change);
    connect(Dir1, &DirList::Change, this, &Seleccoes::Dir1_Change);
}

void Seleccoes::buildDataSoft()
{
    DataSoft = make<DataControl>("DataSoft", 240, 6720, 8175, 300);
    // The index required here, IndNSoft, is the one ListBiblioteca_Click sets before its Seek. The
    // bindings below tie Nome, Descreve and Imagem to the label, the text box and the picture.
    DataSoft->setDatabaseName(QStringLiteral("Agenda.mdb"));
    DataSoft->setRecordSource(QStringLiteral("Seleccoes"));
    DataSoft->setBOFAction(0);
    DataSoft->setEOFAction(0);
    DataSoft->setCaption(QString(61, QLatin1Char(' ')) + QStringLiteral("Barra de Navegação"));
    DataSoft->requireIndex(QStringLiteral("IndNSoft"));
    DataSoft->setBackColor(0x00000000);
    DataSoft->setForeColor(0x00FFFFFF);
    DataSoft->setFont(sansSerif());

    DataSoft->bind(Name, QStringLiteral("Nome"));
    DataSoft->bind(InfoSoft, QStringLiteral("Descreve"));
    DataSoft->bind(Imagem, QStringLiteral("Imagem"));
}

void Seleccoes::setTabOrder()
{
    const QList<QWidget*> order = {BotLista, ListBiblioteca, InfoSoft, Dir1, File1, Drive1, Fecha};
    // Each widget is linked to the next, giving six links for seven widgets, and the hidden lists
    // are included.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void Seleccoes::connectHandlers()
{
    connect(DataSoft, &DataControl::Reposition, this, &Seleccoes::DataSoft_Reposition);
    connect(BotLista, &PictureButton::Click, this, &Seleccoes::BotLista_Click);
    // Raised when an entry becomes the selected one, by mouse or by keyboard;
    // clearing the list selects nothing and raises nothing.
    connect(ListBiblioteca, &QListWidget::itemSelectionChanged, this, [this] {
        if (!ListBiblioteca->selectedItems().isEmpty())
            ListBiblioteca_Click();
    });
    connect(Fecha, &PictureButton::Click, this, &Seleccoes::Fecha_Click);
    connect(CorreFundalia, &Label::Click, this, &Seleccoes::CorreFundalia_Click);
    connect(CorreArmazex, &Label::Click, this, &Seleccoes::CorreArmazex_Click);
    connect(CorreFundalia, &Label::MouseMove, this, &Seleccoes::CorreFundalia_MouseMove);
    connect(CorreArmazex, &Label::MouseMove, this, &Seleccoes::CorreArmazex_MouseMove);
}

void Seleccoes::Form_Load()
{
    // The data control is opened only when the form loads, not at construction, and closeDown
    // closes it.
    DataSoft->open();
}

// A record move made by a fill raises exactly one Reposition. That bump is the +1 that fillMove
// expects.
void Seleccoes::DataSoft_Reposition()
{
    const Running running(this);
    ++m_stamp;
    TocaSom(SomNavegacao);
}

void Seleccoes::BotLista_Click()
{
    const Running running(this);
    TocaSom(SomBotao);
    // When running.stopped() is true after the sound, nothing is cleared or filled.
    if (running.stopped())
        return;
    // The bump makes any older fill that is still in progress see a changed stamp and stop.
    ++m_stamp;
    ListBiblioteca->clear();
    ListBiblioteca->show();
    // A file that could not be used is tried again, silently: with no
    // records the list says so below.
    DataSoft->reopen();
    TableView* view = DataSoft->Recordset();
    // With no records, the list is left shown but empty, behind the message.
    if (view->RecordCount() < 1) {
        MsgBox(QStringLiteral("Não existem elementos disponiveis  !"), MsgBoxStyle::Exclamation,
               QStringLiteral("Listagem inacessivel"));
        return;
    }
    if (!fillMove(&TableView::MoveFirst))
        return;
    // Each name is read before the move, so the record that reaches EOF adds nothing.
    while (!view->isEOF()) {
        ListBiblioteca->addItem(view->field(QStringLiteral("Nome")).toString());
        if (!fillMove(&TableView::MoveNext))
            return;
    }
    // The fill ends back on the first record, and the result of this last move is not checked.
    fillMove(&TableView::MoveFirst);
}

// One move of a fill. The fill goes on only while nothing else ran in the
// middle of it: another fill, a choice, an arrow, or the window's unload.
bool Seleccoes::fillMove(bool (TableView::*move)())
{
    TableView* view = DataSoft->Recordset();
    const quint64 before = m_stamp;
    if (!(view->*move)()) {
        if (!stopped())
            MsgBox(QStringLiteral("Não foi possível ler a lista de «%1»: %2.")
                       .arg(DataSoft->databaseName(), view->lastError()),
                   MsgBoxStyle::Exclamation, Forms::AppTitle);
        return false;
    }
    return m_stamp == before + 1 && !stopped();
}

void Seleccoes::ListBiblioteca_Click()
{
    const Running running(this);
    // The stamp is bumped first, so a fill running beneath this choice stops at its next move.
    ++m_stamp;
    // The guard in connectHandlers calls this only with an item selected, so constFirst has an
    // item to read.
    const QString name = ListBiblioteca->selectedItems().constFirst()->text();
    TableView* view = DataSoft->Recordset();
    view->setIndex(QStringLiteral("IndNSoft"));
    view->Seek(QStringLiteral("="), name);
    ListBiblioteca->hide();
}

void Seleccoes::Fecha_Click()
{
    const Running running(this);
    TocaSom(SomBotao);
    unload();
}

void Seleccoes::CorreFundalia_Click()
{
    launchCompanion(CorreFundalia, QStringLiteral("fundalia"));
}

void Seleccoes::CorreArmazex_Click()
{
    launchCompanion(CorreArmazex, QStringLiteral("armazex"));
}

// The label turns red before the launch. The path is built from File1's folder as
// <folder>/<program>/<program>.exe. For example, a folder "D:/x" and program "fundalia" give
// "D:/x/fundalia/fundalia.exe", which reaches AbreFicheiro through CommonDialog1->FileName.
void Seleccoes::launchCompanion(Label* label, const QString& program)
{
    const Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    Forms::setForeColor(label, Red);
    const QString path = File1->Path() + QLatin1Char('/') + program + QLatin1Char('/')
        + program + QStringLiteral(".exe");
    CommonDialog1->Filter = QStringLiteral("Dia: *.htm");
    CommonDialog1->InitDir = File1->Path();
    CommonDialog1->FileName = path;
    AbreFicheiro(CommonDialog1->FileName);
}

// Hovering turns a label yellow, and Form_MouseMove returns both labels to light yellow.
void Seleccoes::CorreFundalia_MouseMove()
{
    Forms::setForeColor(CorreFundalia, Yellow);
}

void Seleccoes::CorreArmazex_MouseMove()
{
    Forms::setForeColor(CorreArmazex, Yellow);
}

void Seleccoes::Form_MouseMove()
{
    Forms::setForeColor(CorreFundalia, LightYellow);
    Forms::setForeColor(CorreArmazex, LightYellow);
}

// Setting Dir1's path here leads on to Dir1_Change, which in turn moves File1.
void Seleccoes::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
}

void Seleccoes::Dir1_Change()
{
    File1->setPath(Dir1->Path());
}

void Seleccoes::closeDown()
{
    DataSoft->close();
}
