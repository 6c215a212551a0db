/*
 * Shows the waybill number of the logistics form and passes edits and scan taps to a delegate.
 * Typed changes go first through shouldChangeCharacters(), which lets them pass or puts in the
 * part that fits itself; either way the row is marked as holding an unreported edit. Ending the
 * edit or pressing Return leads to reportEditing(), which clears that mark and hands the text to
 * the delegate. Text set by the form skips the length check and clears the mark too. Each delegate
 * call goes through delegate(), so a QObject delegate that was destroyed is skipped.
 */
#include "ECOrderSendGoodsScanSnNo.h"

#include "ECEditGateTextField.h"
#include "ECOrderLogisticsRow.h"
#include "ECOrderLogisticsStyle.h"
#include "ECOrderLogisticsViewModel.h"
#include "QNImageAsset.h"
#include "QNSVP.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

ECOrderSendGoodsScanSnNo::ECOrderSendGoodsScanSnNo(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECOrderLogisticsStyle;
    QWidget *content = contentView();
    ECOrderLogisticsRow::paintWhite(content);

    m_titleLabel = ECOrderLogisticsRow::newTitleLabel(content);

    m_textField = new ECEditGateTextField(content);
    m_textField->setObjectName(QStringLiteral("sacnNoField"));
    m_textField->setFont(rowFont(kFontSize));
    m_textField->setFrame(false);
    m_textField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_textField->setPlaceholderText(QStringLiteral("请输入快递单号"));
    QPalette field = m_textField->palette();
    // Setting a colour without a colour group covers the disabled group as well, so the text keeps
    // these colours while the field cannot be edited.
    field.setColor(QPalette::PlaceholderText, placeholderColor());
    field.setColor(QPalette::Text, theme(kMainText));
    m_textField->setPalette(field);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChangeCharacters(location, length, replacement);
    };
    // QLineEdit sends textEdited for the user's edits and not for setText(), so filling the row
    // from the form does not count as an edit.
    connect(m_textField, &QLineEdit::textEdited, this, [this] { m_unreported = true; });
    connect(m_textField, &ECEditGateTextField::editingEnded, this, &ECOrderSendGoodsScanSnNo::reportEditing);
    connect(m_textField, &QLineEdit::returnPressed, this, &ECOrderSendGoodsScanSnNo::reportEditing);

    m_scanButton = new QPushButton(content);
    m_scanButton->setObjectName(QStringLiteral("sacnNoScanButton"));
    m_scanButton->setFlat(true);
    // Without a focus policy a click on the button leaves the focus in the field, so tapping scan
    // does not by itself end an edit; hasUnreportedEdit() tells whether one is still open.
    m_scanButton->setFocusPolicy(Qt::NoFocus);
    m_scanButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_openBill_scan")))));
    m_scanButton->setIconSize(QSize(kScanButtonWidth, kScanButtonWidth));
    m_scanButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    connect(m_scanButton, &QPushButton::clicked, this, [this] {
        if (ECOrderSendGoodsScanSnNoDelegate *target = delegate())
            target->sendGoodsScanSnNoCell(this, indexPath);
    });

    setShowsSeparator(false);
    // Runs layoutParts(), which places the title, the field and the button, so all three must
    // exist by now.
    setShowScan(false);
    setCanEditTextfield(false);
}

void ECOrderSendGoodsScanSnNo::setDelegate(ECOrderSendGoodsScanSnNoDelegate *delegate)
{
    m_delegate = delegate;
    // The QPointer turns null when the object is destroyed. The flag beside it remembers that
    // there was an object, which tells a destroyed delegate from one that never was a QObject. The
    // latter is not tracked: its owner must call setDelegate(nullptr) before it goes away.
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    m_delegateIsObject = m_delegateObject;
}

ECOrderSendGoodsScanSnNoDelegate *ECOrderSendGoodsScanSnNo::delegate() const
{
    if (m_delegateIsObject && !m_delegateObject)
        return nullptr;
    return m_delegate;
}

void ECOrderSendGoodsScanSnNo::setCellTitle(const QString &title)
{
    m_cellTitle = title;
    m_titleLabel->setText(title);
}

QString ECOrderSendGoodsScanSnNo::textFiledText() const { return m_textField->text(); }

void ECOrderSendGoodsScanSnNo::setTextFiledText(const QString &text)
{
    // Shown as the form holds it (a scanned number may pass the typing limit): the field reports
    // its text when editing ends, so it must hold the whole of it.
    m_textField->setText(text);
    // Whatever edit was pending has just been overwritten, so there is nothing left to report.
    m_unreported = false;
}

void ECOrderSendGoodsScanSnNo::setShowScan(bool show)
{
    m_showScan = show;
    m_scanButton->setVisible(show);
    layoutParts();
}

void ECOrderSendGoodsScanSnNo::setCanEditTextfield(bool can)
{
    m_canEditTextfield = can;
    m_textField->setEnabled(can);
}

void ECOrderSendGoodsScanSnNo::reportEditing()
{
    // Cleared before the call, so a delegate that asks hasUnreportedEdit() from inside it gets
    // false. The report itself does not depend on the mark: unchanged text is reported too.
    m_unreported = false;
    if (ECOrderSendGoodsScanSnNoDelegate *target = delegate())
        target->sendGoodsScanSnNoCellEndEditSno(this, m_textField->text(), indexPath);
}

bool ECOrderSendGoodsScanSnNo::shouldChangeCharacters(qsizetype location, qsizetype length, const QString &replacement)
{
    bool cut = false;
    const QString current = m_textField->text();
    const QString edited = ECOrderLogisticsViewModel::editedSacnNo(current, location, length, replacement, &cut);
    if (!cut)
        return true;
    // What fits of the inserted text goes in where it was typed; the rest is refused.
    const qsizetype start = qBound<qsizetype>(0, location, current.size());
    // The caret goes behind the inserted part that fitted: the new length less what was kept of
    // the old text. With 30 units, 3 selected at 10 and 8 pasted, 27 are kept, the result is cut
    // to 32, so 5 fitted and the caret lands at 15.
    const qsizetype caret = start + (edited.size() - (current.size() - qBound<qsizetype>(0, length, current.size() - start)));
    // When nothing of the insertion fits, the text and the caret stay as they are and no edit is
    // marked; only the toast shows.
    if (edited != current) {
        m_textField->setText(edited);
        // Must follow setText(), which moves the cursor to the end.
        m_textField->setCursorPosition(int(caret));
        // Marked by hand because setText() sends no textEdited.
        m_unreported = true;
    }
    QNSVP::showSVPWithType(ECOrderLogisticsStyle::kToastCentre, QStringLiteral("超出最大字数"),
                           ECOrderLogisticsStyle::kToastSeconds, true, nullptr);
    return false;
}

void ECOrderSendGoodsScanSnNo::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECOrderSendGoodsScanSnNo::layoutParts()
{
    using namespace ECOrderLogisticsStyle;
    const int w = width();
    const int h = height();
    m_titleLabel->setGeometry(kRowInset, 0, kTitleWidth, h);
    const int scanWidth = m_showScan ? kScanButtonWidth : 0;
    const int gap = m_showScan ? kScanButtonGap : 0;
    const int fieldLeft = kRowInset + kTitleWidth;
    // With a width of 375 and the scan button on, the field runs from 95 to 332 and the button
    // starts at 338; with it off, the field runs to 360.
    const int fieldRight = w - kRowInset - scanWidth - gap;
    m_textField->setGeometry(fieldLeft, 0, qMax(0, fieldRight - fieldLeft), h);
    m_scanButton->setGeometry(w - kRowInset - scanWidth, (h - kScanButtonWidth) / 2, scanWidth, kScanButtonWidth);
}

#include "moc_ECOrderSendGoodsScanSnNo.cpp"
