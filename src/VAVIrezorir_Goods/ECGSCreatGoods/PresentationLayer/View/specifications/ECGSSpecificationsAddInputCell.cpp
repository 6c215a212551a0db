/*
 * Holds one text field and reports its text on loss of focus, not on each edit. The application's
 * focus signal is the one trigger: Return and hiddenkeyBord merely drop the focus and so reach the
 * same handler. Setting the text from code reports nothing by itself.
 */
#include "ECGSSpecificationsAddInputCell.h"

#include "QNStyleKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

ECGSSpecificationsAddInputCell::ECGSSpecificationsAddInputCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
    m_cellTextField = new QLineEdit(contentView());
    m_cellTextField->setObjectName(QStringLiteral("cellTextField"));
    m_cellTextField->setPlaceholderText(QStringLiteral("请输入规格, 例如颜色、尺寸"));
    // The limit cuts what is inserted, where it is inserted; a composition counts once committed.
    m_cellTextField->setMaxLength(kMaxNameLength);
    m_cellTextField->setFont(QNStyleKit::font(QNStyleKit::Family::System, 15, QNStyleKit::Pixels::Rounded));
    QPalette palette = m_cellTextField->palette();
    palette.setColor(QPalette::PlaceholderText, QNStyleKit::theme("kMain_four"));
    m_cellTextField->setPalette(palette);
    m_cellTextField->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 10px; }")
                                       .arg(QNStyleKit::theme("kAssist_sex").name()));
    // Dropping the focus is enough to submit, because it sets off the focusChanged handler below;
    // calling the callback here as well would report the text twice.
    connect(m_cellTextField, &QLineEdit::returnPressed, this, [this] { m_cellTextField->clearFocus(); });
    // The previous widget may be another line edit, or null when nothing had the focus; the cast
    // turns null and other widget types away. The field is not emptied here, so text left in it is
    // reported again at the next such focus change.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (!qobject_cast<QLineEdit *>(old))
            return;
        const QString text = m_cellTextField->text();
        if (!text.isEmpty() && addNewSpecificationsBlock)
            addNewSpecificationsBlock(text);
    });
}

QString ECGSSpecificationsAddInputCell::inputText() const
{
    return m_cellTextField->text();
}

void ECGSSpecificationsAddInputCell::setInputText(const QString &text)
{
    m_cellTextField->setText(text);
}

void ECGSSpecificationsAddInputCell::pullUpkeyBord()
{
    m_cellTextField->setFocus(Qt::OtherFocusReason);
}

void ECGSSpecificationsAddInputCell::hiddenkeyBord()
{
    m_cellTextField->clearFocus();
}

void ECGSSpecificationsAddInputCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_cellTextField->setGeometry(15, 12, width() - 30, 40);
}

#include "moc_ECGSSpecificationsAddInputCell.cpp"
