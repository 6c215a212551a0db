#pragma once
// One thumbnail of an image strip: the picture of an address (a 300 × 300 thumbnail at quality
// 100), a button over it that reports a tap, and a delete button at its corner. Owned by its
// strip, which rebuilds its items on every change; GUI thread.

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class PZImageView;
class QPushButton;

class ECGSSelectImagesItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECGSSelectImagesItem(const QRect &frame, QWidget *parent = nullptr);

    // Loads the thumbnail of the address.
    void setDisImageUrlStr(const QString &url);
    QString disImageUrlStr() const { return m_url; }

    std::function<void(ECGSSelectImagesItem *item)> selectAction;
    std::function<void(ECGSSelectImagesItem *item)> deleateAction;

    QPushButton *imageBtn() const { return m_imageBtn; }
    QPushButton *deleteBtn() const { return m_deleteBtn; }
    PZImageView *imageView() const { return m_imageView; }
    QRect myframe() const { return m_myframe; }

    void itemAction();
    void delegateAction();

private:
    QString m_url;
    QRect m_myframe;
    PZImageView *m_imageView = nullptr;
    QPushButton *m_imageBtn = nullptr;
    QPushButton *m_deleteBtn = nullptr;
};
