// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

#include "Texts.h"

// Builds the title afresh on each call and keeps no state, so a changed puzzle code needs another
// call.
QString WindowTitle::of(const game_core::GameSession &session)
{
    const QString name = Texts::translated(Texts::GameTitle);
    const std::optional<game_core::PuzzleCode> &code = session.puzzleCode();
    if (!code)
        return name;
    // One arg call fills both places in a single pass, so a "%2" inside the name would stay as it
    // is.
    return Texts::translated(Texts::TitleWithCode).arg(name, QString::fromStdString(code->text()));
}
