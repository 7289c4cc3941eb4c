// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressAnswer.h"

#include "Language.h"
#include "Plugins.h"
#include "ProgressFile.h"
#include "ProgressReport.h"

#include <QFileInfo>

namespace {

using Kind = CommandLine::Request::ProgressQuestion::Kind;

// Every trouble but Unreadable is told as unwritable, even None, so callers rule None out first.
// The status is the same for both texts.
CommandLine::Answer trouble(ProgressStore::Trouble trouble, const QString &program,
                            const QString &path, const QString &language)
{
    const Texts::Text what = trouble == ProgressStore::Trouble::Unreadable
                                 ? Texts::ProgressUnreadable
                                 : Texts::ProgressUnwritable;
    return {CommandLine::Unreadable,
            {},
            Language::translate(language, what).arg(program, path) + QLatin1Char('\n')};
}

} // namespace

// Forget is answered entirely in its own branch, with the store opened for writing; the table and
// the CSV share the read-only path below it.
CommandLine::Answer ProgressAnswer::of(const CommandLine::Request::ProgressQuestion &question,
                                       const QProcessEnvironment &environment,
                                       const QString &program, const QString &language)
{
    const QString path = ProgressFile::path(environment);
    const auto words = [&language](Texts::Text text) {
        return Language::translate(language, text);
    };
    if (question.kind == Kind::Forget) {
        // Nothing is made where nothing is kept.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return {CommandLine::UsageError,
                    {},
                    words(Texts::UnknownPlayer).arg(program, question.player) + QLatin1Char('\n')};
        const std::unique_ptr<ProgressStore> store =
            Plugins::progressStore(path, ProgressStore::Access::Write);
        // A negative count is a failure, 0 means the player had no records, and a positive one is
        // how many were removed.
        const int removed = store->forget(question.player);
        if (removed < 0)
            return trouble(store->trouble() == ProgressStore::Trouble::None
                               ? ProgressStore::Trouble::Unwritable
                               : store->trouble(),
                           program, path, language);
        if (removed == 0)
            return {CommandLine::UsageError,
                    {},
                    words(Texts::UnknownPlayer).arg(program, question.player) + QLatin1Char('\n')};
        return {0,
                words(Texts::Forgotten).arg(question.player, QString::number(removed)) +
                    QLatin1Char('\n'),
                {}};
    }
    const std::unique_ptr<ProgressStore> store =
        Plugins::progressStore(path, ProgressStore::Access::Read);
    if (store->trouble() != ProgressStore::Trouble::None)
        return trouble(store->trouble(), program, path, language);
    const std::vector<ProgressReport::Row> rows = ProgressReport::rows(store->descents());
    // Comes before the check for no rows, so a program reading the CSV gets what csv makes of an
    // empty list, not a sentence in the game's language.
    if (question.kind == Kind::Csv)
        return {0, ProgressReport::csv(rows), {}};
    if (rows.empty())
        return {0, words(Texts::NoProgressYet).arg(path) + QLatin1Char('\n'), {}};
    return {0, ProgressReport::table(rows, language), {}};
}
