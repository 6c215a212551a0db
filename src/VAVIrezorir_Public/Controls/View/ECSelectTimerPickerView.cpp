#include "ECSelectTimerPickerView.h"

#include "ECControlsStyle.h"
#include "QNLine.h"
#include "UIScreen_PZ.h"

ECSelectTimerPickerView::ECSelectTimerPickerView(QWidget *parent) : QNColumnPickerBase(parent) {}

void ECSelectTimerPickerView::setDelegate(ECSelectTimerPickerViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_tracked = delegateObject != nullptr;
}

ECSelectTimerPickerViewDelegate *ECSelectTimerPickerView::delegate() const
{
    if (m_tracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECSelectTimerPickerView::updateColumn(int section)
{
    if (!delegate())
        return;
    rebuildColumn(section, delegate()->numberOfRowsInSection(section));
}

QWidget *ECSelectTimerPickerView::columnView(int section) const
{
    return section >= 0 && section < m_scrollViews.size() ? m_scrollViews.at(section) : nullptr;
}

double ECSelectTimerPickerView::columnWidth() const
{
    const int columns = delegate() ? delegate()->numberOfSections() : 0;
    return columns > 0 ? UIScreen_PZ::width() / columns : UIScreen_PZ::width();
}

QColor ECSelectTimerPickerView::titleColor() const { return ECControlsStyle::hex(ECControlsStyle::kBlackHex); }

QColor ECSelectTimerPickerView::separatorColor() const { return ECControlsStyle::hex(ECControlsStyle::kPickerLineHex); }

void ECSelectTimerPickerView::addSeparators(int c, int, double width)
{
    // Half the screen less 30 wide whatever the column count, so with three columns the lines
    // run on into the next column.
    const double lineWidth = (UIScreen_PZ::width() - 60) / 2;
    for (int j = 1; j <= 5; ++j) {
        // Half a point high.
        auto *line = new QNLineView(separatorColor(), this);
        line->setObjectName(QStringLiteral("wheelSeparator"));
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setProperty("lineWidth", lineWidth);
        line->setGeometry(QRectF(width * c + 20, j * m_rowHeight, lineWidth, 0.5).toAlignedRect());
        line->show();
        line->raise();
    }
}

#include "moc_ECSelectTimerPickerView.cpp"
