// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tregles.h"

#include "Colours.h"
#include "Fonts.h"
#include "Pictures.h"
#include "RulesPane.h"

#include <QPushButton>

// Shows the rules in an editable pane above an OK button, both placed by fixed geometry, so
// resizing the window does not move them. The constructor builds everything once and leaves the
// pane hidden; setRulesShown() switches it apart from the window, so opening the window alone
// shows no rules. Each showing first recolours the pane through FormActivate() and then gives OK
// the focus. OK ends the dialog through accept().
Tregles::Tregles(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("regles"));
    setWindowTitle(QStringLiteral("Règles"));
    setFont(Fonts::font(Fonts::Family::MSSansSerif, 11));
    Colours::setWindowColour(this, Colours::RulesGreen);
    move(22, 102);
    resize(534, 382);

    Mglaveur = new RulesPane(rulesText(), this);
    Mglaveur->setObjectName(QStringLiteral("Mglaveur"));
    Mglaveur->setFrameShape(QFrame::NoFrame);
    Mglaveur->setFont(Fonts::font(Fonts::Family::ComicSansMS, 16));
    Mglaveur->setGeometry(0, 0, 526, 273);
    Mglaveur->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the pane for OK; the pane stays editable.
    Mglaveur->setTabChangesFocus(true);
    Mglaveur->setAccessibleName(QStringLiteral("Règles du jeu"));
    QPalette pane = Mglaveur->palette();
    pane.setColor(QPalette::Base, Colours::RulesGreen);
    pane.setColor(QPalette::Text, Colours::Black);
    Mglaveur->setPalette(pane);
    // A child hidden explicitly stays hidden when its parent is shown, until setRulesShown(true).
    Mglaveur->hide();

    BitBtn1 = new QPushButton(Pictures::checkMark(), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(Fonts::font(Fonts::Family::ComicSansMS, 16));
    BitBtn1->setGeometry(56, 304, 89, 33);
    BitBtn1->setDefault(true);
    QPalette button = BitBtn1->palette();
    button.setColor(QPalette::ButtonText, Colours::Black);
    BitBtn1->setPalette(button);

    // Both widgets have to exist before their order can be set.
    setTabOrder(BitBtn1, Mglaveur);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

QString Tregles::rulesText()
{
    return QStringLiteral(
        "Le glaveur\n"
        "\n"
        "Aide le glaveur dans sa descente afin qu'il totalise la meilleure somme \n"
        "possible.\n"
        "Tu dois choisir à chaque fois entre la flèche de droite et la flèche de \n"
        "gauche.\n"
        "Si tu ne réussis pas à trouver la meilleure somme, recommence.\n"
        "\n"
        "Pour jouer, clique sur Commencer.");
}

void Tregles::setRulesShown(bool shown)
{
    Mglaveur->setVisible(shown);
}

void Tregles::showEvent(QShowEvent *event)
{
    // Before the base handler, so the pane already has its new colour when the window is painted.
    FormActivate();
    QDialog::showEvent(event);
    // Every time it opens, Return presses OK rather than adding a line to the rules.
    BitBtn1->setFocus();
}

// Changes only the background; the black text set in the constructor stays. The constructor's
// green therefore lasts only until the first showing, and repeated calls change nothing more.
void Tregles::FormActivate()
{
    QPalette pane = Mglaveur->palette();
    pane.setColor(QPalette::Base, Colours::DialogBlue);
    Mglaveur->setPalette(pane);
}
