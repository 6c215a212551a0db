#pragma once
// The option row of a filter group: a grid of chips, three to a row, of which exactly one is
// chosen. It holds one model at a time, a statistics filter group or one of the two fiscal
// period kinds of the guide statistics; a tap on a usable chip makes it the model's choice,
// redraws the grid and tells the delegate. A statistics option that cannot be chosen is
// refused with a toast, a fiscal one silently. GUI thread; owned by its table.

#include "ECStatisticsFiltrateTypeModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ECStatisticsFiltrateTypeCell;
class ECStatisticsFiltrateTypeItem;
struct ECStatisticsStaticGuideFiltrateYearModel;
struct ECStatisticsStaticGuideFiltrateModel;
using ECStatisticsStaticGuideFiltrateYearModelPtr = std::shared_ptr<ECStatisticsStaticGuideFiltrateYearModel>;
using ECStatisticsStaticGuideFiltrateModelPtr = std::shared_ptr<ECStatisticsStaticGuideFiltrateModel>;

// Both optional: the base does nothing.
class ECStatisticsFiltrateTypeCellDelegate
{
public:
    virtual ~ECStatisticsFiltrateTypeCellDelegate() = default;
    virtual void itemClick(ECStatisticsFiltrateTypeCell *cell, const ECStatisticsFiltrateTypeItemModelPtr &selectItemModel,
                           const ECStatisticsFiltrateTypeModelPtr &typeModel, const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell) Q_UNUSED(selectItemModel) Q_UNUSED(typeModel) Q_UNUSED(indexPath)
    }
    virtual void itemGuideFiltrateClick(ECStatisticsFiltrateTypeCell *cell,
                                        const ECStatisticsStaticGuideFiltrateModelPtr &selectItemModel,
                                        const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell) Q_UNUSED(selectItemModel) Q_UNUSED(indexPath)
    }
};

class ECStatisticsFiltrateTypeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // What a held model offers the grid: its chips and how one becomes the choice.
    struct ChipSource
    {
        std::function<int()> count;
        std::function<QString(int)> caption;
        std::function<bool(int)> canChoose;
        std::function<bool(int)> isChosen;
        // Makes the chip the model's choice (the grid redraws and the delegate hears after).
        std::function<void(int)> choose;
        // A chip that cannot be chosen was tapped.
        std::function<void()> refused;
    };

    explicit ECStatisticsFiltrateTypeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                          QWidget *parent = nullptr);

    ECStatisticsFiltrateTypeCellDelegate *delegate() const { return m_delegate; }
    // Not owned; the delegate outlives the cell or clears itself.
    void setDelegate(ECStatisticsFiltrateTypeCellDelegate *delegate) { m_delegate = delegate; }
    QNIndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(const QNIndexPath &indexPath) { m_indexPath = indexPath; }

    const ECStatisticsFiltrateTypeModelPtr &filtrateTypeModel() const { return m_filtrateTypeModel; }
    const ECStatisticsStaticGuideFiltrateYearModelPtr &filtrateYearModel() const { return m_filtrateYearModel; }
    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    // The grid's container.
    QWidget *collcetionView() const { return m_collcetionView; }
    // The chips in display order.
    QList<ECStatisticsFiltrateTypeItem *> items() const { return m_items; }

    // Each holds the model (dropping the one held before) and redraws the grid.
    void dataFill(const ECStatisticsFiltrateTypeModelPtr &model);
    // The fiscal kinds come with their own chip source (their records live with the guide pages).
    void dataFill(const ECStatisticsStaticGuideFiltrateYearModelPtr &model, ChipSource source);
    void dataFill(const ECStatisticsStaticGuideFiltrateModelPtr &model, ChipSource source);

    // Chip width for a screen width: three chips and their spacing fill the panel.
    static double itemWidth(double screenWidth);

    // The toast shown for a statistics option that cannot be chosen.
    static QString unusableOptionMessage();

protected:
    void dataFill(const QNBaseModelPtr &model) override { Q_UNUSED(model) } // typed overloads only
    void resizeEvent(QResizeEvent *event) override;

private:
    void holdNothing();
    void reloadData();
    void layoutItems();
    void itemTapped(int index);

    QPointer<QWidget> m_collcetionView;
    QList<ECStatisticsFiltrateTypeItem *> m_items;
    ECStatisticsFiltrateTypeCellDelegate *m_delegate = nullptr;
    QNIndexPath m_indexPath;
    ECStatisticsFiltrateTypeModelPtr m_filtrateTypeModel;
    ECStatisticsStaticGuideFiltrateYearModelPtr m_filtrateYearModel;
    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ChipSource m_source;
};
