#include "DataControl.h"

#include "Form.h"
#include "DatabaseFile.h"
#include "Forms.h"
#include "MsgBox.h"
#include "Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <utility>

namespace {

const QString NotStoredTitle = QStringLiteral("Ficha não gravada");

// |< < > >| drawn here, so the arrows look the same on every style.
QIcon arrowIcon(bool towardsStart, bool toEnd)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal tip = towardsStart ? 1.5 : 8.5;
    const qreal base = towardsStart ? 7.5 : 2.5;
    painter.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
    if (toEnd)
        painter.drawRect(towardsStart ? QRectF(0, 1, 1.5, 8) : QRectF(8.5, 1, 1.5, 8));
    return QIcon(pixmap);
}

} // namespace

DataControl::DataControl(QWidget* parent)
    : QWidget(parent)
    , m_view(new TableView(this))
    , m_file(std::make_unique<DatabaseFile>(m_view))
{
    m_first = makeArrow(QStringLiteral("firstButton"), true, true);
    m_previous = makeArrow(QStringLiteral("previousButton"), true, false);
    m_next = makeArrow(QStringLiteral("nextButton"), false, false);
    m_last = makeArrow(QStringLiteral("lastButton"), false, true);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAutoFillBackground(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setMinimumWidth(0);
    m_caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);

    connect(m_first, &QToolButton::clicked, this, [this] { arrowMove(&TableView::MoveFirst); });
    connect(m_previous, &QToolButton::clicked, this, [this] { arrowMove(&TableView::MovePrevious); });
    connect(m_next, &QToolButton::clicked, this, [this] { arrowMove(&TableView::MoveNext); });
    connect(m_last, &QToolButton::clicked, this, [this] { arrowMove(&TableView::MoveLast); });
    connect(m_view, &TableView::aboutToLeave, this, &DataControl::collectChanges);
    connect(m_view, &TableView::leaveRefused, this, &DataControl::leaveRefused);
    connect(m_view, &TableView::positionChanged, this, &DataControl::positionChanged);
    updateArrows();
}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& name)
{
    m_file->setName(name);
}

QString DataControl::databaseName() const
{
    return m_file->name();
}

void DataControl::setRecordSource(const QString& table)
{
    m_file->setTable(table);
}

QString DataControl::recordSource() const
{
    return m_file->table();
}

void DataControl::setBOFAction(int action)
{
    m_bofAction = action;
    updateArrows();
}

void DataControl::setEOFAction(int action)
{
    m_eofAction = action;
    updateArrows();
}

void DataControl::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString DataControl::caption() const
{
    return m_caption->text();
}

void DataControl::setBackColor(quint32 bgr)
{
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::Window, Forms::color(bgr));
    m_caption->setPalette(palette);
}

void DataControl::setForeColor(quint32 bgr)
{
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, Forms::color(bgr));
    m_caption->setPalette(palette);
}

void DataControl::setFlat(bool flat)
{
    for (QToolButton* arrow : {m_first, m_previous, m_next, m_last})
        arrow->setAutoRaise(flat);
}

bool DataControl::bind(QWidget* control, const QString& field)
{
    const QMetaProperty value = control ? control->metaObject()->userProperty() : QMetaProperty();
    if (!value.isValid() || !value.isWritable())
        return false;
    m_bindings.append({control, value, field, QVariant()});
    m_file->requireField(field);
    // Bound while open, the control shows the current record at once; the
    // view did not move, so no Reposition.
    if (isOpen())
        show(m_bindings.last(), m_view->hasCurrent() || m_view->isAdding() ? m_view->field(field) : QVariant());
    return true;
}

void DataControl::requireIndex(const QString& name)
{
    m_file->requireIndex(name);
}

bool DataControl::open()
{
    close();
    const bool opened = m_file->open();
    updateArrows();
    return opened;
}

bool DataControl::reopen()
{
    return isOpen() || open();
}

bool DataControl::requireOpen()
{
    if (isOpen())
        return true;
    const bool opened = m_file->require();
    updateArrows();
    return opened;
}

void DataControl::close()
{
    if (!isOpen()) {
        m_file->close();
        updateArrows();
        return;
    }
    m_closing = true;
    if (!m_settledForClose)
        storeAtClose(false);
    m_file->close();
    m_closing = false;
    m_settledForClose = false;
    updateArrows();
}

bool DataControl::storeBeforeClose()
{
    if (!isOpen())
        return true;
    m_closing = true;
    m_settledForClose = storeAtClose(true);
    m_closing = false;
    return m_settledForClose;
}

// Stores the card shown, or the one being added, as the window closes; a
// new record nobody wrote into is dropped, as on every way out. When the
// file refuses it, the user may keep the window (false): the card and its
// edits stay on screen. Without asking, the loss is only said; with
// nobody there to answer, it is written to standard error.
bool DataControl::storeAtClose(bool ask)
{
    if (!m_view->isAdding() && !m_view->hasCurrent())
        return true;
    collectChanges();
    if (!m_view->hasPendingChanges() || m_view->Update())
        return true;
    const QString reason = m_view->lastError();
    const bool unattended = Form::unattended();
    if (!ask && !unattended) {
        MsgBox(QStringLiteral("Esta ficha não foi gravada: %1.\n\n"
                              "As alterações feitas nela perdem-se ao fechar a janela.")
                   .arg(reason),
               MsgBoxStyle::Exclamation, NotStoredTitle);
        return true;
    }
    const bool adding = m_view->isAdding();
    if (!adding)
        m_view->CancelUpdate();
    if (m_view->lastErrorKind() == TableView::Error::ChangedMeanwhile)
        showStored();
    if (unattended) {
        reportNotStored(adding, reason);
        return true;
    }
    return MsgBox(QStringLiteral("Esta ficha não foi gravada: %1.\n\n"
                                 "Fechar na mesma, perdendo o que escreveu nela? "
                                 "Com «Não» a ficha continua no ecrã, com as suas alterações.")
                      .arg(reason),
                  MsgBoxStyle::YesNo + MsgBoxStyle::Exclamation + MsgBoxStyle::DefaultButton2, NotStoredTitle)
        == MsgBoxAnswer::Yes;
}

// With nobody to answer, the loss goes where the session keeps the
// program's output.
void DataControl::reportNotStored(bool adding, const QString& reason) const
{
    const QString card = adding ? QStringLiteral("a nova ficha")
                                : QStringLiteral("a ficha «%1»").arg(caption().trimmed());
    const QString line = QStringLiteral("%1: %2 de «%3» não foi gravada: %4.\n")
                             .arg(QCoreApplication::applicationName(), card, databaseName(), reason);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

bool DataControl::isOpen() const
{
    return m_view->isOpen();
}

bool DataControl::Refresh()
{
    if (!isOpen())
        return m_view->Refresh();
    if (m_view->hasCurrent()) {
        collectChanges();
        if (!m_view->Update()) {
            leaveRefused(m_view->lastErrorKind());
            return false;
        }
    }
    if (m_view->Refresh())
        return true;
    MsgBox(QStringLiteral("Não foi possível ler de novo a tabela «%1» de «%2»: %3.")
               .arg(recordSource(), databaseName(), m_view->lastError()),
           MsgBoxStyle::Exclamation, QStringLiteral("Base de dados inacessível"));
    return false;
}

bool DataControl::UpdateRecord()
{
    if (!isOpen())
        return m_view->Update();
    const bool adding = m_view->isAdding();
    collectChanges();
    if (!m_view->Update()) {
        if (!adding)
            m_view->CancelUpdate(); // the edits stay in the controls
        if (m_view->lastErrorKind() == TableView::Error::ChangedMeanwhile)
            showStored();
        // Unspoken while the caller goes on by code; the next event of the
        // user's hears of it again.
        m_refusalTrapped = true;
        QTimer::singleShot(0, this, [this] { m_refusalTrapped = false; });
        return false;
    }
    m_refusalTrapped = false;
    if (!adding) {
        for (Binding& binding : m_bindings) {
            if (binding.control)
                binding.shown = binding.value.read(binding.control);
        }
    }
    return true;
}

int DataControl::lastErrorCode() const
{
    return m_view->lastErrorCode();
}

QString DataControl::lastError() const
{
    return m_view->lastError();
}

QToolButton* DataControl::makeArrow(const QString& name, bool towardsStart, bool toEnd)
{
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(name);
    arrow->setIcon(arrowIcon(towardsStart, toEnd));
    arrow->setIconSize(QSize(10, 10));
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    arrow->setFixedWidth(Forms::pixels(300));
    return arrow;
}

// An arrow of a view that the file was too busy to open opens it instead,
// on its first record.
bool DataControl::arrowReady()
{
    if (isOpen())
        return true;
    requireOpen();
    return false;
}

// The previous (next) arrow does nothing at BOF (EOF), nor at the first
// (last) record when it stops there.
bool DataControl::arrowStops(bool (TableView::*move)()) const
{
    if (move == &TableView::MovePrevious)
        return m_view->isBOF() || (m_bofAction == 0 && m_view->isFirst());
    if (move == &TableView::MoveNext)
        return m_view->isEOF() || (m_eofAction == 0 && m_view->isLast());
    return false;
}

// The user's own arrow hears of a refused write-back even when the caller
// of a failed UpdateRecord has it already; it has been reported when the
// move fails with LeaveRefused. Anything else that stops a move (a read
// error, a file held by another program) is reported here.
void DataControl::arrowMove(bool (TableView::*move)())
{
    if (!arrowReady() || arrowStops(move))
        return;
    const bool trapped = std::exchange(m_refusalTrapped, false);
    const bool moved = (m_view->*move)();
    if (!moved)
        m_refusalTrapped = trapped;
    if (moved || m_view->lastErrorKind() == TableView::Error::LeaveRefused)
        return;
    MsgBox(QStringLiteral("Não foi possível mudar de ficha em «%1»: %2.").arg(databaseName(), m_view->lastError()),
           MsgBoxStyle::Exclamation, Forms::AppTitle);
}

void DataControl::positionChanged()
{
    if (m_closing)
        return;
    m_refusalTrapped = false;
    const bool onRecord = m_view->hasCurrent() || m_view->isAdding();
    for (Binding& binding : m_bindings)
        show(binding, onRecord ? m_view->field(binding.field) : QVariant());
    updateArrows();
    emit Reposition();
}

// What was typed while no record was shown has no record to go into.
void DataControl::collectChanges()
{
    if (!m_view->hasCurrent() && !m_view->isAdding())
        return;
    for (const Binding& binding : std::as_const(m_bindings)) {
        if (!binding.control)
            continue;
        // A refused new record still holds what was put into it: a control
        // set back as the record was begun must not leave its old value.
        if (changed(binding) || (m_view->isAdding() && !m_view->field(binding.field).isNull()))
            m_view->setField(binding.field, valueOf(binding));
    }
}

void DataControl::leaveRefused(TableView::Error cause)
{
    const bool changedMeanwhile = cause == TableView::Error::ChangedMeanwhile;
    QString prompt = m_view->isAdding()
        ? QStringLiteral("A nova ficha não foi gravada: %1.\n\nA ficha continua no ecrã, com o que escreveu nela.")
        : QStringLiteral("As alterações desta ficha não foram gravadas: %1.\n\n"
                         "A ficha continua no ecrã, com as suas alterações.");
    if (changedMeanwhile)
        prompt += QStringLiteral(" Os outros campos mostram agora o que o outro programa gravou; "
                                 "para gravar as suas alterações por cima, mude de ficha outra vez.");
    const QString reason = m_view->lastError();
    // The controls keep the edits; the record keeps no half of them.
    if (!m_view->isAdding())
        m_view->CancelUpdate();
    if (changedMeanwhile)
        showStored();
    // The caller of a failed UpdateRecord has the refusal already and moves
    // on by code; only the user's own arrows hear of it again.
    if (m_refusalTrapped)
        return;
    MsgBox(prompt.arg(reason), MsgBoxStyle::Exclamation, NotStoredTitle);
}

// After another program changed the record: the controls that hold no
// edit show what is stored now; the edited ones keep the edits.
void DataControl::showStored()
{
    for (Binding& binding : m_bindings) {
        if (binding.control && !changed(binding))
            show(binding, m_view->field(binding.field));
    }
}

void DataControl::updateArrows()
{
    const bool open = isOpen();
    const bool usable = open || m_file->isBusy();
    m_first->setEnabled(usable);
    m_last->setEnabled(usable);
    m_previous->setEnabled(usable && !(open && m_bofAction == 1 && m_view->isBOF()));
    m_next->setEnabled(usable && !(open && m_eofAction == 1 && m_view->isEOF()));
}

// A stored value in the form of the control's property: a blob is no
// text; a stored picture that cannot be decoded shows the control's
// placeholder, and the record keeps its bytes unless a new picture is set.
void DataControl::show(Binding& binding, const QVariant& value)
{
    QWidget* control = binding.control;
    if (!control)
        return;
    const QMetaType type = binding.value.metaType();
    QVariant shown = value;
    if (type.id() == QMetaType::QPixmap) {
        QPixmap picture;
        const QByteArray bytes = value.toByteArray();
        if (value.typeId() == QMetaType::QByteArray && !bytes.isEmpty() && !decodePicture(bytes, &picture))
            picture = control->property("placeholder").value<QPixmap>();
        shown = picture;
    } else if (value.typeId() == QMetaType::QByteArray && type.id() == QMetaType::QString) {
        shown = QString();
    } else {
        shown.convert(type); // a value that does not convert shows as empty
    }
    binding.value.write(control, shown);
    binding.shown = binding.value.read(control);
}

// A picture is compared by its identity: comparing its pixels at every
// move would cost more than storing it.
bool DataControl::changed(const Binding& binding) const
{
    const QVariant now = binding.value.read(binding.control);
    if (now.typeId() == QMetaType::QPixmap && binding.shown.typeId() == QMetaType::QPixmap)
        return now.value<QPixmap>().cacheKey() != binding.shown.value<QPixmap>().cacheKey();
    return now != binding.shown;
}

// Pictures are stored as PNG.
QVariant DataControl::valueOf(const Binding& binding) const
{
    const QVariant value = binding.value.read(binding.control);
    if (value.typeId() != QMetaType::QPixmap)
        return value;
    const QPixmap picture = value.value<QPixmap>();
    if (picture.isNull())
        return QVariant(QMetaType::fromType<QByteArray>());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
