/*
 * Builds, fades in and closes one card that edits or adds an entry of a stored list. The factories
 * only store their inputs; showWithController then parents the card and builds its widgets, so the
 * field and button accessors return null before it. Whether a model was passed decides both the
 * prefilled text and which PZSubEnvChangeLists call confirmAction makes. Cancel, save and a touch
 * beside the card end in dismiss, which fades out, runs the completion and deletes the widget.
 */
#include "PZSubEnvChangePopController.h"

#include "QNRoundedBox.h"

#include "PZSubEnvChangeLists.h"
#include "QNTestToolStyle.h"

#include "PZAnimationClock.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString subEnvPopCss(const char *hex) { return QNTestToolStyle::subEnvColor(hex).name(QColor::HexRgb); }
} // namespace

PZSubEnvChangePopController::PZSubEnvChangePopController()
{
    setObjectName(QStringLiteral("PZSubEnvChangePopController"));
}

// The card has no parent yet, so the caller must go on to showWithController, which gives it one
// or, handed null, deletes it.
PZSubEnvChangePopController *PZSubEnvChangePopController::popWithListKey(const QString &listKey,
                                                                       const PZSubEnvChangeModelPtr &model,
                                                                       const PZSubEnvChangeModelList &dataList,
                                                                       std::function<void()> finishedBlock)
{
    auto *pop = new PZSubEnvChangePopController;
    pop->m_listKey = listKey;
    pop->m_model = model;
    pop->m_dataList = dataList;
    pop->m_finishedBlock = std::move(finishedBlock);
    return pop;
}

// The null model marks an addition: buildViews leaves the fields empty and confirmAction takes the
// saveAdded branch.
PZSubEnvChangePopController *PZSubEnvChangePopController::popWithListKey(const QString &listKey,
                                                                       const PZSubEnvChangeModelList &dataList,
                                                                       std::function<void()> finishedBlock)
{
    return popWithListKey(listKey, nullptr, dataList, std::move(finishedBlock));
}

void PZSubEnvChangePopController::buildViews()
{
    m_popContainer = new QWidget(this);
    m_popContainer->setObjectName(QStringLiteral("PZSubEnvPopContainer"));
    m_popContainer->setAttribute(Qt::WA_StyledBackground);
    m_popContainer->setStyleSheet(QStringLiteral("#PZSubEnvPopContainer { background-color: white; border-radius: 10px; }"));
    auto *column = new QVBoxLayout(m_popContainer);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(0);
    const QString textColour = subEnvPopCss(QNTestToolStyle::kSubEnvTextHex);
    auto caption = [&](const QString &text) {
        auto *label = new QLabel(text, m_popContainer);
        label->setFixedHeight(24);
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(textColour));
        label->setContentsMargins(15, 0, 15, 0);
        return label;
    };
    auto field = [&](const char *name, const QString &placeholder) {
        auto *edit = new QLineEdit(m_popContainer);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(placeholder);
        edit->setFixedHeight(24);
        edit->setFrame(false);
        QFont font = edit->font();
        font.setPixelSize(14);
        edit->setFont(font);
        edit->setTextMargins(20, 0, 20, 0);
        return edit;
    };
    m_keyTextField = field("PZSubEnvKeyField", QStringLiteral("请输入子环境key"));
    m_valueTextField = field("PZSubEnvValueField", QStringLiteral("请输入子环境value"));
    m_descTextField = field("PZSubEnvDescField", QStringLiteral("请输入子环境描述"));
    column->addWidget(caption(QStringLiteral("子环境key")));
    column->addSpacing(4);
    column->addWidget(m_keyTextField);
    column->addSpacing(8);
    column->addWidget(caption(QStringLiteral("子环境value")));
    column->addSpacing(4);
    column->addWidget(m_valueTextField);
    column->addSpacing(8);
    column->addWidget(caption(QStringLiteral("子环境描述")));
    column->addSpacing(4);
    column->addWidget(m_descTextField);
    column->addSpacing(20);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(15);
    const QString blue = subEnvPopCss(QNTestToolStyle::kSubEnvBlueHex);
    // Both buttons get stretch 1 and so equal widths: a card 295 wide leaves 295 - 30 - 15 = 250,
    // or 125 each.
    auto button = [&](const char *name, const QString &title, bool filled) {
        auto *b = new QPushButton(title, m_popContainer);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedHeight(40);
        QFont font = b->font();
        font.setPixelSize(15);
        b->setFont(font);
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 20px; color: %1; "
                                        "background-color: %2; }")
                             .arg(filled ? QStringLiteral("white") : blue, filled ? blue : QStringLiteral("white")));
        QNRoundedBox::apply(b, {20, QColor(), 0.5, QColor(blue), false});
        row->addWidget(b, 1);
        return b;
    };
    m_cancelButton = button("PZSubEnvCancelButton", QStringLiteral("取消"), false);
    m_confirmButton = button("PZSubEnvSaveButton", QStringLiteral("保存"), true);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelAction(); });
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { confirmAction(); });
    column->addLayout(row);

    if (m_model) {
        if (!m_model->key.isEmpty())
            m_keyTextField->setText(m_model->key);
        if (!m_model->value.isEmpty())
            m_valueTextField->setText(m_model->value);
        if (!m_model->desc.isEmpty())
            m_descTextField->setText(m_model->desc);
    }
}

void PZSubEnvChangePopController::showWithController(QWidget *controller)
{
    // Nothing is built in this case; the deferred delete keeps the caller's pointer valid until
    // control returns to the event loop.
    if (!controller) {
        deleteLater();
        return;
    }
    setParent(controller);
    buildViews();
    setGeometry(controller->rect());
    // Qt holds back the resize event of a hidden widget until it is shown, so the card is placed
    // here by hand.
    placeCard();
    // Presented with a cross-dissolve: the dimmed card fades in.
    auto *effect = new QGraphicsOpacityEffect(this);
    // Zero before show(), or the card could flash at full strength before the fade starts. The
    // widget owns the effect, and dismiss and presentedOpacity fetch it back through
    // graphicsEffect().
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    show();
    raise();
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(PZAnimationClock::milliseconds(kDissolveSeconds));
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Keeps 40 at each side and centres the card vertically. The rows add up to 272 (three groups of
// 52, gaps of 8, 8 and 20, buttons of 40, margins of 20 and 20), so in a 375 x 667 parent the card
// sits at 40, 197 and is 295 wide.
void PZSubEnvChangePopController::placeCard()
{
    if (!m_popContainer)
        return;
    const int width = std::max(0, this->width() - 80);
    // A layout without height-for-width answers -1 here, and then the size hint decides.
    const int height = m_popContainer->layout()->heightForWidth(width) > 0
        ? m_popContainer->layout()->heightForWidth(width)
        : m_popContainer->sizeHint().height();
    m_popContainer->setGeometry(40, (this->height() - height) / 2, width, height);
}

void PZSubEnvChangePopController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

void PZSubEnvChangePopController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Painted under the child card and inside the opacity effect, so the dimming fades together
    // with it.
    painter.fillRect(rect(), QNTestToolStyle::kPopDimColor);
}

// Fields and buttons take their own presses; the rest arrive here, including those the card's
// plain parts pass up, already in this widget's coordinates. With a field focused, closing by
// touch therefore takes two presses.
void PZSubEnvChangePopController::mousePressEvent(QMouseEvent *event)
{
    for (QLineEdit *field : {m_keyTextField, m_valueTextField, m_descTextField}) {
        if (field && field->hasFocus()) {
            // The first touch only closes the keyboard.
            field->clearFocus();
            return;
        }
    }
    if (m_popContainer && !m_popContainer->geometry().contains(event->position().toPoint()))
        dismiss(nullptr);
}

void PZSubEnvChangePopController::dismiss(std::function<void()> completion)
{
    // A call while the fade-out runs does nothing, and its completion is dropped.
    if (m_closing)
        return;
    m_closing = true;
    // Dismissed animated, the same dissolve backwards; the completion runs once it is gone.
    const auto finish = [this, completion = std::move(completion)] {
        // Hidden first, so the completion runs with the card already off the screen; deleteLater
        // because this still runs inside a call made on the widget's behalf.
        hide();
        if (completion)
            completion();
        deleteLater();
    };
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        // Without the effect there is nothing to fade; the zero timer still lets dismiss return
        // before the completion runs, as in the animated case.
        QTimer::singleShot(0, this, finish);
        return;
    }
    // With no start value the fade begins at the current opacity: a card dismissed at 0.4 while
    // still appearing goes from 0.4 to 0 without a jump.
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(PZAnimationClock::milliseconds(kDissolveSeconds));
    fade->setEasingCurve(PZAnimationClock::easeInOut());
    fade->setEndValue(0.0);
    // Queued, so finish runs from the event loop and not inside the animation's own finished
    // signal.
    connect(fade, &QAbstractAnimation::finished, this, finish, Qt::QueuedConnection);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

double PZSubEnvChangePopController::presentedOpacity() const
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    return effect ? effect->opacity() : (isVisible() ? 1.0 : 0.0);
}

void PZSubEnvChangePopController::cancelAction() { dismiss(nullptr); }

// Reads the fields that buildViews creates, so it must not run before showWithController. The save
// call returns before the fade starts, and the stored block runs once the fade has ended.
void PZSubEnvChangePopController::confirmAction()
{
    const QString key = m_keyTextField->text();
    const QString value = m_valueTextField->text();
    const QString desc = m_descTextField->text();
    if (m_model)
        PZSubEnvChangeLists::saveEdited(m_listKey, m_model, m_dataList, key, value, desc);
    else
        PZSubEnvChangeLists::saveAdded(m_listKey, m_dataList, key, value, desc);
    dismiss(m_finishedBlock);
}

#include "moc_PZSubEnvChangePopController.cpp"
