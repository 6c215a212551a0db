#pragma once
// The customer contribution list's views: the podium of the first three (avatar, name, amount
// and rank per place; places without a customer hidden), a ranked row of the list, and the
// search's result row (name and phone with the searched text coloured) under its column head.
// Server texts are plain; the highlight is markup built from escaped pieces. GUI thread.

#include "ECGuideRoundCornersCell.h"
#include "ECStatisticsShopperCustomDetailModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;

class ECStatisticsShoperContributionListHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 168;

    explicit ECStatisticsShoperContributionListHeader(QWidget *parent = nullptr);

    std::function<void(int index)> headerAction;
    void setRankingList(const QList<ECStatisticsShopperCustomDetailModelPtr> &rankingList);

    struct Place
    {
        QWidget *view = nullptr;
        PZImageView *image = nullptr;
        QLabel *name = nullptr;
        QLabel *money = nullptr;
        QLabel *rank = nullptr;
    };
    const Place &place(int index) const { return m_places[index]; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Place m_places[3];
};

class ECStatisticsShoperContributionListCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperContributionListCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *cellRankinglabel() const { return m_rank; }
    QLabel *cellNameLabel() const { return m_name; }
    QLabel *cellMoneyLabel() const { return m_money; }
    QWidget *cellSepLineView() const { return m_sepLine; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void cardEndsChanged() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_rank = nullptr;
    PZImageView *m_image = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_money = nullptr;
    QWidget *m_sepLine = nullptr;
};

class ECStatisticsShoperContributionSearchheader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    explicit ECStatisticsShoperContributionSearchheader(const QString &currencyName, QWidget *parent = nullptr);
    QLabel *unitLabel() const { return m_unit; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_rankCaption = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLabel *m_unit = nullptr;
};

class ECStatisticsShoperContributionSearchCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsShoperContributionSearchCell(CellStyle style = CellStyle::Default,
                                                      const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QString keyStr; // set before the model

    // `text` with the first occurrence of `key` (case-sensitive) in `colour`, as markup built
    // from escaped pieces; empty when either is empty or the text lacks the key.
    static QString highlighted(const QString &text, const QString &key, const QString &colour);

    QLabel *cellRankinglabel() const { return m_rank; }
    QLabel *cellNameLabel() const { return m_name; }
    QLabel *cellPhoneLabel() const { return m_phone; }
    QLabel *cellMoneyLabel() const { return m_money; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showText(QLabel *label, const QString &text);

    QLabel *m_rank = nullptr;
    PZImageView *m_image = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_phone = nullptr;
    QLabel *m_money = nullptr;
};
