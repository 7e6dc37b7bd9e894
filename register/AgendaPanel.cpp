/*
 * Builds and runs a card panel over the Fichas table. Data1 is made with the panel, while the
 * captions, boxes, buttons and strips bound to the table's fields are made the first time the
 * panel opens. Button handlers move Data1's recordset, begin and store new cards, search and
 * delete. BotNovo_Click and GravaNovaFicha share m_cardsBeforeNew and the visibility of
 * BotConfirme, which marks that a new card is being entered. The button handlers and
 * Data1_Reposition play a sound and check Form::Running before acting, and a hint line shows a
 * text for the control under the mouse.
 */
#include "AgendaPanel.h"

#include "CheckBox.h"
#include "DataControl.h"
#include "Form.h"
#include "Forms.h"
#include "Image.h"
#include "Label.h"
#include "PicturePanel.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "Sound.h"
#include "TableView.h"
#include "TextArea.h"
#include "TextBox.h"

#include <QApplication>

#include <cmath>
#include <tuple>

namespace {

// Every caption, box and the search label use this font; the marks and Data1 use another.
QFont sansSerif()
{
    return Forms::font(QStringLiteral("MS Sans Serif"), 8.25);
}

// The text boxes keep the system's window colours, not the panel's grey.
void boxLook(QWidget* box)
{
    box->setFont(sansSerif());
    QPalette palette = box->palette();
    // Only Base and Text are taken from the application palette; the rest of the box's palette
    // stays as it was.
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

    // Data1 opens the file as the main window loads; the controls that show
    // its card are made when the panel is first shown.
    buildData1();
    connect(Data1, &DataControl::Reposition, this, &AgendaPanel::Data1_Reposition);
    // The panel stays hidden until BotAgenda_Click shows it.
    hide();
}

// Back to front: the background picture, the labels and the site picture,
// then the windowed controls, with Data1 in its place among them.
void AgendaPanel::buildControls()
{
    // buildBackground makes ImageFundoAgenda first, so once it exists every control is there and
    // later calls return at once.
    if (ImageFundoAgenda)
        return;
    buildBackground();
    buildBoxes();
    buildCommandBar();
    // bindBoxes must come after buildBoxes and buildCommandBar, because it binds TextAssunto and
    // TextNomeSite, which they make.
    bindBoxes();
    buildSearchStrip();
    buildRatingStrip();
    // The picture list is made after WebScreen, which it is given.
    SSPanelListaImagens = new PicturePanel(WebScreen, this);
    Forms::place(SSPanelListaImagens, 3210, 1020, 2355, 2175);
    SSPanelListaImagens->hide();
    Data1->stackUnder(TextEndWeb);

    // Tab order and handlers come last, because both reach every control, the picture list's
    // included.
    setTabOrder();
    connectHandlers();
}

AgendaPanel::~AgendaPanel() = default;

void AgendaPanel::buildBackground()
{
    // The background covers the whole panel and is made first, so the children made after it lie
    // on top of it.
    ImageFundoAgenda = Form::make<Image>(this, "ImageFundoAgenda", 0, 0, 8055, 3495);
    ImageFundoAgenda->setStretch(true);
    ImageFundoAgenda->setPicture(Forms::picture("fundo-agenda"));

    LabelEndWeb = Form::make<Label>(this, "LabelEndWeb", 3225, 690, 765, 255);
    LabelEndWeb->setText(QStringLiteral("Endereço"));
    LabelEmailResp = Form::make<Label>(this, "LabelEmailResp", 3255, 1065, 495, 255);
    LabelEmailResp->setText(QStringLiteral("Email"));
    LabelAssunto = Form::make<Label>(this, "LabelAssunto", 3240, 1440, 1155, 255);
    LabelAssunto->setText(QStringLiteral("Assunto"));
    LabelComentaLink = Form::make<Label>(this, "LabelComentaLink", 6105, 1470, 1425, 255);
    LabelComentaLink->setText(QStringLiteral("Comentários"));
    LabelNomeSite = Form::make<Label>(this, "LabelNomeSite", 3240, 300, 315, 255);
    LabelNomeSite->setText(QStringLiteral("Site"));
    for (Label* caption : {LabelEndWeb, LabelEmailResp, LabelAssunto, LabelComentaLink, LabelNomeSite}) {
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption->setFont(sansSerif());
        Forms::setForeColor(caption, 0x00000000);
    }

    LabelExplicaBotoes = Form::make<Label>(this, "LabelExplicaBotoes", 3210, 3000, 4815, 255);
    LabelExplicaBotoes->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelExplicaBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelExplicaBotoes->setLineWidth(1);
    LabelExplicaBotoes->setFont(Forms::font(QStringLiteral("Arial"), 8.25));
    Forms::setForeColor(LabelExplicaBotoes, 0x00FFFFFF);

    WebScreen = Form::make<Image>(this, "WebScreen", 0, 240, 3135, 3255);
    WebScreen->setStretch(true);
    WebScreen->setBorder(true);
    WebScreen->setPicture(Forms::picture("webscreen-placeholder"));
    // The placeholder is the picture just set, read back from the control.
    WebScreen->setPlaceholder(WebScreen->picture());
}

void AgendaPanel::buildBoxes()
{
    // BotConfirme starts hidden, and BotNovo_Click shows it. Its visibility later tells whether a
    // new card is being entered.
    BotConfirme = Form::make<PictureButton>(this, "BotConfirme", 6735, 315, 1260, 285);
    BotConfirme->setFace(Forms::picture("bot-confirme"));
    BotConfirme->hide();

    TextAssunto = Form::make<TextArea>(this, "TextAssunto", 3210, 1695, 2925, 1275);
}

void AgendaPanel::buildCommandBar()
{
    // This bar holds the command buttons, whose positions are relative to it rather than to the
    // panel.
    PictureFundoBotoesAgenda = Form::make<PictureBox>(this, "PictureFundoBotoesAgenda", 0, 0, 8055, 255);
    Forms::setBackColor(PictureFundoBotoesAgenda, 0x00000000);

    PictureBox* bar = PictureFundoBotoesAgenda;
    BotNovo = Form::make<PictureButton>(bar, "BotNovo", 6690, 0, 1260, 285);
    BotNovo->setFace(Forms::picture("bot-novo"));
    BotApaga = Form::make<PictureButton>(bar, "BotApaga", 5445, -15, 1260, 285);
    BotApaga->setFace(Forms::picture("bot-apaga"));
    BotSeleccoes = Form::make<PictureButton>(bar, "BotSeleccoes", 2685, -15, 2760, 285);
    BotSeleccoes->setFace(Forms::picture("bot-seleccoes"));
    BotPesquisa = Form::make<PictureButton>(bar, "BotPesquisa", 1440, -15, 1260, 285);
    BotPesquisa->setFace(Forms::picture("bot-pesquisa"));
    BotFecha = Form::make<PictureButton>(bar, "BotFecha", 0, 0, 1260, 285);
    BotFecha->setFace(Forms::picture("bot-fecha"));

    TextNomeSite = Form::make<TextBox>(this, "TextNomeSite", 3960, 300, 2775, 285);
    boxLook(TextNomeSite);
    Forms::setBackColor(TextNomeSite, 0x00FFFFFF);
    Forms::setForeColor(TextNomeSite, 0x00000000);
}

void AgendaPanel::buildData1()
{
    // Data1 is made before any bound control exists. bindBoxes and buildRatingStrip bind to it
    // later, and Form_Load opens it.
    Data1 = Form::make<DataControl>(this, "Data1", 6060, 3270, 2010, 300);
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
}

void AgendaPanel::bindBoxes()
{
    TextEndWeb = Form::make<TextBox>(this, "TextEndWeb", 3975, 660, 4005, 285);
    TextEmailResp = Form::make<TextBox>(this, "TextEmailResp", 3975, 1035, 4005, 285);
    TextComentaLink = Form::make<TextArea>(this, "TextComentaLink", 6120, 1695, 1830, 1275);
    boxLook(TextEndWeb);
    boxLook(TextEmailResp);
    for (TextArea* area : {TextAssunto, TextComentaLink}) {
        area->setMaxLength(5000);
        boxLook(area);
    }

    // Each box is tied by name to a field of the record source, and WebScreen to the picture
    // field.
    Data1->bind(TextNomeSite, QStringLiteral("NomeSite"));
    Data1->bind(TextEndWeb, QStringLiteral("EndWeb"));
    Data1->bind(TextEmailResp, QStringLiteral("Email"));
    Data1->bind(TextAssunto, QStringLiteral("Assunto"));
    Data1->bind(TextComentaLink, QStringLiteral("Comentario"));
    Data1->bind(WebScreen, QStringLiteral("Screenshot"));
}

void AgendaPanel::buildSearchStrip()
{
    PictureFundoPesquisa = Form::make<PictureBox>(this, "PictureFundoPesquisa", 2835, 3285, 3210, 255);
    PictureFundoPesquisa->setBorder(PictureBox::Border::FixedSingleSunken);
    Forms::setBackColor(PictureFundoPesquisa, 0x00FFFFC0);

    LabelPesquisa = Form::make<Label>(PictureFundoPesquisa, "LabelPesquisa", -30, 0, 495, 270);
    LabelPesquisa->setText(QStringLiteral("  Site"));
    LabelPesquisa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelPesquisa->setOpaque(0x000000C0);
    Forms::setForeColor(LabelPesquisa, 0x00FFFFFF);
    LabelPesquisa->setFont(sansSerif());

    // The search box sits in the strip beside its label, and its text is the key that
    // BotPesquisa_Click seeks.
    TextPesquisaNomeSite = Form::make<TextBox>(PictureFundoPesquisa, "TextPesquisaNomeSite", 450, -30, 2745, 285);
    TextPesquisaNomeSite->setFont(sansSerif());
    Forms::setBackColor(TextPesquisaNomeSite, 0x00FFFFFF);
}

void AgendaPanel::buildRatingStrip()
{
    PictureChek = Form::make<PictureBox>(this, "PictureChek", 75, 3285, 2760, 255);
    PictureChek->setBorder(PictureBox::Border::FixedSingleFlat);
    Forms::setBackColor(PictureChek, 0x00C0FFFF);

    CheckRazoavel = Form::make<CheckBox>(PictureChek, "CheckRazoavel", 45, 0, 960, 255);
    CheckBom = Form::make<CheckBox>(PictureChek, "CheckBom", 1020, 0, 675, 255);
    CheckExcelente = Form::make<CheckBox>(PictureChek, "CheckExcelente", 1725, 0, 945, 255);
    // Each mark with its caption and its field.
    const std::tuple<CheckBox*, QString, QString> marks[] = {
        {CheckRazoavel, QStringLiteral("Razoável"), QStringLiteral("Razoavel")},
        {CheckBom, QStringLiteral("Bom"), QStringLiteral("Bom")},
        {CheckExcelente, QStringLiteral("Excelente"), QStringLiteral("Excelente")},
    };
    // Each mark is bound to its own field; the MouseDown handlers clear the other two when one is
    // pressed.
    for (const auto& [mark, caption, field] : marks) {
        mark->setText(caption);
        mark->setFont(Forms::font(QStringLiteral("Arial Narrow"), 8.25));
        Forms::setBackColor(mark, 0x00C0FFFF);
        Forms::setForeColor(mark, 0x00000000);
        // The square itself keeps the system's window colour.
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        mark->setPalette(palette);
        Data1->bind(mark, field);
    }
}

void AgendaPanel::setTabOrder()
{
    const QList<QWidget*> order = {
        BotNovo, BotPesquisa, BotApaga, BotFecha,
        TextNomeSite, TextEndWeb, TextEmailResp, TextAssunto, TextComentaLink,
        TextPesquisaNomeSite, CheckRazoavel, CheckBom, CheckExcelente, BotConfirme,
    };
    // Each control is chained to the one before it, from BotNovo to BotConfirme.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // The picture list chains its own controls after BotConfirme and returns its last one, which
    // leads on to BotSeleccoes.
    QWidget* last = SSPanelListaImagens->chainTabOrder(BotConfirme);
    QWidget::setTabOrder(last, BotSeleccoes);
}

void AgendaPanel::connectHandlers()
{
    connect(BotFecha, &PictureButton::Click, this, &AgendaPanel::BotFecha_Click);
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
    const auto hint = [this](auto* control, auto signal, const char* text) {
        connect(control, signal, this, [this, text] { showHint(QString::fromUtf8(text)); });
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
    // Moving over the background puts a single space in the hint line, wiping the hint of the
    // control just left.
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
    Data1->close();
}

void AgendaPanel::BotAgenda_Click()
{
    // The button sound plays before running.stopped() is checked, so a handler that stops still
    // sounds. The same pattern opens each click handler here.
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // Controls are built before the panel is shown and before Data1 reopens, so the bound boxes
    // exist to show its card.
    buildControls();
    show();
    Data1->reopen();
}

void AgendaPanel::BotFecha_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // Closing only hides the panel. The controls and Data1 remain, so the next opening builds
    // nothing again.
    hide();
}

// The position caption: "Site k/n " on a card, empty before the first or
// after the last.
void AgendaPanel::Data1_Reposition()
{
    const Form::Running running(this);
    TocaSom(SomNavegacao);
    if (running.stopped())
        return;
    // The caption is worked out again from the recordset on every reposition, after the navigation
    // sound.
    TableView* view = Data1->Recordset();
    QString caption;
    if (!view->isBOF() && !view->isEOF()) {
        const qint32 n = view->RecordCount();
        const float p = view->PercentPosition();
        // PercentPosition is a percentage of the way through the n cards, turned into a place
        // counted from 1. With n = 3 and p = 50, v = 2.5, which rounds to 2.
        const double v = n * (double(p) * 0.01) + 1;
        // Rounded half to even; the true place also above 32,767.
        const qint64 k = qint64(std::nearbyint(v));
        caption = QStringLiteral("Site %1/%2 ").arg(k).arg(n);
    }
    // The caption is set even when empty, so an old position never stays on Data1.
    Data1->setCaption(caption);
}

// A new card is begun only once the card shown has been stored: when the
// data control refuses to leave it (and says why), the panel stays as it
// was, with that card and its edits on screen to amend.
void AgendaPanel::BotNovo_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // BotConfirme is hidden only while browsing, so this tells a first Novo from a repeated one
    // while a card is already being added.
    const bool browsing = BotConfirme->isHidden();
    if (!Data1->requireOpen() || !Data1->Recordset()->AddNew())
        return;
    // The count is kept from the first Novo only, so GravaNovaFicha compares against the table as
    // it was before any new card was begun.
    if (browsing)
        m_cardsBeforeNew = Data1->Recordset()->RecordCount();
    BotConfirme->show();
    for (QWidget* control : {static_cast<QWidget*>(TextNomeSite), static_cast<QWidget*>(TextEndWeb),
                             static_cast<QWidget*>(TextEmailResp), static_cast<QWidget*>(TextAssunto),
                             static_cast<QWidget*>(TextComentaLink), static_cast<QWidget*>(CheckBom),
                             static_cast<QWidget*>(CheckExcelente), static_cast<QWidget*>(CheckRazoavel)})
        control->setEnabled(true);
    // Search, delete and close stay hidden until GravaNovaFicha stores a card and shows them
    // again.
    BotPesquisa->hide();
    BotApaga->hide();
    BotFecha->hide();
}

// A refused save keeps the panel adding, the card on screen to amend.
void AgendaPanel::BotConfirme_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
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
    TableView* view = Data1->Recordset();
    // This is read before UpdateRecord, so the messages below name what was being saved.
    const bool adding = view->isAdding();
    if (!Data1->UpdateRecord()) {
        // Refused values get their own box. Any other failure names Data1's error, worded for a
        // new card or for edits to an existing one.
        if (view->lastErrorKind() == TableView::Error::ValuesRefused)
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
        view->setBookmark(view->LastModified());
    // When no card is being added here, a count above m_cardsBeforeNew still shows that one was
    // added since Novo; otherwise the card begun was left blank.
    if (adding || view->RecordCount() > m_cardsBeforeNew)
        MsgBox(QStringLiteral("Gravação efectuada."), 48, QStringLiteral("Nova ficha criada !"));
    else
        MsgBox(QStringLiteral("Nenhuma ficha nova foi criada: a ficha começada com «Novo Link» ficou em branco."),
               48, Forms::AppTitle);
    // Only a successful store gives back the buttons that BotNovo_Click hid.
    BotPesquisa->show();
    BotApaga->show();
    BotFecha->show();
    return true;
}

void AgendaPanel::BotPesquisa_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // A file that could not be used is tried again; one still unusable is
    // reported.
    if (!Data1->requireOpen())
        return;
    // The key is read before the box is overwritten with the outcome below.
    const QString key = TextPesquisaNomeSite->text();
    TableView* view = Data1->Recordset();
    // A seek that could not even leave the shown card (its changes were
    // refused) has been reported by the data control: nothing more then.
    if (!view->setIndex(QStringLiteral("PrimaryKey")) || !view->Seek(QStringLiteral("="), key)) {
        if (view->lastErrorKind() != TableView::Error::LeaveRefused)
            MsgBox(QStringLiteral("Não foi possível procurar o site: %1.").arg(view->lastError()),
                   MsgBoxStyle::Exclamation, Forms::AppTitle);
        return;
    }
    // On a match the found card is current, and the search box shows the outcome in place of the
    // key.
    if (!view->NoMatch()) {
        TextPesquisaNomeSite->setText(QStringLiteral("Link - encontrado."));
        return;
    }
    view->MoveFirst();
    TextPesquisaNomeSite->setText(QStringLiteral("Link - não encontrado."));
}

void AgendaPanel::TextPesquisaNomeSite_DblClick()
{
    // A double click replaces the outcome text with a single space, not an empty string.
    TextPesquisaNomeSite->setText(QStringLiteral(" "));
}

void AgendaPanel::BotApaga_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // Nothing to confirm in a file that cannot be used: the box says why.
    if (!Data1->requireOpen())
        return;
    // Confirmation is asked before the position is checked, so an empty position is confirmed
    // first and only then refused.
    const int answer = MsgBox(QStringLiteral("Quer mesmo apagar este Link ?"), 276,
                              QStringLiteral("Apaga Link"), QStringLiteral("Ajuda"), 1000);
    // Any answer other than Yes cancels, with a message that the card is still active.
    if (answer != MsgBoxAnswer::Yes) {
        MsgBox(QStringLiteral("Ficha activa! "), 64, QStringLiteral("Operação anulada !"));
        return;
    }
    TableView* view = Data1->Recordset();
    // No card lies before the first or after the last, so there is nothing to delete there.
    if (view->isBOF() || view->isEOF()) {
        MsgBox(QStringLiteral("Ficha nula."), 48, QStringLiteral("Operação não permitida !"));
        return;
    }
    // A failed delete names the view's error and skips the move to the last card.
    if (!view->Delete()) {
        MsgBox(QStringLiteral("Não foi possível apagar esta ficha: %1.").arg(view->lastError()),
               MsgBoxStyle::Exclamation, Forms::AppTitle);
        return;
    }
    view->MoveLast();
}

void AgendaPanel::BotSeleccoes_Click()
{
    const Form::Running running(this);
    TocaSom(SomBotao);
    if (running.stopped())
        return;
    // The catalogue is not handled here; the signal leaves it to whatever is connected.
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
    // A click on the screenshot shows the picture list, which buildControls made with WebScreen.
    SSPanelListaImagens->show();
}

void AgendaPanel::showHint(const QString& text)
{
    LabelExplicaBotoes->setText(text);
}
