#pragma once
// One choice of the one-choice filter page: its text and whether it is the marked one.

#include "QNBaseModel.h"

#include <QString>

struct ECFiliterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString title;
    bool isSelected = false;

    bool operator==(const ECFiliterModel &) const = default;
};
