// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceLanguages.h"

#include <libspeechd.h>

#include <cstdlib>
#include <memory>

namespace ServiceLanguages {

namespace {

struct Closer
{
    void operator()(SPDConnection *connection) const { spd_close(connection); }
};

void addVoicesOfModule(SPDConnection *connection, const char *module, QHash<QString, QString> &tags)
{
    if (spd_set_output_module(connection, module) != 0)
        return;
    SPDVoice **voices = spd_list_synthesis_voices(connection);
    for (int i = 0; voices && voices[i]; ++i) {
        const QString name = QString::fromUtf8(voices[i]->name);
        // The first module to list a name is the one Qt lists it for too.
        if (!tags.contains(name))
            tags.insert(name, QString::fromUtf8(voices[i]->language));
    }
    free_spd_voices(voices);
}

} // namespace

QHash<QString, QString> byVoiceName()
{
    char *error = nullptr;
    // A connection of its own, to the service Qt's plugin has reached
    // already (never started here), so that its module is left as it was.
    const std::unique_ptr<SPDConnection, Closer> connection(
        spd_open2("glaveur", "voices", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error));
    std::free(error);
    QHash<QString, QString> tags;
    if (!connection)
        return tags;
    char **modules = spd_list_modules(connection.get());
    for (int i = 0; modules && modules[i]; ++i)
        addVoicesOfModule(connection.get(), modules[i], tags);
    free_spd_modules(modules);
    return tags;
}

} // namespace ServiceLanguages
