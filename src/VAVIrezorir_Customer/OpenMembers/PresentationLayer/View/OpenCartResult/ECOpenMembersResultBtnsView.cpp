/*
 * Shows a title over a grid of buttons that setBtns rebuilds from a list of titles. A rebuild also
 * works out the panel's height and resizes the panel to it; resizeEvent then places the title and
 * the grid, using the stored grid height. A click goes through the lambda tied to its button to
 * actionBlock, which gets a zero-based position.
 */
#include "ECOpenMembersResultBtnsView.h"

#include "QNRoundedBox.h"

#include "ECOpenMembersResultStyle.h"

#include <QLabel>
#include <QPushButton>

namespace OMResultStyle = ECOpenMembersResultStyle;

ECOpenMembersResultBtnsView::ECOpenMembersResultBtnsView(QWidget *parent) : QWidget(parent)
{
    OMResultStyle::paint(this, OMResultStyle::white());
    m_title = new QLabel(QStringLiteral("其他操作"), this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(OMResultStyle::systemFont(14));
    OMResultStyle::setTextColor(m_title, OMResultStyle::hex(OMResultStyle::kValueHex));
    m_btnsBGView = new QWidget(this);
}

void ECOpenMembersResultBtnsView::setBtns(const std::optional<QStringList> &btns)
{
    if (!btns)
        return;
    m_btns = *btns;
    // The old buttons are deleted at once, so pointers taken earlier from buttons() are dead after
    // this call.
    qDeleteAll(m_btnsBGView->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly));
    const int n = int(m_btns.size());
    for (int i = 0; i < n; ++i) {
        auto *button = new QPushButton(m_btns.at(i), m_btnsBGView);
        button->setProperty("tag", OMResultStyle::kPanelTagBase + i);
        button->setFont(OMResultStyle::systemFont(OMResultStyle::kPanelButtonFont));
        button->setCursor(Qt::PointingHandCursor);
        // QColor::name() already brings the # mark while the hex constants lack it, hence %1 but
        // #%2.
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:#%2;border:none;border-radius:%3px;}")
                                  .arg(OMResultStyle::white().name(), QLatin1String(OMResultStyle::kTitleHex))
                                  .arg(OMResultStyle::kPanelButtonRadius));
        QNRoundedBox::apply(button, {double(OMResultStyle::kPanelButtonRadius), QColor(), 0.5,
                                     QColor(u'#' + QLatin1String(OMResultStyle::kBorderHex)), false});
        // Button 4 sits in column 1, row 1: x = 100 and y = 15 + 45 = 60 within the grid.
        button->setGeometry(OMResultStyle::kPanelColumnStep * (i % OMResultStyle::kPanelColumns),
                            OMResultStyle::kPanelTop + OMResultStyle::kPanelRowStep * (i / OMResultStyle::kPanelColumns),
                            OMResultStyle::kPanelButtonWidth, OMResultStyle::kPanelButtonHeight);
        const qint64 tag = OMResultStyle::kPanelTagBase + i;
        connect(button, &QPushButton::clicked, this, [this, tag] {
            if (actionBlock)
                actionBlock(tag - OMResultStyle::kPanelTagBase);
        });
        // Qt leaves a child added to a visible parent hidden until it is shown; under a hidden
        // panel it appears together with the panel.
        if (isVisible())
            button->show();
    }
    // Rounds up: 5 buttons give (5 + 2) / 3 = 2 rows, a grid height of 90 and a cellheight of 161;
    // an empty list gives 71.
    const int rows = (n + OMResultStyle::kPanelColumns - 1) / OMResultStyle::kPanelColumns;
    m_btnsBGViewHeight = OMResultStyle::kPanelRowStep * rows;
    cellheight = float(OMResultStyle::kPanelFixed + m_btnsBGViewHeight);
    // The grid height is stored before this call because resizeEvent reads it.
    resize(width(), int(cellheight));
}

QList<QPushButton *> ECOpenMembersResultBtnsView::buttons() const
{
    return m_btnsBGView->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
}

void ECOpenMembersResultBtnsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_title->setGeometry(OMResultStyle::kInfoSide, OMResultStyle::kPanelTop, width() - 2 * OMResultStyle::kInfoSide, 20);
    // The grid is 285 points wide, centred in the panel.
    const int gridWidth = OMResultStyle::kPanelColumnStep * (OMResultStyle::kPanelColumns - 1) + OMResultStyle::kPanelButtonWidth;
    m_btnsBGView->setGeometry(qMax(0, (width() - gridWidth) / 2), OMResultStyle::kPanelFixed - OMResultStyle::kPanelTop - 6,
                              gridWidth, m_btnsBGViewHeight + OMResultStyle::kPanelTop);
}

#include "moc_ECOpenMembersResultBtnsView.cpp"
