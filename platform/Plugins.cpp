// SPDX-License-Identifier: GPL-3.0-or-later
#include "Plugins.h"

#include "ProgressKeeper.h"
#include "SpeechService.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <cstdio>

namespace {

// Where nothing can be kept: what the game and the command line see when
// the progress plugin is missing, as they would see a folder they cannot
// write in.
class Unkept final : public ProgressStore
{
public:
    explicit Unkept(QString path)
        : m_path(std::move(path))
    {}

    QString place() const override { return m_path; }
    Trouble trouble() const override { return Trouble::Unwritable; }
    bool record(const DescentRecord &) override { return false; }
    std::vector<DescentRecord> descents(const QString &) const override { return {}; }
    QStringList players() const override { return {}; }
    int forget(const QString &) override { return -1; }

private:
    QString m_path;
};

// Installed as packages lay games out, and laid out alike in the build tree:
// the plugins' folder is found from the game's own.
QString pluginFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(GLAVEUR_PLUGINS_FROM_GAME));
}

} // namespace

template<class Interface>
Interface *Plugins::load(const char *name)
{
    for (QObject *linked : QPluginLoader::staticInstances()) {
        if (auto *found = qobject_cast<Interface *>(linked))
            return found;
    }
    const QString file = pluginFolder() + QStringLiteral("/libglaveur-") + QLatin1String(name);
    QPluginLoader loader(file);
    // Its threads and objects may outlive any loader: it stays for good.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    auto *found = qobject_cast<Interface *>(loader.instance());
    if (!found)
        std::fprintf(stderr, "glaveur: the %s plugin cannot be loaded from %s.so: %s\n", name,
                     qPrintable(file), qPrintable(loader.errorString()));
    return found;
}

SpeechEngine *Plugins::speechEngine(const QLocale &locale, QObject *parent)
{
    auto *service = load<SpeechService>("speech");
    return service ? service->engine(locale, parent) : nullptr;
}

std::unique_ptr<ProgressStore> Plugins::progressStore(const QString &path,
                                                      ProgressStore::Access access)
{
    const auto *keeper = load<ProgressKeeper>("progress");
    if (!keeper)
        return std::make_unique<Unkept>(path);
    return keeper->open(path, access);
}
