#include "PZTVCellSliderActionView.h"

#include "PZButton.h"
#include "PZFrame.h"
#include "PZSliderActionMetrics.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <cmath>

namespace {
using PZFrame::placed;

constexpr double kButtonCornerRadius = 4;
} // namespace

PZTVCellSliderActionView::PZTVCellSliderActionView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
{
    setFrame(frame);
}

PZTVCellSliderActionView::PZTVCellSliderActionView(double height, const QList<PZTVCellSliderActionItem> &actions,
                                                   ActionBlock actionBlock, QWidget *parent)
    : QWidget(parent)
{
    const int n = int(actions.size());
    setFrame(PZSliderActionMetrics::closedPanelFrame(height, n, UIScreen_PZ::width()));
    const int shown = std::min(n, PZSliderActionMetrics::kMaxButtons);
    for (int i = 0; i < shown; ++i) {
        const PZTVCellSliderActionItem &item = actions.at(i);
        PZButton *button = PZButton::button(item.title, QColor(Qt::white), UIFont_PZ::barndFont(PZFontSize::size12));
        UIView_PZ::setBackgroundColor(button, QBrush(item.backgroundColor));
        button->setFrame(PZSliderActionMetrics::buttonFrame(height, i));
        // The panel reports the button's place, whatever index the button itself passes.
        button->setActionBlock([actionBlock, i](PZButton *tapped, int) {
            if (actionBlock)
                actionBlock(tapped, i);
        });
        UIView_PZ::setCornerRadius(button, kButtonCornerRadius, UIRectCorner::allCorners);
        button->setParent(this);
        m_buttons.append(button);
    }
}

void PZTVCellSliderActionView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(placed(frame));
}

#include "moc_PZTVCellSliderActionView.cpp"
