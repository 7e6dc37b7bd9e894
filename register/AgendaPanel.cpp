#include "AgendaPanel.h"

#include "CheckBox.h"
#include "DataControl.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "ListaImagens.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "Sound.h"
#include "TableView.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QApplication>

#include <cmath>

namespace {

QFont sansSerif()
{
    return Forms::font(QStringLiteral("MS Sans Serif"), 8.25);
}

// The text boxes keep the system's window colours, not the panel's grey.
void systemColours(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    box->setPalette(palette);
}

} // namespace

AgendaPanel::AgendaPanel(QWidget* parent)
    : Panel3D(parent)
{
    setObjectName(QStringLiteral("SSPanelAgenda"));
    Forms::setBackColor(this, 0x00E0E0E0);

    // Back to front: the background picture, the labels and the site
    // picture, then the windowed controls.
    buildBackground();
    buildBoxes();
    buildCommandBar();
    buildData1();
    buildSearchStrip();
    buildRatingStrip();
    SSPanelListaImagens = new ListaImagens(WebScreen, this);
    Forms::place(SSPanelListaImagens, 3210, 1020, 2355, 2175);
    SSPanelListaImagens->hide();

    setTabOrder();
    connectHandlers();
    hide();
}

AgendaPanel::~AgendaPanel() = default;

Label* AgendaPanel::fieldLabel(const char* name, const QString& caption,
                               int left, int top, int width, int height)
{
    auto* label = new Label(this);
    label->setObjectName(QLatin1String(name));
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(sansSerif());
    Forms::setForeColor(label, 0x00000000);
    Forms::place(label, left, top, width, height);
    return label;
}

void AgendaPanel::buildBackground()
{
    ImageFundoAgenda = new Image(this);
    ImageFundoAgenda->setObjectName(QStringLiteral("ImageFundoAgenda"));
    ImageFundoAgenda->setStretch(true);
    ImageFundoAgenda->setPicture(Forms::picture("fundo-agenda"));
    Forms::place(ImageFundoAgenda, 0, 0, 8055, 3495);

    LabelEndWeb = fieldLabel("LabelEndWeb", QStringLiteral("Endereço"), 3225, 690, 765, 255);
    LabelEmailResp = fieldLabel("LabelEmailResp", QStringLiteral("Email"), 3255, 1065, 495, 255);
    LabelAssunto = fieldLabel("LabelAssunto", QStringLiteral("Assunto"), 3240, 1440, 1155, 255);
    LabelComentaLink = fieldLabel("LabelComentaLink", QStringLiteral("Comentários"), 6105, 1470, 1425, 255);
    LabelNomeSite = fieldLabel("LabelNomeSite", QStringLiteral("Site"), 3240, 300, 315, 255);

    LabelExplicaBotoes = new Label(this);
    LabelExplicaBotoes->setObjectName(QStringLiteral("LabelExplicaBotoes"));
    LabelExplicaBotoes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelExplicaBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelExplicaBotoes->setLineWidth(1);
    LabelExplicaBotoes->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    Forms::setForeColor(LabelExplicaBotoes, 0x00FFFFFF);
    Forms::place(LabelExplicaBotoes, 3210, 3000, 4815, 255);

    WebScreen = new Image(this);
    WebScreen->setObjectName(QStringLiteral("WebScreen"));
    WebScreen->setStretch(true);
    WebScreen->setBorder(true);
    WebScreen->setPicture(Forms::picture("webscreen-placeholder"));
    WebScreen->setPlaceholder(WebScreen->picture());
    Forms::place(WebScreen, 0, 240, 3135, 3255);
}

TextBox* AgendaPanel::lineBox(const char* name, int left, int top, int width, int height)
{
    auto* box = new TextBox(this);
    box->setObjectName(QLatin1String(name));
    box->setFont(sansSerif());
    systemColours(box);
    Forms::place(box, left, top, width, height);
    return box;
}

TextArea* AgendaPanel::areaBox(const char* name, int left, int top, int width, int height)
{
    auto* box = new TextArea(this);
    box->setObjectName(QLatin1String(name));
    box->setFont(sansSerif());
    box->setMaxLength(5000);
    systemColours(box);
    Forms::place(box, left, top, width, height);
    return box;
}

PictureButton* AgendaPanel::barButton(const char* name, const char* face,
                                      int left, int top, int width, int height)
{
    auto* button = new PictureButton(PictureFundoBotoesAgenda);
    button->setObjectName(QLatin1String(name));
    button->setFace(Forms::picture(face));
    PictureFundoBotoesAgenda->place(button, left, top, width, height);
    return button;
}

void AgendaPanel::buildBoxes()
{
    BotConfirme = new PictureButton(this);
    BotConfirme->setObjectName(QStringLiteral("BotConfirme"));
    BotConfirme->setFace(Forms::picture("bot-confirme"));
    Forms::place(BotConfirme, 6735, 315, 1260, 285);
    BotConfirme->hide();

    TextAssunto = areaBox("TextAssunto", 3210, 1695, 2925, 1275);
}

void AgendaPanel::buildCommandBar()
{
    PictureFundoBotoesAgenda = new PictureBox(this);
    PictureFundoBotoesAgenda->setObjectName(QStringLiteral("PictureFundoBotoesAgenda"));
    Forms::setBackColor(PictureFundoBotoesAgenda, 0x00000000);
    Forms::place(PictureFundoBotoesAgenda, 0, 0, 8055, 255);

    BotNovo = barButton("BotNovo", "bot-novo", 6690, 0, 1260, 285);
    BotApaga = barButton("BotApaga", "bot-apaga", 5445, -15, 1260, 285);
    BotSeleccoes = barButton("BotSeleccoes", "bot-seleccoes", 2685, -15, 2760, 285);
    BotPesquisa = barButton("BotPesquisa", "bot-pesquisa", 1440, -15, 1260, 285);
    BotFecha = barButton("BotFecha", "bot-fecha", 0, 0, 1260, 285);

    TextNomeSite = lineBox("TextNomeSite", 3960, 300, 2775, 285);
    Forms::setBackColor(TextNomeSite, 0x00FFFFFF);
    Forms::setForeColor(TextNomeSite, 0x00000000);
}

void AgendaPanel::buildData1()
{
    Data1 = new DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setDatabaseName(QStringLiteral("Agenda.mdb"));
    Data1->setRecordSource(QStringLiteral("Fichas"));
    Data1->setBOFAction(1);
    Data1->setEOFAction(1);
    Data1->setCaption(QStringLiteral("Site"));
    Data1->requireIndex(QStringLiteral("PrimaryKey"));
    Data1->setBackColor(0x000000C0);
    Data1->setForeColor(0x00FFFFFF);
    Data1->setFlat(true);
    Data1->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
    Forms::place(Data1, 6060, 3270, 2010, 300);

    TextEndWeb = lineBox("TextEndWeb", 3975, 660, 4005, 285);
    TextEmailResp = lineBox("TextEmailResp", 3975, 1035, 4005, 285);
    TextComentaLink = areaBox("TextComentaLink", 6120, 1695, 1830, 1275);

    Data1->bind(TextNomeSite, QStringLiteral("NomeSite"));
    Data1->bind(TextEndWeb, QStringLiteral("EndWeb"));
    Data1->bind(TextEmailResp, QStringLiteral("Email"));
    Data1->bind(TextAssunto, QStringLiteral("Assunto"));
    Data1->bind(TextComentaLink, QStringLiteral("Comentario"));
    Data1->bind(WebScreen, QStringLiteral("Screenshot"));
}

void AgendaPanel::buildSearchStrip()
{
    PictureFundoPesquisa = new PictureBox(this);
    PictureFundoPesquisa->setObjectName(QStringLiteral("PictureFundoPesquisa"));
    PictureFundoPesquisa->setBorder(PictureBox::Border::FixedSingleSunken);
    Forms::setBackColor(PictureFundoPesquisa, 0x00FFFFC0);
    Forms::place(PictureFundoPesquisa, 2835, 3285, 3210, 255);

    LabelPesquisa = new Label(PictureFundoPesquisa);
    LabelPesquisa->setObjectName(QStringLiteral("LabelPesquisa"));
    LabelPesquisa->setText(QStringLiteral("  Site"));
    LabelPesquisa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPesquisa->setOpaque(0x000000C0);
    Forms::setForeColor(LabelPesquisa, 0x00FFFFFF);
    LabelPesquisa->setFont(sansSerif());
    PictureFundoPesquisa->place(LabelPesquisa, -30, 0, 495, 270);

    TextPesquisaNomeSite = new TextBox(PictureFundoPesquisa);
    TextPesquisaNomeSite->setObjectName(QStringLiteral("TextPesquisaNomeSite"));
    TextPesquisaNomeSite->setFont(sansSerif());
    Forms::setBackColor(TextPesquisaNomeSite, 0x00FFFFFF);
    PictureFundoPesquisa->place(TextPesquisaNomeSite, 450, -30, 2745, 285);
}

CheckBox* AgendaPanel::mark(const char* name, const QString& caption, int left, int width)
{
    auto* box = new CheckBox(PictureChek);
    box->setObjectName(QLatin1String(name));
    box->setText(caption);
    box->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
    Forms::setBackColor(box, 0x00C0FFFF);
    Forms::setForeColor(box, 0x00000000);
    // The square itself keeps the system's window colour.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    box->setPalette(palette);
    PictureChek->place(box, left, 0, width, 255);
    return box;
}

void AgendaPanel::buildRatingStrip()
{
    PictureChek = new PictureBox(this);
    PictureChek->setObjectName(QStringLiteral("PictureChek"));
    PictureChek->setBorder(PictureBox::Border::FixedSingleFlat);
    Forms::setBackColor(PictureChek, 0x00C0FFFF);
    Forms::place(PictureChek, 75, 3285, 2760, 255);

    CheckRazoavel = mark("CheckRazoavel", QStringLiteral("Razoável"), 45, 960);
    CheckBom = mark("CheckBom", QStringLiteral("Bom"), 1020, 675);
    CheckExcelente = mark("CheckExcelente", QStringLiteral("Excelente"), 1725, 945);

    Data1->bind(CheckRazoavel, QStringLiteral("Razoavel"));
    Data1->bind(CheckBom, QStringLiteral("Bom"));
    Data1->bind(CheckExcelente, QStringLiteral("Excelente"));
}

void AgendaPanel::setTabOrder()
{
    const QList<QWidget*> order = {
        BotNovo, BotPesquisa, BotApaga, BotFecha,
        TextNomeSite, TextEndWeb, TextEmailResp, TextAssunto, TextComentaLink,
        TextPesquisaNomeSite, CheckRazoavel, CheckBom, CheckExcelente, BotConfirme,
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    QWidget* last = SSPanelListaImagens->chainTabOrder(BotConfirme);
    QWidget::setTabOrder(last, BotSeleccoes);
}

void AgendaPanel::connectHandlers()
{
    connect(BotFecha, &PictureButton::Click, this, &AgendaPanel::BotFecha_Click);
    connect(Data1, &DataControl::Reposition, this, &AgendaPanel::Data1_Reposition);
    connect(BotNovo, &PictureButton::Click, this, &AgendaPanel::BotNovo_Click);
    connect(BotConfirme, &PictureButton::Click, this, &AgendaPanel::BotConfirme_Click);
    connect(BotPesquisa, &PictureButton::Click, this, &AgendaPanel::BotPesquisa_Click);
    connect(TextPesquisaNomeSite, &TextBox::DblClick, this, &AgendaPanel::TextPesquisaNomeSite_DblClick);
    connect(BotApaga, &PictureButton::Click, this, &AgendaPanel::BotApaga_Click);
    connect(BotSeleccoes, &PictureButton::Click, this, &AgendaPanel::BotSeleccoes_Click);
    connect(CheckRazoavel, &CheckBox::MouseDown, this, &AgendaPanel::CheckRazoavel_MouseDown);
    connect(CheckBom, &CheckBox::MouseDown, this, &AgendaPanel::CheckBom_MouseDown);
    connect(CheckExcelente, &CheckBox::MouseDown, this, &AgendaPanel::CheckExcelente_MouseDown);
    connect(WebScreen, &Image::Click, this, &AgendaPanel::WebScreen_Click);

    // The hint line.
    const auto hint = [this](auto* control, auto signal, const char* texto) {
        connect(control, signal, this, [this, texto] { Explica(QString::fromUtf8(texto)); });
    };
    hint(BotFecha, &PictureButton::MouseMove, "Volta ao Menu Anterior.");
    hint(BotPesquisa, &PictureButton::MouseMove, "Pesquisa de site existente no Sitoteca.");
    hint(BotSeleccoes, &PictureButton::MouseMove, "Selecção da Quarvel de Software para oferta em CD");
    hint(BotApaga, &PictureButton::MouseMove, "Apaga o Site.");
    hint(BotNovo, &PictureButton::MouseMove, "Novo Site depois Confirme.");
    hint(BotConfirme, &PictureButton::MouseMove, "Confirme o Novo Site.");
    hint(WebScreen, &Image::MouseMove, "Clique para inserir imagens. ");
    hint(SSPanelListaImagens->file2(), &FileList::MouseMove, "Selecção e Ínserção de imagens.");
    hint(TextPesquisaNomeSite, &TextBox::MouseMove, "SITE a Pesuisar. Duplo Clique para Limpar. ");
    hint(ImageFundoAgenda, &Image::MouseMove, " ");
}

void AgendaPanel::Form_Load()
{
    Data1->open();
}

bool AgendaPanel::canUnload()
{
    return Data1->storeBeforeClose();
}

void AgendaPanel::Form_Unload()
{
    m_unloaded = true;
    Data1->close();
}

// A cue lets waiting events run, among them the main window's close: a
// handler goes on only while the panel's window is still there.
bool AgendaPanel::playCue(qint16 cue)
{
    TocaSom(cue);
    return !m_unloaded;
}

void AgendaPanel::BotAgenda_Click()
{
    if (!playCue(SomBotao))
        return;
    show();
    Data1->reopenIfBusy();
}

void AgendaPanel::BotFecha_Click()
{
    if (!playCue(SomBotao))
        return;
    hide();
}

// The position caption: "Site k/n " on a card, empty before the first or
// after the last.
void AgendaPanel::Data1_Reposition()
{
    if (!playCue(SomNavegacao))
        return;
    TableView* vista = Data1->Recordset();
    QString legenda;
    if (!vista->isBOF() && !vista->isEOF()) {
        const qint32 n = vista->RecordCount();
        const float p = vista->PercentPosition();
        const double v = n * (double(p) * 0.01) + 1;
        // Rounded half to even; the true place also above 32,767.
        const qint64 k = qint64(std::nearbyint(v));
        legenda = QStringLiteral("Site %1/%2 ").arg(k).arg(n);
    }
    Data1->setCaption(legenda);
}

// A new card is begun only once the card shown has been stored: when the
// data control refuses to leave it (and says why), the panel stays as it
// was, with that card and its edits on screen to amend.
void AgendaPanel::BotNovo_Click()
{
    if (!playCue(SomBotao))
        return;
    const bool browsing = BotConfirme->isHidden();
    if (!Data1->reopenIfBusy() || !Data1->Recordset()->AddNew())
        return;
    if (browsing)
        m_cardsBeforeNew = Data1->Recordset()->RecordCount();
    BotConfirme->show();
    for (QWidget* control : {static_cast<QWidget*>(TextNomeSite), static_cast<QWidget*>(TextEndWeb),
                             static_cast<QWidget*>(TextEmailResp), static_cast<QWidget*>(TextAssunto),
                             static_cast<QWidget*>(TextComentaLink), static_cast<QWidget*>(CheckBom),
                             static_cast<QWidget*>(CheckExcelente), static_cast<QWidget*>(CheckRazoavel)})
        control->setEnabled(true);
    BotPesquisa->hide();
    BotApaga->hide();
    BotFecha->hide();
}

// A refused save keeps the panel adding, the card on screen to amend.
void AgendaPanel::BotConfirme_Click()
{
    if (!playCue(SomBotao))
        return;
    if (!GravaNovaFicha())
        return;
    BotConfirme->hide();
    Data1->Refresh();
    Data1->Recordset()->MoveLast();
}

// A name the table refuses (taken or empty) asks for another name; any
// other cause is named. "Nova ficha criada !" only when a card was added:
// here, or by an arrow that left the new card since "Novo Link".
bool AgendaPanel::GravaNovaFicha()
{
    TableView* vista = Data1->Recordset();
    const bool adding = vista->isAdding();
    if (!Data1->UpdateRecord()) {
        if (vista->lastErrorKind() == TableView::Error::ValuesRefused)
            MsgBox(QStringLiteral("Insira novo nome."), 48, QStringLiteral("Ficha repetida !"));
        else
            MsgBox((adding ? QStringLiteral("A nova ficha não foi gravada: %1.")
                           : QStringLiteral("As alterações desta ficha não foram gravadas: %1."))
                           .arg(Data1->lastError())
                       + QStringLiteral("\n\nA ficha continua no ecrã, com o que escreveu nela."),
                   48, QStringLiteral("Ficha não gravada"));
        return false;
    }
    if (adding)
        vista->setBookmark(vista->LastModified());
    if (adding || vista->RecordCount() > m_cardsBeforeNew)
        MsgBox(QStringLiteral("Gravação efectuada."), 48, QStringLiteral("Nova ficha criada !"));
    else
        MsgBox(QStringLiteral("Nenhuma ficha nova foi criada: a ficha começada com «Novo Link» ficou em branco."),
               48, Forms::AppTitle);
    BotPesquisa->show();
    BotApaga->show();
    BotFecha->show();
    return true;
}

void AgendaPanel::BotPesquisa_Click()
{
    if (!playCue(SomBotao))
        return;
    // A file that was busy is tried again; one still unusable is reported.
    if (!Data1->reopenIfBusy())
        return;
    const QString chave = TextPesquisaNomeSite->text();
    TableView* vista = Data1->Recordset();
    // A seek that could not even leave the shown card (its changes were
    // refused) has been reported by the data control: nothing more then.
    if (!vista->setIndex(QStringLiteral("PrimaryKey")) || !vista->Seek(QStringLiteral("="), chave)) {
        if (vista->lastErrorKind() != TableView::Error::LeaveRefused)
            MsgBox(QStringLiteral("Não foi possível procurar o site: %1.").arg(vista->lastError()),
                   MsgBoxStyle::Exclamation, Forms::AppTitle);
        return;
    }
    if (!vista->NoMatch()) {
        TextPesquisaNomeSite->setText(QStringLiteral("Link - encontrado."));
        return;
    }
    vista->MoveFirst();
    TextPesquisaNomeSite->setText(QStringLiteral("Link - não encontrado."));
}

void AgendaPanel::TextPesquisaNomeSite_DblClick()
{
    TextPesquisaNomeSite->setText(QStringLiteral(" "));
}

void AgendaPanel::BotApaga_Click()
{
    if (!playCue(SomBotao))
        return;
    const int resposta = MsgBox(QStringLiteral("Quer mesmo apagar este Link ?"), 276,
                                QStringLiteral("Apaga Link"), QStringLiteral("Ajuda"), 1000);
    if (resposta != MsgBoxAnswer::Yes) {
        MsgBox(QStringLiteral("Ficha activa! "), 64, QStringLiteral("Operação anulada !"));
        return;
    }
    TableView* vista = Data1->Recordset();
    if (vista->isBOF() || vista->isEOF()) {
        MsgBox(QStringLiteral("Ficha nula."), 48, QStringLiteral("Operação não permitida !"));
        return;
    }
    if (!vista->Delete()) {
        MsgBox(QStringLiteral("Não foi possível apagar esta ficha: %1.").arg(vista->lastError()),
               MsgBoxStyle::Exclamation, Forms::AppTitle);
        return;
    }
    vista->MoveLast();
}

void AgendaPanel::BotSeleccoes_Click()
{
    if (!playCue(SomBotao))
        return;
    emit catalogueRequested();
}

// A press on one mark clears the other two before the box reacts itself.
void AgendaPanel::CheckRazoavel_MouseDown()
{
    CheckBom->setValue(0);
    CheckExcelente->setValue(0);
}

void AgendaPanel::CheckBom_MouseDown()
{
    CheckRazoavel->setValue(0);
    CheckExcelente->setValue(0);
}

void AgendaPanel::CheckExcelente_MouseDown()
{
    CheckBom->setValue(0);
    CheckRazoavel->setValue(0);
}

void AgendaPanel::WebScreen_Click()
{
    SSPanelListaImagens->show();
}

void AgendaPanel::Explica(const QString& texto)
{
    LabelExplicaBotoes->setText(texto);
}
