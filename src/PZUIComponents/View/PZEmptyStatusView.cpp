/*
 * Builds an empty-state panel whose subviews are made in the constructors but, apart from the left
 * button of a pair, get their parent on a later turn. The shorter constructors lead to the one
 * with button titles, which fills the labels, takes the frames from PZEmptyStatusLayout and queues
 * the attaching through QNDispatch. Until then a subview stands in m_pending, which the destructor
 * deletes; on attaching it leaves that list and the panel owns it as a child.
 */
#include "PZEmptyStatusView.h"

#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNDispatch.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImageView_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QLabel>
#include <QPointer>

namespace {
PZLabel *makeLabel(const QColor &color, int fontSize)
{
    return PZLabel::label(QStringLiteral(""), color, UIFont_PZ::barndFont(fontSize));
}

PZButton *makeButton(const QString &title)
{
    return PZButton::linearlyButton(PZButtonHeight::height32, title, PZButtonShowType::light);
}
} // namespace

PZEmptyStatusView::PZEmptyStatusView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("PZEmptyStatusView"));
    setGeometry(frame.toRect());
    m_imageView = new PZImageView(UIImageView_PZ::imageNamed(QStringLiteral("pzui_image_empty")));
    m_imageView->setObjectName(QStringLiteral("PZEmptyImageView"));
    m_titleLabel = makeLabel(UIColor_PZ::shex(PZUIComponentsStyle::kEmptyTitleColor), 14);
    m_titleLabel->setObjectName(QStringLiteral("PZEmptyTitleLabel"));
    m_subTitleLabel = makeLabel(UIColor_PZ::shex(PZUIComponentsStyle::kEmptySubtitleColor), 12);
    m_subTitleLabel->setObjectName(QStringLiteral("PZEmptySubTitleLabel"));
    // Parentless until attached on the next turn; a panel that never attaches them deletes them.
    m_pending = {m_imageView, m_titleLabel, m_subTitleLabel};
}

PZEmptyStatusView::PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image,
                                     const QString &title, const QString &subTitle, const QStringList &buttonTitles,
                                     QWidget *parent)
    : PZEmptyStatusView(frame, parent)
{
    // The delegated constructor has already made the picture and both labels, so only their
    // content changes from here.
    m_toTop = toTop;
    if (!image.isNull())
        m_imageView->setImage(image);
    m_titleLabel->setText(title);
    m_subTitleLabel->setText(subTitle);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_subTitleLabel->setAlignment(Qt::AlignCenter);

    const double width = frame.width();
    // Capped at 2, so the branches below cover every case: 0 makes no button, 1 the left one
    // alone, 2 the pair.
    const int buttonCount = int(qMin<qsizetype>(2, buttonTitles.size()));
    // Comes after the texts are set, because the subtitle label's own text decides whether the
    // layout counts a subtitle.
    m_layout = PZEmptyStatusLayout::layout(width, toTop, !m_subTitleLabel->text().isEmpty(), buttonCount,
                                           double(int(PZButtonHeight::height32)));
    m_imageView->setGeometry(m_layout.imageFrame.toRect());
    m_titleLabel->setFrame(m_layout.titleFrame);
    m_subTitleLabel->setFrame(m_layout.subTitleFrame);

    // A queued step may run after the panel is gone, so it tests this guarded pointer before
    // touching a member or a subview. If it is null, the destructor has already deleted whatever
    // was still pending.
    QPointer<PZEmptyStatusView> self(this);
    auto placed = [](const QString &title, const QRectF &frame) {
        PZButton *button = makeButton(title);
        // Only the corner comes from the layout; the width is fixed and the height is the one the
        // button was made with.
        button->setFrame(QRectF(frame.topLeft(), QSizeF(btnWitdh, button->frame().height())));
        return button;
    };
    auto attachLater = [this, self](PZButton *button) {
        m_pending << button;
        QNDispatch::async(this, [self, button] {
            if (!self)
                return;
            self->m_pending.removeOne(button);
            button->setParent(self);
            // Needed because Qt leaves a child hidden when it is added to a parent already on
            // screen.
            button->show();
        });
    };
    if (buttonCount == 1) {
        // The frames are read without a test, so the layout has to fill leftButtonFrame for one
        // button or more and rightButtonFrame for two.
        m_leftBtn = placed(buttonTitles.at(0), *m_layout.leftButtonFrame);
        attachLater(m_leftBtn);
    } else if (buttonCount == 2) {
        // The left button of a pair is attached at once, the right one on the next turn.
        m_leftBtn = placed(buttonTitles.at(0), *m_layout.leftButtonFrame);
        // Owned by the panel from here, so it does not enter m_pending. It appears together with
        // the panel, which is not shown yet while its constructor runs.
        m_leftBtn->setParent(this);
        m_right = placed(buttonTitles.at(1), *m_layout.rightButtonFrame);
        attachLater(m_right);
    }
    QNDispatch::async(this, [self] {
        if (!self)
            return;
        // The casts give the braced list a single element type.
        for (QWidget *w : {static_cast<QWidget *>(self->m_imageView), static_cast<QWidget *>(self->m_titleLabel),
                           static_cast<QWidget *>(self->m_subTitleLabel)}) {
            self->m_pending.removeOne(w);
            w->setParent(self);
            w->show();
        }
    });
}

// The empty title list makes buttonCount 0, so leftBtn() and right() stay null.
PZEmptyStatusView::PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image,
                                     const QString &title, const QString &subTitle, QWidget *parent)
    : PZEmptyStatusView(frame, toTop, image, title, subTitle, QStringList(), parent)
{
}

// The null subtitle leaves its label empty, and the layout is asked for a panel without one.
PZEmptyStatusView::PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image,
                                     const QString &title, QWidget *parent)
    : PZEmptyStatusView(frame, toTop, image, title, QString(), parent)
{
}

PZEmptyStatusView::PZEmptyStatusView(const QRectF &frame, PZEmptyStatusToTop toTop, const QImage &image,
                                     QWidget *parent)
    : PZEmptyStatusView(frame, toTop, image, QString(), parent)
{
}

// Attached subviews are no longer in the list; QWidget's destructor deletes them as children.
PZEmptyStatusView::~PZEmptyStatusView() { qDeleteAll(m_pending); }

void PZEmptyStatusView::setBackgroundColor(const std::optional<QBrush> &color)
{
    UIView_PZ::setBackgroundColor(this, color);
    // Read back from the panel, so the subviews get the value as it is held there. They are
    // coloured even while still waiting for their parent.
    const auto own = UIView_PZ::backgroundColor(this);
    UIView_PZ::setBackgroundColor(m_imageView, own);
    UIView_PZ::setBackgroundColor(m_titleLabel, own);
    UIView_PZ::setBackgroundColor(m_subTitleLabel, own);
}

std::optional<QBrush> PZEmptyStatusView::backgroundColor() const { return UIView_PZ::backgroundColor(this); }

#include "moc_PZEmptyStatusView.cpp"
