/*
 * Keeps a row of tab buttons built from a list of titles, with one tab marked as chosen. Each
 * button carries its index in a "tag" property and its state in a "selected" property. A tap
 * reports the index first, then restyles all tabs and places them again. Styling has to come
 * before layout, because the layout reads "selected" to choose each tab's height.
 */
#include "ECActivityChangeTypeView.h"

#include "ECActivityDetailStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace S = ECActivityDetailStyle;

ECActivityChangeTypeView::ECActivityChangeTypeView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("activityChangeTypeView"));
}

void ECActivityChangeTypeView::setTitleArr(const QStringList &titleArr)
{
    m_titleArr = titleArr;
    // Titles are set once per configuration; a second set replaces the tabs.
    qDeleteAll(m_typeBtnArr);
    m_typeBtnArr.clear();
    for (int i = 0; i < titleArr.size(); ++i) {
        auto *button = new QPushButton(titleArr.at(i), this);
        button->setObjectName(QStringLiteral("activityTypeButton"));
        button->setFlat(true);
        button->setCheckable(false);
        // The index is stored with an offset that changeTypeAction takes off again: the second tab
        // holds 1 + 924 = 925 and reports 1.
        button->setProperty("tag", i + S::kTabTag);
        styleButton(button, i == 0, 15);
        connect(button, &QPushButton::clicked, this, [this, button] { changeTypeAction(button); });
        m_typeBtnArr.append(button);
        // A child added to a parent that is already visible stays hidden until it is shown, which
        // matters when the titles are replaced on screen.
        button->show();
    }
    layoutButtons();
}

void ECActivityChangeTypeView::styleButton(QPushButton *button, bool selected, double normalFontSize)
{
    button->setProperty("selected", selected);
    // The size passed in counts for unchosen tabs only; the chosen one is 15 and bold whatever the
    // caller gives.
    button->setFont(S::systemFont(selected ? 15 : normalFontSize, selected));
    const QColor text = S::theme(selected ? S::kMainOneId : S::kMainThreeId);
    const QColor back = selected ? S::hex(S::kWhite) : S::hex(S::kTabNormal);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                         " border-top-left-radius: 10px; border-top-right-radius: 10px; }")
                              .arg(text.name(), back.name()));
    const QString mark = selected ? QN_PICTURE("ECActivity_TypeImg_Selected") : QN_PICTURE("ECActivity_TypeImg_Normal");
    // The mark sits under the title.
    auto *markView = button->findChild<QLabel *>(QStringLiteral("typeMark"));
    // The mark is created once per button and found by name afterwards, so restyling swaps its
    // picture instead of stacking labels.
    if (!markView) {
        markView = new QLabel(button);
        markView->setObjectName(QStringLiteral("typeMark"));
        markView->setAttribute(Qt::WA_TransparentForMouseEvents);
        markView->setScaledContents(true);
    }
    markView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(mark, QSize(16, 16))));
}

void ECActivityChangeTypeView::changeTypeAction(QPushButton *button)
{
    // The tag is copied before the callback runs; after the callback only this copy is used, not
    // the button that was passed in.
    const int tag = button->property("tag").toInt();
    if (activityChangeTypeBlock)
        activityChangeTypeBlock(tag - S::kTabTag);
    for (QPushButton *each : std::as_const(m_typeBtnArr))
        styleButton(each, each->property("tag").toInt() == tag, 14);
    layoutButtons();
}

void ECActivityChangeTypeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void ECActivityChangeTypeView::layoutButtons()
{
    // Also protects the division by the number of tabs below.
    if (m_typeBtnArr.isEmpty())
        return;
    const int count = int(m_typeBtnArr.size());
    const int w = width() / count;
    for (int i = 0; i < count; ++i) {
        QPushButton *button = m_typeBtnArr.at(i);
        const int h = button->property("selected").toBool() ? 60 : 55;
        // Tabs stand on the view's bottom edge. In a view 60 high the chosen tab starts at 0 and
        // the others at 5. Widths are whole numbers, so two tabs in 375 get 187 each and one point
        // stays free at the right.
        button->setGeometry(i * w, height() - h, w, h);
        if (auto *markView = button->findChild<QLabel *>(QStringLiteral("typeMark")))
            markView->setGeometry((w - 16) / 2, h / 2 + 5, 16, 16);
    }
}

#include "moc_ECActivityChangeTypeView.cpp"
