// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceLanguages.h"

#include <QLibrary>

#include <libspeechd.h>

#include <cstdlib>
#include <type_traits>

namespace ServiceLanguages {

namespace {

// The service's client library, looked up only when reading aloud starts
// (Qt's speech plugin has loaded it by then): a game that never reads
// aloud does not load it at start.
struct Client
{
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_list_modules) listModules = nullptr;
    decltype(&free_spd_modules) freeModules = nullptr;
    decltype(&spd_set_output_module) setModule = nullptr;
    decltype(&spd_list_synthesis_voices) listVoices = nullptr;
    decltype(&free_spd_voices) freeVoices = nullptr;

    bool load()
    {
        QLibrary library(QStringLiteral("speechd"), 2);
        const auto find = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        return find(open, "spd_open2") && find(close, "spd_close") &&
               find(listModules, "spd_list_modules") && find(freeModules, "free_spd_modules") &&
               find(setModule, "spd_set_output_module") &&
               find(listVoices, "spd_list_synthesis_voices") && find(freeVoices, "free_spd_voices");
    }

    void addVoicesOfModule(SPDConnection *connection, const char *module,
                           QHash<QString, QString> &tags) const
    {
        if (setModule(connection, module) != 0)
            return;
        SPDVoice **voices = listVoices(connection);
        for (int i = 0; voices && voices[i]; ++i) {
            const QString name = QString::fromUtf8(voices[i]->name);
            // The first module to list a name is the one Qt lists it for too.
            if (!tags.contains(name))
                tags.insert(name, QString::fromUtf8(voices[i]->language));
        }
        freeVoices(voices);
    }
};

} // namespace

QHash<QString, QString> byVoiceName()
{
    QHash<QString, QString> tags;
    Client client;
    if (!client.load())
        return tags;
    char *error = nullptr;
    // A connection of its own, to the service Qt's plugin has reached
    // already (never started here), so that its module is left as it was.
    SPDConnection *connection =
        client.open("glaveur", "voices", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    std::free(error);
    if (!connection)
        return tags;
    char **modules = client.listModules(connection);
    for (int i = 0; modules && modules[i]; ++i)
        client.addVoicesOfModule(connection, modules[i], tags);
    client.freeModules(modules);
    client.close(connection);
    return tags;
}

} // namespace ServiceLanguages
