// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedLayout.h"

#include <QDialog>

class QPushButton;
class RulesPane;
class Zoom;

// The rules of the game in a few lines of French.
class RulesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RulesWindow(QWidget *parent);

    // The rules pane is shown only while the window is open.
    void setRulesShown(bool shown);
    // Drawn as large as the game window, and along with it.
    void followZoom(const Zoom &zoom);

    static QString rulesText();
    // The rules as a screen reader reads them: one line of sentences.
    static QString spokenRules();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void recolour();
    void showZoom();

    ZoomedLayout m_layout;
    RulesPane *m_rulesPane = nullptr;
    QPushButton *m_okButton = nullptr;
};
