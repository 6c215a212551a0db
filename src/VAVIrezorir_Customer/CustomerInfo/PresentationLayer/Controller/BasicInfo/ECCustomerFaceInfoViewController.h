#pragma once
// The face pop-up of the basic information page: the customer's face records as a row of cards
// over the dimmed page, the centred card at full size and opacity, the cards beside it smaller
// (0.8) and half transparent. A sideways swipe (or the arrow keys) brings the next card to the
// centre; a tap outside the cards closes the pop-up. Geometry for a screen W wide and H high:
// side margin s = W / 375 × 25, cards (W − 2s) × (W − 2s) × 83 / 65, 15 apart, the row 10 points
// above the screen's centre. GUI thread; the pop-up base owns its life (deleted after closing).

#include "ECCustomerBasicInfoDataModel.h"
#include "ECModalPresentationViewController.h"

#include <QList>
#include <QRect>

#include <functional>

class ECCustomerFaceInfoCollectionViewCell;

class ECCustomerFaceInfoViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr double kItemSpacing = 15;
    static constexpr double kMinimumScale = 0.8;
    static constexpr double kMinimumAlpha = 0.5;
    static constexpr double kFadeSeconds = 0.5;

    // The dismiss block is not kept: closing does what the pop-up base does.
    static ECCustomerFaceInfoViewController *controllerWithList(const QList<ECCustomerFaceInfoModel> &list,
                                                                std::function<void()> dismissBlock);

    const QList<ECCustomerFaceInfoModel> &dataList() const { return m_dataList; }
    QWidget *pageView() const { return m_pageView; }
    QList<ECCustomerFaceInfoCollectionViewCell *> cards() const { return m_cards; }
    int currentIndex() const { return m_currentIndex; }
    void scrollToIndex(int index);

    static double sideMargin(double screenWidth) { return screenWidth / 375.0 * 25.0; }
    static QSizeF cardSize(double screenWidth);
    // The carousel's frame on a screen of that size.
    static QRectF carouselFrame(double screenWidth, double screenHeight);
    // Scale and opacity of the card at `index` while `current` is centred.
    static double scaleOf(int index, int current) { return index == current ? 1.0 : kMinimumScale; }
    static double alphaOf(int index, int current) { return index == current ? 1.0 : kMinimumAlpha; }

protected:
    explicit ECCustomerFaceInfoViewController(QWidget *parent = nullptr);
    void viewWillAppear() override;
    void viewWillDisappear() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addPageView();
    void layoutCards();
    void fadeCarousel(double to);

    QList<ECCustomerFaceInfoModel> m_dataList;
    QWidget *m_pageView = nullptr;
    QList<ECCustomerFaceInfoCollectionViewCell *> m_cards;
    int m_currentIndex = 0;
    int m_pressX = 0;
};
