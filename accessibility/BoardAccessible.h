// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include <array>

class BoardDiscs;
class BoardImage;

// What a screen reader finds on a board: not a blank picture but its discs,
// one child each, with the number written on it and where it stands.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(BoardImage *board);
    ~BoardAccessible() override;

    // Called whenever the session changed what board shows. Once the handler
    // is done, assistive technology is told which discs changed: a new deal,
    // a step, the descent set back.
    static void numbersDrawn(QWidget *board);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The skier's disc while the board has the keyboard focus.
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The discs this board shows, or none while its level is not in play.
    const BoardDiscs *discs() const;
    BoardImage *board() const;

private:
    void announceChanges();
    // About the board itself, or about one of its discs.
    void send(QAccessible::Event event, int disc = -1);

    // The largest board: rows of 2 to 12 discs.
    static constexpr int MaxDiscs = 77;
    mutable std::array<QAccessible::Id, MaxDiscs> m_discIds{};

    // What assistive technology was last told, to tell it only what changed.
    struct Told
    {
        QString name;
        QString description;
    };
    QList<Told> m_told;
    QString m_toldDescription;
    int m_toldSkier = -1; // where the skier stood when last told: a disc, or -1 on the summit

    bool m_announcing = false;
};
