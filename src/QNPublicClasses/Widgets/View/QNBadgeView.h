#pragma once
// The small red count badge (or dot) on an icon. A caller adds it with showInView() and then
// only sets the value: the badge hides itself when there is no count, caps large numbers
// ("99+") and sizes and places itself on the host's top-right corner, following the host's
// size. A child of its host, but a dot (which stands half outside the host's corner) is a child
// of the host's own parent, just above the host, so it shows whole; it follows the host's place,
// size and visibility and goes with it. GUI thread.

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

using QNBadgeViewStyle = qint8;
inline constexpr QNBadgeViewStyle QNBadgeViewStyleNumber = 0;
inline constexpr QNBadgeViewStyle QNBadgeViewStyleDot = 1;
inline constexpr qint8 QNBadgeViewAlignmentTopRight = 0;
inline constexpr qint8 QNBadgeViewAlignmentCustom = 1;

class QNBadgeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 18;
    static constexpr int kSidePadding = 5;
    static constexpr int kDotSize = 10;

    QNBadgeView(QWidget *view, QNBadgeViewStyle style, qint8 badgeAlignment);
    ~QNBadgeView() override;

    static QNBadgeView *showInView(QWidget *view, QNBadgeViewStyle style, qint8 badgeAlignment);

    QNBadgeViewStyle style() const { return m_style; }
    void setStyle(QNBadgeViewStyle style) { m_style = style; }
    qint8 badgeAlignment() const { return m_badgeAlignment; }
    void setBadgeAlignment(qint8 alignment) { m_badgeAlignment = alignment; }
    // None (no value) hides the badge, as do "" and "0".
    std::optional<QString> badgeValue() const { return m_badgeValue; }
    void setBadgeValue(const std::optional<QString> &value);
    qint64 maximumBadgeValue() const { return m_maximumBadgeValue; }
    void setMaximumBadgeValue(qint64 maximum) { m_maximumBadgeValue = maximum; }
    QLabel *badgeLabel() const { return m_badgeLabel; }
    // Takes the label as the badge's child.
    void setBadgeLabel(QLabel *label);
    QPointF customCenterPosition() const { return m_customCenterPosition; }
    // Only meaningful with the custom alignment; otherwise reported as a caller's error and kept.
    void setCustomCenterPosition(const QPointF &position);
    // The text the badge shows ("99+" for a capped count).
    QString shownText() const;

    // Sizes and places the badge (also on the host's resizes).
    void layoutBadge();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QNBadgeViewStyle m_style = QNBadgeViewStyleNumber;
    qint8 m_badgeAlignment = QNBadgeViewAlignmentTopRight;
    std::optional<QString> m_badgeValue;
    qint64 m_maximumBadgeValue = 99;
    QLabel *m_badgeLabel = nullptr;
    QPointF m_customCenterPosition;
    QString m_shownText;
    QPointer<QWidget> m_host;
};
