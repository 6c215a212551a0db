#pragma once
// The store card at the top of the my page: logo (with "已过期" over it for an expired store),
// the store's name, its type description in the brand blue, an arrow and a bottom line. Filled
// once by its page. GUI thread; owned by its table.

#include <QWidget>

class PZImageView;
class PZLabel;

class AMAccountHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit AMAccountHeaderView(const QRect &frame, QWidget *parent = nullptr);

    void updateWithIconImageUrl(const QString &url, const QString &title, const QString &typeDescr,
                                bool hiddenMaskView);

    PZImageView *iconImgView() const { return m_iconImgView; }
    PZLabel *maskView() const { return m_maskView; }
    PZLabel *titleLabel() const { return m_titleLabel; }
    PZLabel *typeDescrLabel() const { return m_typeDescrLabel; }
    QString iconUrl() const { return m_iconUrl; }

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutViews();

    PZImageView *m_iconImgView = nullptr;
    PZLabel *m_maskView = nullptr;
    PZLabel *m_titleLabel = nullptr;
    PZLabel *m_typeDescrLabel = nullptr;
    PZImageView *m_rightImgView = nullptr;
    QWidget *m_bottomLine = nullptr;
    QString m_iconUrl;
    int m_typeDescrWidth = 0;
};
