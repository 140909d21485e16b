// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build-time helper for the installed icon set. The window icon is drawn on a canvas that is
// not square; desktop icon themes want square icons, so this tool gives the picture a square
// view box centred on the original one, and renders that square picture to PNG at the sizes
// of the hicolor theme. It also checks installed icons for the install test.
//
//   render_icon icons <picture.svg> <output folder> <icon name> <size>...
//       writes <output folder>/scalable/apps/<icon name>.svg and
//       <output folder>/<size>x<size>/apps/<icon name>.png for every size
//   render_icon check <icon.png> <size>
//       a PNG of exactly size x size pixels with an alpha channel, transparent corners
//       and opaque picture in it
//   render_icon check <icon.svg>
//       an SVG that Qt reads, with a square view box and picture in it
//
// Only QImage, QPainter and QSvgRenderer are used, so no application object and no
// platform plugin are needed: the tool runs on a build machine without a display.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

void fail(const QString &message) { std::fprintf(stderr, "render_icon: %s\n", qPrintable(message)); }

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        fail(QStringLiteral("cannot create the folder for %1").arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

QString number(qreal value) { return QString::number(value, 'g', 10); }

// The view box that holds the given one in its middle and is as wide as it is high.
QRectF squareAround(const QRectF &box)
{
    const qreal side = std::max(box.width(), box.height());
    return {box.x() - (side - box.width()) / 2, box.y() - (side - box.height()) / 2, side, side};
}

// The same SVG text with the root element's view box made square around the original one.
// Everything else in the text stays as it is.
std::optional<QByteArray> squareSvg(const QByteArray &svg, const QString &path)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty()) {
        fail(QStringLiteral("%1 is not an SVG picture with a view box").arg(path));
        return std::nullopt;
    }
    const QRectF square = squareAround(renderer.viewBoxF());

    // Find the root element's start tag: it ends where the reader stands after reading it.
    const QString text = QString::fromUtf8(svg);
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.hasError() || reader.name() != QLatin1String("svg")) {
        fail(QStringLiteral("%1 has no <svg> root element").arg(path));
        return std::nullopt;
    }
    const qsizetype tagEnd = reader.characterOffset();
    const qsizetype tagStart = text.lastIndexOf(QLatin1String("<svg"), tagEnd - 1);
    if (tagStart < 0) {
        fail(QStringLiteral("cannot find the <svg> start tag in %1").arg(path));
        return std::nullopt;
    }

    QString tag = text.mid(tagStart, tagEnd - tagStart);
    static const QRegularExpression sizeAttributes(
        QStringLiteral(R"(\s+(?:width|height|viewBox)\s*=\s*(?:"[^"]*"|'[^']*'))"));
    tag.remove(sizeAttributes);
    tag.insert(4, QStringLiteral(" viewBox=\"%1 %2 %3 %4\" width=\"%3\" height=\"%4\"")
                      .arg(number(square.x()), number(square.y()), number(square.width()),
                           number(square.height())));
    return (text.left(tagStart) + tag + text.mid(tagEnd)).toUtf8();
}

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int makeIcons(const QString &source, const QString &outputFolder, const QString &name,
              const QStringList &sizeArguments)
{
    std::vector<int> sizes;
    for (const QString &argument : sizeArguments) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            fail(QStringLiteral("not an icon size: %1").arg(argument));
            return 2;
        }
        sizes.push_back(size);
    }

    const std::optional<QByteArray> original = readFile(source);
    if (!original) return 1;
    const std::optional<QByteArray> square = squareSvg(*original, source);
    if (!square) return 1;
    if (!writeFile(QStringLiteral("%1/scalable/apps/%2.svg").arg(outputFolder, name), *square))
        return 1;

    // Render the square picture just written, so the PNGs show exactly what the SVG shows.
    QSvgRenderer renderer(*square);
    if (!renderer.isValid()) {
        fail(QStringLiteral("the squared picture of %1 does not read back").arg(source));
        return 1;
    }
    for (const int size : sizes) {
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(outputFolder).arg(size).arg(name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !render(renderer, size).save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }
    return 0;
}

int checkPng(const QString &path, const QString &sizeArgument)
{
    bool ok = false;
    const int size = sizeArgument.toInt(&ok);
    if (!ok || size < 1) {
        fail(QStringLiteral("not an icon size: %1").arg(sizeArgument));
        return 2;
    }
    QImage image;
    if (!image.load(path, "PNG")) {
        fail(QStringLiteral("%1 is not a PNG picture").arg(path));
        return 1;
    }
    if (image.width() != size || image.height() != size) {
        fail(QStringLiteral("%1 is %2x%3 pixels, not %4x%4").arg(path).arg(image.width()).arg(image.height()).arg(size));
        return 1;
    }
    if (!image.hasAlphaChannel()) {
        fail(QStringLiteral("%1 has no alpha channel").arg(path));
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        if (qAlpha(image.pixel(corner)) != 0) {
            fail(QStringLiteral("%1 is not transparent at its corner (%2, %3)").arg(path).arg(corner.x()).arg(corner.y()));
            return 1;
        }
    }
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++opaque;
    // An icon is mostly picture; an empty or nearly empty render is a fault.
    if (opaque * 10 < size * size) {
        fail(QStringLiteral("%1 is nearly empty: %2 of %3 pixels opaque").arg(path).arg(opaque).arg(size * size));
        return 1;
    }
    return 0;
}

int checkSvg(const QString &path)
{
    const std::optional<QByteArray> svg = readFile(path);
    if (!svg) return 1;
    QSvgRenderer renderer(*svg);
    if (!renderer.isValid()) {
        fail(QStringLiteral("%1 is not an SVG picture that Qt reads").arg(path));
        return 1;
    }
    const QRectF box = renderer.viewBoxF();
    if (box.isEmpty() || box.width() != box.height()) {
        fail(QStringLiteral("%1 has the view box %2 %3 %4 %5, which is not square")
                 .arg(path, number(box.x()), number(box.y()), number(box.width()), number(box.height())));
        return 1;
    }
    const QImage image = render(renderer, 64);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++opaque;
    if (opaque * 10 < image.width() * image.height()) {
        fail(QStringLiteral("%1 draws nearly nothing").arg(path));
        return 1;
    }
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: render_icon icons <picture.svg> <output folder> <icon name> <size>...\n"
                         "       render_icon check <icon.png> <size>\n"
                         "       render_icon check <icon.svg>\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    if (arguments.size() >= 5 && arguments[0] == QLatin1String("icons"))
        return makeIcons(arguments[1], arguments[2], arguments[3], arguments.mid(4));
    if (arguments.size() == 3 && arguments[0] == QLatin1String("check") && arguments[1].endsWith(QLatin1String(".png")))
        return checkPng(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("check") && arguments[1].endsWith(QLatin1String(".svg")))
        return checkSvg(arguments[1]);
    return usage();
}
