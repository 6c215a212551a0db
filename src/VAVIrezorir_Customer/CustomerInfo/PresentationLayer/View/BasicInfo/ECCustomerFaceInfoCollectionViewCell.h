#pragma once
// One face card of the face pop-up: the face picture (the shared placeholder until it has
// loaded, or when there is none), the record's ID, reference age and gender and the nickname,
// all shown as plain text. GUI thread; owned by the pop-up's carousel.

#include "ECCustomerBasicInfoDataModel.h"

#include <QWidget>

class PZImageView;
class QLabel;

class ECCustomerFaceInfoCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCustomerFaceInfoCollectionViewCell";

    explicit ECCustomerFaceInfoCollectionViewCell(QWidget *parent = nullptr);

    void dataFill(const ECCustomerFaceInfoModel &model);

    PZImageView *userImage() const { return m_userImage; }
    QLabel *userIDLabel() const { return m_userIDLabel; }
    QLabel *userAgeLabel() const { return m_userAgeLabel; }
    QLabel *userGenderLabel() const { return m_userGenderLabel; }
    QLabel *userNameLabel() const { return m_userNameLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_userImage = nullptr;
    QLabel *m_userIDLabel = nullptr;
    QLabel *m_userAgeLabel = nullptr;
    QLabel *m_userGenderLabel = nullptr;
    QLabel *m_userNameLabel = nullptr;
};
