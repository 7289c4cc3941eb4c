// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandLine.h"

// The command line's answers to adults on the progress kept: the table or
// CSV of every child's progress, or one child's records removed. Needs an
// application, for Qt's database driver.
class ProgressAnswer
{
public:
    static CommandLine::Answer of(const CommandLine::Request::ProgressQuestion &question,
                                  const QProcessEnvironment &environment, const QString &program,
                                  const QString &language);
};
