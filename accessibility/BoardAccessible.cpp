// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessible.h"

#include "Announcements.h"
#include "BoardDiscs.h"
#include "BoardImage.h"
#include "DiscAccessible.h"
#include "SpokenBoard.h"

#include <QTimer>

#include <algorithm>

BoardAccessible::BoardAccessible(BoardImage *board)
    : QAccessibleWidget(board, QAccessible::List)
{}

BoardAccessible::~BoardAccessible()
{
    for (QAccessible::Id id : m_discIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

BoardImage *BoardAccessible::board() const
{
    return static_cast<BoardImage *>(widget());
}

const BoardDiscs *BoardAccessible::discs() const
{
    const SpokenBoard *spoken = SpokenBoard::of(widget());
    return spoken ? &spoken->discs() : nullptr;
}

int BoardAccessible::childCount() const
{
    const BoardDiscs *shown = discs();
    return shown ? shown->count() : 0;
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount() || index >= MaxDiscs)
        return nullptr;
    QAccessible::Id &id = m_discIds[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new DiscAccessible(*this, index));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int index = 0; index < childCount(); ++index) {
        const QAccessible::Id id = m_discIds[static_cast<std::size_t>(index)];
        if (id != 0 && QAccessible::accessibleInterface(id) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    const BoardDiscs *shown = discs();
    const int skier = shown ? shown->skierIndex() : -1;
    if (skier < 0 || !board()->hasFocus())
        return nullptr;
    return child(skier);
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *disc = child(index);
        if (disc->rect().contains(x, y))
            return disc;
    }
    return nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
        return QAccessibleWidget::text(t);
    const SpokenBoard *spoken = SpokenBoard::of(widget());
    return spoken ? Announcements::board(spoken->session()) : QString(); // not the board in play
}

void BoardAccessible::numbersDrawn(QWidget *board)
{
    if (!QAccessible::isActive())
        return; // nobody listens: do not even build the interfaces
    auto *iface = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(board));
    if (!iface || iface->m_announcing)
        return;
    // A deal draws every number of the board one after the other, and the
    // puzzle is whole only once the handler returns: tell it then, at once.
    iface->m_announcing = true;
    QTimer::singleShot(0, board, [board] {
        if (auto *later =
                dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(board)))
            later->announceChanges();
    });
}

void BoardAccessible::announceChanges()
{
    m_announcing = false;
    const int count = childCount();
    m_told.resize(std::min<qsizetype>(m_told.size(), count));
    for (int index = 0; index < count; ++index) {
        QAccessibleInterface *disc = child(index);
        const Told now{disc->text(QAccessible::Name), disc->text(QAccessible::Description)};
        if (index == m_told.size()) {
            m_told.append(now);
            send(QAccessible::ObjectCreated, index);
            continue;
        }
        Told &told = m_told[index];
        if (told.name != now.name)
            send(QAccessible::NameChanged, index);
        if (told.description != now.description)
            send(QAccessible::DescriptionChanged, index);
        told = now;
    }
    const QString description = text(QAccessible::Description);
    if (description != m_toldDescription) {
        m_toldDescription = description;
        send(QAccessible::DescriptionChanged);
    }
    // The focus follows the skier from disc to disc, so a screen reader says
    // each disc he reaches; a description change alone it would not say. Not
    // onto the disc that ends the descent: the message window, already shown,
    // takes the focus and says the sums, and a focus moved back into the game
    // window meanwhile only holds the screen reader up as the message opens.
    const int skier = count > 0 ? discs()->skierIndex() : -1;
    if (skier != m_toldSkier) {
        m_toldSkier = skier;
        if (skier >= 0 && board()->hasFocus() && !discs()->outcomeShown())
            send(QAccessible::Focus, skier);
    }
}

void BoardAccessible::send(QAccessible::Event event, int disc)
{
    QAccessibleEvent update(widget(), event);
    update.setChild(disc);
    QAccessible::updateAccessibility(&update);
}
