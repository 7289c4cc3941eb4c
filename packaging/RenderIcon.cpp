// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders the game's SVG icon into the PNG sizes that icon
// themes look for, so every size comes from the one drawing.
//
//     glaveur_render_icon ICON.svg OUTPUT_DIR NAME SIZE...
//
// writes OUTPUT_DIR/SIZExSIZE/NAME.png for each SIZE.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "glaveur_render_icon: %s\n", qPrintable(message));
    return 1;
}

QImage render(QSvgRenderer &svg, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, side, side));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // The icon is drawn with shapes only, so painting needs no application
    // object and no window system: the build may run without a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 4)
        return fail(QStringLiteral("usage: ICON.svg OUTPUT_DIR NAME SIZE..."));

    QSvgRenderer svg(args.at(0));
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read %1 as SVG").arg(args.at(0)));

    const QDir output(args.at(1));
    const QString name = args.at(2);
    for (const QString &sizeArg : args.mid(3)) {
        bool ok = false;
        const int side = sizeArg.toInt(&ok);
        if (!ok || side <= 0)
            return fail(QStringLiteral("not a size in pixels: %1").arg(sizeArg));
        const QString folder = QStringLiteral("%1x%1").arg(side);
        if (!output.mkpath(folder))
            return fail(QStringLiteral("cannot create %1").arg(output.filePath(folder)));
        const QString file =
            output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!render(svg, side).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
