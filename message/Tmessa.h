// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The small window that tells the player how a descent ended. It is exactly
// as wide as its line of text needs.
class Tmessa : public QDialog
{
    Q_OBJECT

public:
    explicit Tmessa(QWidget *parent);

    QString text() const;
    void setText(const QString &text);

public slots:
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();

    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};
