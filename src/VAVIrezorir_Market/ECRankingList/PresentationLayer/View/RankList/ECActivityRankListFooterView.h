#pragma once
// The signed-in guide's own line under an activity's rank list: the rank box ("未上榜" off the
// list), the figure box and the reward box, and for an ended amount ranking that shows the
// after-sales rate a third box with that rate and, above the limit, a warning icon whose tap
// explains the limit. Off the list in a period not yet over, the reward box tells how far the
// guide is from a place or a reward. setStatus() only stores; setPersonalModel() redraws with
// it. Owns its boxes and its explanation pop-up (made on first use). GUI thread.

#include "ECactivityRankListModel.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class ECStatisticsDesMonostratumController;
class QLabel;
class QNMarkupLabel;
class QPushButton;

class ECActivityRankListFooterView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityRankListFooterView(QWidget *parent = nullptr);
    ~ECActivityRankListFooterView() override;

    ECactivityRankPersonalModelPtr personalModel() const { return m_personalModel; }
    // Stores the record (none reads as an empty one) and redraws the whole line.
    void setPersonalModel(const ECactivityRankPersonalModelPtr &personalModel);
    qint64 status() const { return m_status; }
    void setStatus(qint64 status) { m_status = status; }

    QLabel *rankLabel() const { return m_rankLabel; }
    QNMarkupLabel *amountLabel() const { return m_amountLabel; }
    QNMarkupLabel *rewardLabel() const { return m_rewardLabel; }
    QNMarkupLabel *refundLabel() const { return m_refundLabel; }
    QPushButton *showRefundBtn() const { return m_showRefundBtn; }
    ECStatisticsDesMonostratumController *desMonostratumController();

    void reloadTwoSubViews();
    void reloadThreeViews();
    // Markup for a QNMarkupLabel: the whole text in the colour and font, the first occurrence of
    // `rangeString` in the range colour and font; line breaks kept. Every text part is escaped.
    static QString setAttributedString(const QString &text, const QColor &color, const QFont &font,
                                       const QString &rangeString, const QColor &rangeColor, const QFont &rangeFont);
    // The warning icon's tap: the after-sales limit explained under the icon.
    void showRefundAction();

private:
    void layoutBoxes(double figureWidth, double rewardWidth, bool withRefund);
    const ECactivityRankPersonalModel &personal() const;

    ECactivityRankPersonalModelPtr m_personalModel;
    qint64 m_status = 0;
    QLabel *m_rankLabel = nullptr;
    QNMarkupLabel *m_amountLabel = nullptr;
    QNMarkupLabel *m_rewardLabel = nullptr;
    QNMarkupLabel *m_refundLabel = nullptr;
    QPushButton *m_showRefundBtn = nullptr;
    ECStatisticsDesMonostratumController *m_desMonostratumController = nullptr;
};
