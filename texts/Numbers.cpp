// SPDX-License-Identifier: GPL-3.0-or-later
#include "Numbers.h"

#include <QLocale>

using game_core::GameSession;
using game_core::Value;
using game_core::ValueKind;

// Formats puzzle values with the default QLocale, read afresh on each call so that a language set
// by Language::install applies. The other methods pass a value of the current puzzle here, with
// the session's kind.
QString Numbers::written(Value value, ValueKind kind)
{
    const QLocale locale;
    if (kind == ValueKind::Whole)
        return locale.toString(value);
    // Integer arithmetic avoids rounding: 125 splits into 12 and 5, written "12,5" in French.
    const Value whole = value / 10;
    const Value tenth = value % 10;
    if (tenth == 0)
        return locale.toString(whole);
    return locale.toString(whole) + locale.decimalPoint() + locale.toString(tenth);
}

QString Numbers::bestSum(const GameSession &session)
{
    return written(session.currentPuzzle().bestSum, session.values());
}

QString Numbers::pathSum(const GameSession &session)
{
    return written(session.currentPuzzle().pathSum, session.values());
}

QString Numbers::cell(const GameSession &session, int j, int r)
{
    return written(session.currentPuzzle().cells[j][r], session.values());
}
