#pragma once
// One sale attribute on the sale-attributes page: its name, a delete button for an attribute
// the merchant created, a grid of three columns holding the add-value chip and the value chips
// (folded to the first five values until "more" is on), and the show-more button when the
// attribute has more than five values. Its height follows from the value count alone
// (heightForSpecifications), so the page measures a row without laying one out.
// GUI thread; owned by its table.

#include "ECGSSpecificationsModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECGSSpecificationsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kFoldedValueCount = 5;
    static constexpr double kTitleHeight = 35;
    static constexpr double kTileHeight = 53;
    static constexpr double kValuesGap = 15;
    static constexpr double kShowMoreHeight = 22;
    static constexpr double kBottomSpace = 20;
    static constexpr double kTileLeft = 15;

    using QNBaseTableViewCell::QNBaseTableViewCell;

    // The values shown: all of them, or the first five while folded.
    static qsizetype shownValueCount(const ECGSSpecificationsModel &attribute);
    // Grid rows of the shown values plus the add-value chip.
    static qsizetype tileRows(const ECGSSpecificationsModel &attribute);
    static double heightForSpecifications(const ECGSSpecificationsModel &attribute);

    const ECGSSpecificationsModelPtr &specificationsModel() const { return m_specificationsModel; }

    QLabel *specificationsLabel() const { return m_specificationsLabel; }
    QWidget *specificationsValuesBGView() const { return m_specificationsValuesBGView; }
    QPushButton *deleteBtn() const { return m_deleteBtn; }
    QPushButton *showMoreBtn() const { return m_showMoreBtn; }
    double specificationsValuesHeightCon() const { return m_valuesHeight; }
    double showMoreBtnHeightCon() const { return m_showMoreHeight; }
    // The chips now in the grid: the add-value chip first, then the value chips.
    QList<QWidget *> tiles() const;

    std::function<void(const ECGSSpecificationsModelPtr &attribute)> deleteSpecifications;
    std::function<void(const ECGSSpecificationsModelPtr &attribute)> showModeSpecificationsValuesBlock;
    std::function<void(const ECGSSpecificationsModelPtr &attribute, const QString &text)> addSpecificationsValueBlock;
    std::function<void(const ECGSSpecificationsModelPtr &attribute, const ECGSSpecificationsValueModel &value)>
        deleteSpecificationsValueBlock;
    std::function<bool(const ECGSSpecificationsModelPtr &attribute, qsizetype index)> shouldSelectValueBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensureViews();
    void layoutTiles();

    ECGSSpecificationsModelPtr m_specificationsModel;
    QLabel *m_specificationsLabel = nullptr;
    QWidget *m_specificationsValuesBGView = nullptr;
    QPushButton *m_deleteBtn = nullptr;
    QPushButton *m_showMoreBtn = nullptr;
    double m_valuesHeight = 0;
    double m_showMoreHeight = 0;
    int m_tilesWidth = -1;
};
