/*
 * Shows the options of the held model as a grid of chips and turns taps into choices. The grid
 * code reads the model only through the callbacks in m_source, so one path serves the different
 * kinds of model. Each typed dataFill drops the previous model and source, stores the new ones and
 * calls reloadData, which matches the number of chips to the source, refreshes them and lays them
 * out. A tap arrives in itemTapped, which asks the source again before it calls choose or refused.
 */
#include "ECStatisticsFiltrateTypeCell.h"

#include "ECStatisticsFiltrateStyle.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QPointer>

ECStatisticsFiltrateTypeCell::ECStatisticsFiltrateTypeCell(CellStyle style, const QString &reuseIdentifier,
                                                           QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_collcetionView = new QWidget(contentView());
    m_collcetionView->setObjectName(QStringLiteral("collcetionView"));
    ECStatisticsFiltrateStyle::setBackground(m_collcetionView, ECStatisticsFiltrateStyle::white());
    m_collcetionView->setAutoFillBackground(true);
}

// The division is done in double, so the width may be fractional; layoutItems rounds only when it
// places a chip.
double ECStatisticsFiltrateTypeCell::itemWidth(double screenWidth)
{
    namespace S = ECStatisticsFiltrateStyle;
    return (screenWidth - S::kPanelLeft - S::kChipGridSideTotal) / S::kChipsPerRow;
}

QString ECStatisticsFiltrateTypeCell::unusableOptionMessage()
{
    return QStringLiteral("访客类型区分正在开发中，敬请期待~");
}

// Clears the models and the source together, so at most one model is held. The statistics
// callbacks read their group through a raw pointer and must go when the group does.
void ECStatisticsFiltrateTypeCell::holdNothing()
{
    m_filtrateTypeModel.reset();
    m_filtrateYearModel.reset();
    m_guideFiltrateModel.reset();
    m_source = {};
}

void ECStatisticsFiltrateTypeCell::dataFill(const ECStatisticsFiltrateTypeModelPtr &model)
{
    holdNothing();
    m_filtrateTypeModel = model;
    setBaseModel(model);
    if (model) {
        // The cell holds the group only while it is this cell's: the source reads through it.
        ECStatisticsFiltrateTypeModel *group = model.get();
        m_source.count = [group] { return int(group->filterValueList.size()); };
        m_source.caption = [group](int i) {
            const auto &option = group->filterValueList.at(i);
            return option ? option->name : QString();
        };
        m_source.canChoose = [group](int i) {
            const auto &option = group->filterValueList.at(i);
            return option && option->isUse;
        };
        m_source.isChosen = [group](int i) {
            // Compares addresses, so two options with the same name are not both shown as chosen.
            // With no selectItem, no chip is.
            return group->selectItem && group->filterValueList.at(i).get() == group->selectItem.get();
        };
        QPointer<ECStatisticsFiltrateTypeCell> self(this);
        m_source.choose = [self, model](int i) {
            model->selectItem = model->filterValueList.at(i);
            if (!self)
                return;
            // The model already has its new choice here, so the redraw shows it before the
            // delegate is called.
            self->reloadData();
            if (self->m_delegate)
                self->m_delegate->itemClick(self, model->selectItem, model, self->m_indexPath);
        };
        m_source.refused = [] {
            QNSVP::showSVPWithType(ECStatisticsFiltrateStyle::kToastCentred, unusableOptionMessage(),
                                   ECStatisticsFiltrateStyle::kToastSeconds, true, nullptr);
        };
    }
    reloadData();
}

void ECStatisticsFiltrateTypeCell::dataFill(const ECStatisticsStaticGuideFiltrateYearModelPtr &model, ChipSource source)
{
    holdNothing();
    m_filtrateYearModel = model;
    // A null model leaves the source empty even if one was passed in, and the grid then has no
    // chips.
    if (model)
        m_source = std::move(source);
    reloadData();
}

void ECStatisticsFiltrateTypeCell::dataFill(const ECStatisticsStaticGuideFiltrateModelPtr &model, ChipSource source)
{
    holdNothing();
    m_guideFiltrateModel = model;
    if (model)
        m_source = std::move(source);
    reloadData();
}

void ECStatisticsFiltrateTypeCell::reloadData()
{
    // Without a count callback, or with a negative count, the grid is emptied.
    const int count = m_source.count ? qMax(0, m_source.count()) : 0;
    // Chips are removed and added only at the end, because each one keeps the index it was
    // connected with. Going from 5 options to 3 deletes chips 4 and 3, and chips 0 to 2 still
    // report the right index.
    while (m_items.size() > count)
        delete m_items.takeLast();
    while (m_items.size() < count) {
        auto *item = new ECStatisticsFiltrateTypeItem(m_collcetionView);
        const int index = int(m_items.size());
        connect(item, &ECStatisticsFiltrateTypeItem::tapped, this, [this, index] { itemTapped(index); });
        item->show();
        m_items.append(item);
    }
    for (int i = 0; i < count; ++i) {
        ECStatisticsFiltrateTypeItem *item = m_items.at(i);
        item->setItemTitle(m_source.caption ? m_source.caption(i) : QString());
        // A missing canChoose callback greys the chip, in line with itemTapped, which then treats
        // the tap as refused.
        item->setIsUse(m_source.canChoose && m_source.canChoose(i));
        item->setIsSelect(m_source.isChosen && m_source.isChosen(i));
    }
    layoutItems();
}

void ECStatisticsFiltrateTypeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutItems();
}

void ECStatisticsFiltrateTypeCell::layoutItems()
{
    namespace S = ECStatisticsFiltrateStyle;
    if (!m_collcetionView)
        return;
    m_collcetionView->setGeometry(contentView()->rect());
    // The width comes from the screen, not from the cell, so resizing the cell alone does not
    // change the chip size.
    const double w = itemWidth(UIView_Extension::screenWidth());
    for (int i = 0; i < m_items.size(); ++i) {
        // With three chips to a row, index 4 goes to column 1 of row 1. Positions stay in double
        // until toRect, so rounding errors do not add up along a row.
        const int column = i % S::kChipsPerRow;
        const int row = i / S::kChipsPerRow;
        const double x = S::kChipSideInset + column * (w + S::kChipSpacing);
        const double y = row * (S::kChipHeight + S::kChipSpacing);
        m_items.at(i)->setGeometry(QRectF(x, y, w, S::kChipHeight).toRect());
    }
}

void ECStatisticsFiltrateTypeCell::itemTapped(int index)
{
    if (!m_source.count || index < 0 || index >= m_source.count())
        return;
    // This test comes before the usability test, so a tap on the chosen chip stays silent even
    // when that option is unusable.
    if (m_source.isChosen && m_source.isChosen(index))
        return;
    if (!m_source.canChoose || !m_source.canChoose(index)) {
        if (m_source.refused)
            m_source.refused();
        return;
    }
    if (!m_source.choose)
        return;
    // Noted before the call, because choose may lead to this cell being refilled with another
    // model or destroyed.
    const bool statisticsGroup = bool(m_filtrateTypeModel);
    QPointer<ECStatisticsFiltrateTypeCell> self(this);
    m_source.choose(index);
    // A statistics group redraws before its delegate hears; the fiscal kinds redraw here.
    if (self && !statisticsGroup)
        reloadData();
}

#include "moc_ECStatisticsFiltrateTypeCell.cpp"
