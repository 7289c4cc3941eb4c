// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedDialog.h"

#include <QDialog>

class QPushButton;
class RulesPane;

// The rules of the game in a few lines of French.
class RulesWindow : public ZoomedDialog
{
    Q_OBJECT

public:
    explicit RulesWindow(QWidget *parent);

    // The rules pane is shown only while the window is open.
    void setRulesShown(bool shown);

    static QString rulesText();
    // The rules as a screen reader reads them: one line of sentences.
    static QString spokenRules();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void recolour();
    void fitToZoom() override;

    RulesPane *m_rulesPane = nullptr;
    QPushButton *m_okButton = nullptr;
};
