/*
 * Switches between a dashed button and a text field laid over the same area. A click opens the
 * field; a line edit losing the focus anywhere in the application closes it through endedEditing,
 * which first hands on text that was typed. The receiver may rebuild the row during that call, so
 * the chip checks that it still exists before touching its widgets again. Its size is fixed by the
 * frame given at construction.
 */
#include "ECGSSpecificationsValueAddView.h"

#include "QNStyleKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kValueAddMarginX = 5;
constexpr int kValueAddMarginY = 8;
} // namespace

ECGSSpecificationsValueAddView::ECGSSpecificationsValueAddView(const QRect &frame, const QString &specifications,
                                                               QWidget *parent)
    : QWidget(parent), m_myframe(frame), m_specifications(specifications)
{
    // The widget is not visible yet, so Qt holds the resize event back until it is shown; by then
    // the children that resizeEvent positions exist.
    setGeometry(frame);
    const QColor tint = QNStyleKit::theme("kMain_one");
    const QColor fill = QNStyleKit::theme("kAssist_sex");
    m_addBtn = new QPushButton(QStringLiteral("设置%1值").arg(specifications), this);
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setCursor(Qt::PointingHandCursor);
    m_addBtn->setFont(QNStyleKit::font(QNStyleKit::Family::System, 13, QNStyleKit::Pixels::Rounded));
    m_addBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px dashed %1; border-radius: 4px; }")
                                .arg(tint.name()));

    m_inputBGView = new QWidget(this);
    m_inputBGView->setObjectName(QStringLiteral("inputBGView"));
    m_inputBGView->setAttribute(Qt::WA_StyledBackground);
    m_inputBGView->setStyleSheet(QStringLiteral("#inputBGView { background: %1; border-radius: 4px; }").arg(fill.name()));
    m_textFieldView = new QLineEdit(m_inputBGView);
    m_textFieldView->setObjectName(QStringLiteral("textFieldView"));
    // The limit cuts what is inserted, where it is inserted; a composition counts once committed.
    m_textFieldView->setMaxLength(kMaxValueLength);
    m_textFieldView->setFrame(false);
    m_textFieldView->setFont(QNStyleKit::font(QNStyleKit::Family::System, 13, QNStyleKit::Pixels::Rounded));
    m_textFieldView->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_inputBGView->hide();

    // The field is shown before it gets the focus, so typing can start without a second click.
    connect(m_addBtn, &QPushButton::clicked, this, [this] {
        m_addBtn->hide();
        m_inputBGView->show();
        m_textFieldView->setFocus(Qt::OtherFocusReason);
    });
    // The return key ends editing: the field gives up the focus.
    connect(m_textFieldView, &QLineEdit::returnPressed, this, [this] { m_textFieldView->clearFocus(); });
    // Any field of the window that loses the focus has ended its editing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (qobject_cast<QLineEdit *>(old))
            endedEditing();
    });
}

void ECGSSpecificationsValueAddView::endedEditing()
{
    const QString text = m_textFieldView->text();
    QPointer<ECGSSpecificationsValueAddView> self(this);
    if (!text.isEmpty()) {
        // Emptied before the callback runs: if the callback moves the focus, this method is
        // entered again and would otherwise hand on the same text twice.
        m_textFieldView->clear();
        if (addNewValueBlock)
            addNewValueBlock(text); // may reload the row, which replaces this chip
    }
    // Null when the callback led to this chip's deletion; the members must not be used then.
    if (!self)
        return;
    m_inputBGView->hide();
    m_addBtn->show();
}

void ECGSSpecificationsValueAddView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An outside resize is undone. The nested resize event this causes finds the geometry equal
    // and goes no further, so the recursion ends.
    if (geometry() != m_myframe)
        setGeometry(m_myframe);
    // A tile of 120 by 53 gives a chip of 110 by 37 at (5, 8), with a field 98 wide inside it.
    const QRect chip(kValueAddMarginX, kValueAddMarginY, width() - 2 * kValueAddMarginX, height() - 2 * kValueAddMarginY);
    m_addBtn->setGeometry(chip);
    m_inputBGView->setGeometry(chip);
    m_textFieldView->setGeometry(6, 0, chip.width() - 12, chip.height());
}

#include "moc_ECGSSpecificationsValueAddView.cpp"
