// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The language tag the speech service gives each of its voices, by the
// voice's name: "English (America)" is "en-US". Qt keeps only the locale it
// reads from a tag, which loses the region of tags it does not know whole
// ("en-029", the Caribbean, reads as American English).
namespace ServiceLanguages {

// Empty when the service cannot be reached.
QHash<QString, QString> byVoiceName();

} // namespace ServiceLanguages
