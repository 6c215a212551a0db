#pragma once
// The customer, guide, ID-card and delivery-type module of the settlement pages, in its least
// form: the page hosts it by name and hands it the answer, and it shows no rows yet (so it
// takes no room) and reports no edits. GUI thread; a child of its page.

#include "ECSettlementBaseSubViewController.h"

class ECSettlementPersonnelInfoVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementPersonnelInfoVC(QWidget *parent = nullptr);
};
