// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

class BoardAccessible;

// One disc of a board for a screen reader: its number as the name; its row,
// its place, whether the descent reached it and whether one step reaches it
// as the description. A disc one step reaches has one action, the step.
class DiscAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    DiscAccessible(const BoardAccessible &board, int index);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The step to this disc, under the name screen readers know for
    // pressing a thing, and said in the game's words.
    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    QString localizedActionDescription(const QString &name) const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    const BoardAccessible &m_board;
    int m_index;
};
