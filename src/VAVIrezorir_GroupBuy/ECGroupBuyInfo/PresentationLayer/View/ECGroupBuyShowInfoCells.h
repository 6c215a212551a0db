#pragma once
// The community pages' own rows and headers: a label and value row with a hint icon at its
// right (the icon's width 22, or 0 when hidden), the logo row with its picture and an optional
// arrow, and the section header with a title and an optional link. Every text is plain. Owned
// by their table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGroupBuyShowInfoFloatTextCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyShowInfoFloatTextCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *imageButton() const { return m_imageButton; }
    int iconImageWidth() const { return m_iconWidth; }

    std::function<void(QPushButton *button)> imageClickBlock;

    void setTexts(const QString &title, const QString &content);
    void hiddenRightImage(bool hidden);
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_imageButton = nullptr;
    int m_iconWidth = 22;
};

class ECGroupBuyLogoInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyLogoInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setLogoImgUrl(const QString &url);
    void setShowRightArrow(bool show);
    QString logoUrl() const { return m_url; }
    bool showsRightArrow() const;
    QLabel *logoView() const { return m_logoView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_logoView = nullptr;
    QLabel *m_arrowView = nullptr;
    QString m_url;
};

class ECGroupBuyEditInfoListHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyEditInfoListHeaderView(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The link's caption; the link shows only with a caption.
    void setSubTitle(const QString &subTitle);
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *linkButton() const { return m_linkButton; }

    std::function<void()> linkBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_linkButton = nullptr;
};
