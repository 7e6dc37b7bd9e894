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
#include <QCloseEvent>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

namespace {

QPointer<Seleccoes> theWindow;

constexpr quint32 AmareloClaro = 0x00C0FFFF;
constexpr quint32 Amarelo = 0x0000FFFF;
constexpr quint32 Vermelho = 0x000000FF;


// The colours of a text box are its text's: its scroll bar keeps the
// standard ones, so its arrows stay visible.
void keepStandardColours(QWidget* bar)
{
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

// Every cue lets pending events run, so the window can be closed while one
// of its handlers is still on the stack: it is then hidden at once but kept
// until the last such handler returns.
class Seleccoes::Running
{
public:
    explicit Running(Seleccoes* window)
        : m_window(window)
    {
        ++m_window->m_running;
    }
    ~Running()
    {
        if (--m_window->m_running == 0 && m_window->m_unloading)
            m_window->finishUnload();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    Seleccoes* m_window;
};

Seleccoes* Seleccoes::instance()
{
    return theWindow && !theWindow->m_unloading ? theWindow.data() : nullptr;
}

Seleccoes* Seleccoes::Mostra()
{
    Seleccoes* window = instance();
    if (!window) {
        window = new Seleccoes;
        theWindow = window;
        window->Form_Load();
    }
    if (!window->m_unloading) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return instance();
}

Seleccoes::Seleccoes(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Seleccoes"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt lets no tool window keep the program running; this one stays open
    // after the main window, and the program ends when its last window closes.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Selecções da Quarvel"));
    setWindowIcon(QIcon(Forms::picture("seleccoes-icon")));
    setFont(sansSerif());
    setMouseTracking(true);
    Forms::setBackColor(this, 0x00000000);
    Forms::place(this, 1665, 345, 8640, 8520);
    setFixedSize(size());

    // Back to front: the picture and the labels, then the windowed controls.
    Imagem = new Image(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setStretch(true);
    Imagem->setBorder(true);
    Forms::place(Imagem, 240, 1200, 8190, 5535);

    buildLaunchLabels();
    Name = new Label(this);
    Name->setObjectName(QStringLiteral("Name"));
    Name->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    Forms::setForeColor(Name, 0x00FFFFFF);
    Forms::place(Name, 240, 960, 8175, 225);

    BotLista = button("BotLista", "bot-seleccao", 120, 120);

    ListBiblioteca = new QListWidget(this);
    ListBiblioteca->setObjectName(QStringLiteral("ListBiblioteca"));
    ListBiblioteca->setSelectionMode(QAbstractItemView::SingleSelection);
    Forms::setBackColor(ListBiblioteca, 0x00E0E0E0);
    Forms::place(ListBiblioteca, 2880, 0, 2895, 645);
    ListBiblioteca->hide();

    InfoSoft = new TextArea(this);
    InfoSoft->setObjectName(QStringLiteral("InfoSoft"));
    InfoSoft->setReadOnly(true);
    InfoSoft->setFont(Forms::font(QStringLiteral("Arial"), 9));
    Forms::setBackColor(InfoSoft, 0x00000000);
    Forms::setForeColor(InfoSoft, 0x00FFFFFF);
    keepStandardColours(InfoSoft->verticalScrollBar());
    InfoSoft->setText(QStringLiteral("Informação acerca da oportunidade encontrada.\n"));
    Forms::place(InfoSoft, 240, 7080, 8205, 1335);

    buildHiddenLists();
    Fecha = button("Fecha", "bot-fecha-seleccoes", 5760, 120);
    buildDataSoft();

    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    setTabOrder();
    connectHandlers();
}

Seleccoes::~Seleccoes() = default;

PictureButton* Seleccoes::button(const char* name, const char* face, int left, int top)
{
    auto* button = new PictureButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFace(Forms::picture(face));
    Forms::place(button, left, top, 2760, 285);
    return button;
}

Label* Seleccoes::launchLabel(const char* name, const QString& caption, int left)
{
    auto* label = new Label(this);
    label->setObjectName(QLatin1String(name));
    label->setText(caption);
    label->setFont(sansSerif(true));
    Forms::setForeColor(label, AmareloClaro);
    Forms::place(label, left, 600, 1335, 495);
    return label;
}

void Seleccoes::buildLaunchLabels()
{
    CorreFundalia = launchLabel("CorreFundalia", QStringLiteral("Usar Fundalia"), 840);
    CorreArmazex = launchLabel("CorreArmazex", QStringLiteral("Usar Armazex"), 6600);
}

void Seleccoes::buildHiddenLists()
{
    Dir1 = new DirList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Forms::place(Dir1, 0, 600, 1215, 255);
    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.url"));
    Forms::place(File1, 0, 1080, 1170, 255);
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Forms::place(Drive1, 0, 840, 1215, 315);
    for (QWidget* hidden : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1),
                            static_cast<QWidget*>(Drive1)})
        hidden->hide();
}

void Seleccoes::buildDataSoft()
{
    DataSoft = new DataControl(this);
    DataSoft->setObjectName(QStringLiteral("DataSoft"));
    DataSoft->setDatabaseName(QStringLiteral("Agenda.mdb"));
    DataSoft->setRecordSource(QStringLiteral("Seleccoes"));
    DataSoft->setBOFAction(0);
    DataSoft->setEOFAction(0);
    DataSoft->setCaption(QString(61, QLatin1Char(' ')) + QStringLiteral("Barra de Navegação"));
    DataSoft->requireIndex(QStringLiteral("IndNSoft"));
    DataSoft->setBackColor(0x00000000);
    DataSoft->setForeColor(0x00FFFFFF);
    DataSoft->setFont(sansSerif());
    Forms::place(DataSoft, 240, 6720, 8175, 300);

    DataSoft->bind(Name, QStringLiteral("Nome"));
    DataSoft->bind(InfoSoft, QStringLiteral("Descreve"));
    DataSoft->bind(Imagem, QStringLiteral("Imagem"));
}

void Seleccoes::setTabOrder()
{
    const QList<QWidget*> order = {BotLista, ListBiblioteca, InfoSoft, Dir1, File1, Drive1, Fecha};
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
    connect(Drive1, &DriveList::Change, this, &Seleccoes::Drive1_Change);
    connect(Dir1, &DirList::Change, this, &Seleccoes::Dir1_Change);
}

void Seleccoes::Form_Load()
{
    const Running running(this);
    DataSoft->open();
}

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
    if (stopped())
        return;
    ++m_stamp;
    ListBiblioteca->clear();
    ListBiblioteca->show();
    TableView* vista = DataSoft->Recordset();
    if (vista->RecordCount() < 1) {
        MsgBox(QStringLiteral("Não existem elementos disponiveis  !"), MsgBoxStyle::Exclamation,
               QStringLiteral("Listagem inacessivel"));
        return;
    }
    if (!fillMove(&TableView::MoveFirst))
        return;
    while (!vista->isEOF()) {
        ListBiblioteca->addItem(vista->field(QStringLiteral("Nome")).toString());
        if (!fillMove(&TableView::MoveNext))
            return;
    }
    fillMove(&TableView::MoveFirst);
}

// One move of a fill. The fill goes on only while nothing else ran in the
// middle of it: another fill, a choice, an arrow, or the window's unload.
bool Seleccoes::fillMove(bool (TableView::*move)())
{
    TableView* vista = DataSoft->Recordset();
    const quint64 before = m_stamp;
    if (!(vista->*move)()) {
        if (!stopped())
            MsgBox(QStringLiteral("Não foi possível ler a lista de «%1»: %2.")
                       .arg(DataSoft->databaseName(), vista->lastError()),
                   MsgBoxStyle::Exclamation, Forms::AppTitle);
        return false;
    }
    return m_stamp == before + 1 && !stopped();
}

// Closed, or the program ended, while a handler waited on a cue: that
// handler goes no further.
bool Seleccoes::stopped() const
{
    return m_unloading || Forms::Ending();
}

void Seleccoes::ListBiblioteca_Click()
{
    const Running running(this);
    ++m_stamp;
    const QString nome = ListBiblioteca->selectedItems().constFirst()->text();
    TableView* vista = DataSoft->Recordset();
    vista->setIndex(QStringLiteral("IndNSoft"));
    vista->Seek(QStringLiteral("="), nome);
    ListBiblioteca->hide();
}

void Seleccoes::Fecha_Click()
{
    const Running running(this);
    TocaSom(SomBotao);
    close();
}

void Seleccoes::CorreFundalia_Click()
{
    Corre(CorreFundalia, QStringLiteral("fundalia"));
}

void Seleccoes::CorreArmazex_Click()
{
    Corre(CorreArmazex, QStringLiteral("armazex"));
}

void Seleccoes::Corre(Label* label, const QString& programa)
{
    const Running running(this);
    TocaSom(SomBotao);
    if (stopped())
        return;
    Forms::setForeColor(label, Vermelho);
    const QString caminho = File1->Path() + QLatin1Char('/') + programa + QLatin1Char('/')
        + programa + QStringLiteral(".exe");
    CommonDialog1->Filter = QStringLiteral("Dia: *.htm");
    CommonDialog1->InitDir = File1->Path();
    CommonDialog1->FileName = caminho;
    AbreFicheiro(CommonDialog1->FileName);
}

void Seleccoes::CorreFundalia_MouseMove()
{
    Forms::setForeColor(CorreFundalia, Amarelo);
}

void Seleccoes::CorreArmazex_MouseMove()
{
    Forms::setForeColor(CorreArmazex, Amarelo);
}

void Seleccoes::Form_MouseMove()
{
    Forms::setForeColor(CorreFundalia, AmareloClaro);
    Forms::setForeColor(CorreArmazex, AmareloClaro);
}

void Seleccoes::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
}

void Seleccoes::Dir1_Change()
{
    File1->setPath(Dir1->Path());
}

// Unloading closes the data view and destroys the window (WA_DeleteOnClose),
// later if a handler of the window is still running.
void Seleccoes::closeEvent(QCloseEvent* event)
{
    m_unloading = true;
    if (m_running > 0)
        setAttribute(Qt::WA_DeleteOnClose, false);
    else
        DataSoft->close();
    event->accept();
}

void Seleccoes::finishUnload()
{
    DataSoft->close();
    deleteLater();
}

// Only the bare background raises the window's own mouse move.
void Seleccoes::mouseMoveEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        Form_MouseMove();
}
