// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build-time helper that turns the SVG pictures into the pixel pictures the program and its
// packages carry. The window icon is drawn on a canvas that is not square; icon themes and
// Windows want square icons, so this tool gives the picture a square view box centred on the
// original one, and renders that square picture to PNG at the sizes of the hicolor theme, or
// into one Windows icon file. The windows' pictures are rendered at the display scales the
// picture control chooses from. It also checks installed icons for the install test.
//
//   render_icon icons <picture.svg> <output folder> <icon name> <size>...
//       writes <output folder>/scalable/apps/<icon name>.svg and
//       <output folder>/<size>x<size>/apps/<icon name>.png for every size
//   render_icon ico <picture.svg> <output.ico> <size>...
//       writes one Windows icon file holding the square picture at every size (up to 256)
//   render_icon pictures <output folder> <percent,percent,...> <picture.svg>...
//       writes <output folder>/<picture name>/<percent>.png for every picture and display
//       scale (100 for the picture's own size, its SVG width and height; 150 for one and a
//       half times that), with what it draws past its view box; the PNG text Offset (where
//       the PNG's top-left corner lies from the view box's, in the PNG's pixels) places it.
//       The rendering at 100 % also uncompressed as <picture name>/100.tpx, whose header
//       holds the picture's own size too (src/widgets/rawrendering.h)
//   render_icon check <icon.png> <size>
//       a PNG of exactly size x size pixels with an alpha channel, transparent corners
//       and opaque picture in it
//   render_icon check <icon.svg>
//       an SVG that Qt reads, with a square view box and picture in it
//   render_icon check <icon.ico> <size>...
//       a Windows icon file holding exactly these sizes, each a proper icon as above
//
// Only QImage, QPainter and QSvgRenderer are used, so no application object and no
// platform plugin are needed: the tool runs on a build machine without a display.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "widgets/rawrendering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unistd.h>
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
                      .arg(number(square.x()), number(square.y()), number(square.width()), number(square.height())));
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

std::optional<std::vector<int>> parseSizes(const QStringList &arguments, int largest)
{
    std::vector<int> sizes;
    for (const QString &argument : arguments) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > largest) {
            fail(QStringLiteral("not an icon size: %1").arg(argument));
            return std::nullopt;
        }
        sizes.push_back(size);
    }
    return sizes;
}

// The icon's SVG made square, or nothing (with the reason printed).
std::optional<QByteArray> squareIcon(const QString &source)
{
    const std::optional<QByteArray> original = readFile(source);
    if (!original) return std::nullopt;
    return squareSvg(*original, source);
}

int makeIcons(const QString &source, const QString &outputFolder, const QString &name, const QStringList &sizeArguments)
{
    const std::optional<std::vector<int>> sizes = parseSizes(sizeArguments, 4096);
    if (!sizes) return 2;
    const std::optional<QByteArray> square = squareIcon(source);
    if (!square) return 1;
    if (!writeFile(QStringLiteral("%1/scalable/apps/%2.svg").arg(outputFolder, name), *square)) return 1;

    // Render the square picture just written, so the PNGs show exactly what the SVG shows.
    QSvgRenderer renderer(*square);
    if (!renderer.isValid()) {
        fail(QStringLiteral("the squared picture of %1 does not read back").arg(source));
        return 1;
    }
    for (const int size : *sizes) {
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(outputFolder).arg(size).arg(name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !render(renderer, size).save(path, "PNG")) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }
    return 0;
}

// One icon image in a Windows icon file: a 32-bit bottom-up bitmap with its alpha channel
// and an all-clear AND mask, the form every Windows version reads; the 256-pixel one as PNG,
// as Windows' own icons keep it, since a bitmap of that size would be four times larger.
QByteArray iconImage(const QImage &image)
{
    QByteArray data;
    if (image.width() >= 256) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    }
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int width = image.width(), height = image.height();
    const int maskRowBytes = ((width + 31) / 32) * 4;
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    out << quint32(40) << qint32(width) << qint32(height * 2) << quint16(1) << quint16(32) << quint32(0)
        << quint32(width * height * 4 + maskRowBytes * height) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);  // not premultiplied, as the format wants
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
    for (int i = 0; i < maskRowBytes * height; ++i) out << quint8(0);
    return data;
}

int makeIco(const QString &source, const QString &output, const QStringList &sizeArguments)
{
    const std::optional<std::vector<int>> sizes = parseSizes(sizeArguments, 256);
    if (!sizes) return 2;
    const std::optional<QByteArray> square = squareIcon(source);
    if (!square) return 1;
    QSvgRenderer renderer(*square);
    if (!renderer.isValid()) {
        fail(QStringLiteral("the squared picture of %1 does not read back").arg(source));
        return 1;
    }
    std::vector<QByteArray> images;
    for (const int size : *sizes) images.push_back(iconImage(render(renderer, size)));

    // ICONDIR, one ICONDIRENTRY per image (a size of 256 is written as 0), then the images.
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = (*sizes)[i];
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images) file.append(image);
    return writeFile(output, file) ? 0 : 1;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect drawnArea(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int makePictures(const QString &outputFolder, const QString &percentArgument, const QStringList &sources)
{
    std::vector<int> percents;
    for (const QString &argument : percentArgument.split(QLatin1Char(','))) {
        bool ok = false;
        const int percent = argument.toInt(&ok);
        if (!ok || percent < 50 || percent > 800) {
            fail(QStringLiteral("not a display scale in percent: %1").arg(argument));
            return 2;
        }
        percents.push_back(percent);
    }
    for (const QString &source : sources) {
        const std::optional<QByteArray> svg = readFile(source);
        if (!svg) return 1;
        QSvgRenderer renderer(*svg);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            fail(QStringLiteral("%1 is not an SVG picture with a size").arg(source));
            return 1;
        }
        const QSizeF own = renderer.defaultSize();
        const QString folder = QStringLiteral("%1/%2").arg(outputFolder, QFileInfo(source).completeBaseName());
        if (!QDir().mkpath(folder)) {
            fail(QStringLiteral("cannot create %1").arg(folder));
            return 1;
        }
        for (const int percent : percents) {
            const qreal scale = percent / 100.0;
            // The picture drawn at its own size times the scale, as the picture control drew
            // the SVG on a display of that scale. Shapes may reach past the picture's view box,
            // and were drawn there up to the control's edges, so the rendering keeps them: it is
            // drawn on a canvas with a margin of the picture's size all round, then cut to what
            // was drawn. Its Offset text says where it lies from the view box's top-left corner.
            const QSize margin(int(std::ceil(own.width() * scale)), int(std::ceil(own.height() * scale)));
            QImage canvas(margin * 3, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(margin.width(), margin.height()), own * scale));
            painter.end();
            const QRect drawn = drawnArea(canvas);
            if (drawn.isEmpty()) {
                fail(QStringLiteral("%1 draws nothing").arg(source));
                return 1;
            }
            if (drawn.left() == 0 || drawn.top() == 0 || drawn.right() == canvas.width() - 1
                || drawn.bottom() == canvas.height() - 1) {
                fail(QStringLiteral("%1 draws more than its size away from its view box").arg(source));
                return 1;
            }
            QImage image = canvas.copy(drawn);
            image.setText(
                QStringLiteral("Offset"),
                QStringLiteral("%1,%2").arg(drawn.left() - margin.width()).arg(drawn.top() - margin.height()));
            const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(percent);
            if (!image.save(path, "PNG")) {
                fail(QStringLiteral("cannot write %1").arg(path));
                return 1;
            }
            if (percent == 100) {
                const QString rawPath = QStringLiteral("%1/100.tpx").arg(folder);
                QFile raw(rawPath);
                const QByteArray bytes =
                    RawRendering::write(image, drawn.topLeft() - QPoint(margin.width(), margin.height()), own.toSize());
                if (!raw.open(QIODevice::WriteOnly) || raw.write(bytes) != bytes.size() || !raw.flush()) {
                    fail(QStringLiteral("cannot write %1").arg(rawPath));
                    return 1;
                }
            }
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
        fail(
            QStringLiteral("%1 is %2x%3 pixels, not %4x%4").arg(path).arg(image.width()).arg(image.height()).arg(size));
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
            fail(QStringLiteral("%1 is not transparent at its corner (%2, %3)")
                     .arg(path)
                     .arg(corner.x())
                     .arg(corner.y()));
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

int checkIco(const QString &path, const QStringList &sizeArguments)
{
    const std::optional<std::vector<int>> sizes = parseSizes(sizeArguments, 256);
    if (!sizes) return 2;
    QImageReader reader(path, "ico");
    const int count = reader.imageCount();
    if (count != int(sizes->size())) {
        fail(QStringLiteral("%1 holds %2 images, not %3").arg(path).arg(count).arg(sizes->size()));
        return 1;
    }
    // Each image in turn, saved to a temporary PNG and checked as an installed icon is.
    const QString temporary = QDir::temp().filePath(QStringLiteral("render_icon_check_%1.png").arg(qint64(getpid())));
    int result = 0;
    for (int i = 0; i < count && result == 0; ++i) {
        if (!reader.jumpToImage(i)) {
            fail(QStringLiteral("cannot reach image %1 of %2").arg(i).arg(path));
            return 1;
        }
        const QImage image = reader.read();
        if (image.isNull() || !image.save(temporary, "PNG")) {
            fail(QStringLiteral("image %1 of %2 does not read: %3").arg(i).arg(path, reader.errorString()));
            return 1;
        }
        result = checkPng(temporary, QString::number((*sizes)[i]));
    }
    QFile::remove(temporary);
    return result;
}

int usage()
{
    std::fprintf(stderr, "usage: render_icon icons <picture.svg> <output folder> <icon name> <size>...\n"
                         "       render_icon ico <picture.svg> <output.ico> <size>...\n"
                         "       render_icon pictures <output folder> <percent,percent,...> <picture.svg>...\n"
                         "       render_icon check <icon.png> <size>\n"
                         "       render_icon check <icon.svg>\n"
                         "       render_icon check <icon.ico> <size>...\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    if (arguments.size() >= 5 && arguments[0] == QLatin1String("icons"))
        return makeIcons(arguments[1], arguments[2], arguments[3], arguments.mid(4));
    if (arguments.size() >= 4 && arguments[0] == QLatin1String("ico"))
        return makeIco(arguments[1], arguments[2], arguments.mid(3));
    if (arguments.size() >= 4 && arguments[0] == QLatin1String("pictures"))
        return makePictures(arguments[1], arguments[2], arguments.mid(3));
    if (arguments.size() >= 3 && arguments[0] == QLatin1String("check") && arguments[1].endsWith(QLatin1String(".ico")))
        return checkIco(arguments[1], arguments.mid(2));
    if (arguments.size() == 3 && arguments[0] == QLatin1String("check") && arguments[1].endsWith(QLatin1String(".png")))
        return checkPng(arguments[1], arguments[2]);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("check") && arguments[1].endsWith(QLatin1String(".svg")))
        return checkSvg(arguments[1]);
    return usage();
}
