// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedDialog.h"

#include <QDialog>
#include <QStringList>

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
    // With help on, the rules go on with what help shows and a list of keys,
    // one line each; without (no lines) they are the rules alone. A pane
    // the child wrote in keeps its words until help is turned on or off.
    void setKeyLines(const QStringList &keyLines);

    static QString rulesText();
    // The rules, and with key lines what help shows and the keys.
    static QString rulesText(const QStringList &keyLines);
    // The rules as a screen reader reads them: one line of sentences.
    static QString spokenRules();
    static QString spokenRules(const QStringList &keyLines);
    // The rules as the window shows them now, as they are read.
    QString spokenRulesShown() const { return spokenRules(m_keyLines); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeContents();
    void recolour();
    void fitToZoom() override;

    // Taller with help on, for its lines.
    int extraHeight();

    QStringList m_keyLines;
    RulesPane *m_rulesPane = nullptr;
    QPushButton *m_okButton = nullptr;
};
