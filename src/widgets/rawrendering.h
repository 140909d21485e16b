// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's rendering kept uncompressed, for the display scale that almost every display
// has (100 %): copying its pixels costs a small part of decoding a PNG, and the main page
// paints its picture before anything else may happen. The build writes it (render_icon),
// the picture control reads it.
//
// Layout: 32 bytes of header, the magic "TPX1" and six little-endian 32-bit integers (the
// rendering's width and height, the offset of its top-left corner from the view box's, the
// picture's own width and height), the rest zero; then the pixels, row after row without
// padding, each a little-endian 32-bit premultiplied ARGB value.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QtEndian>
#include <cstring>
#include <iterator>
#include <optional>

namespace RawRendering {

inline constexpr char Magic[4] = {'T', 'P', 'X', '1'};
inline constexpr qsizetype HeaderSize = 32;

struct Header {
    QSize image;
    QPoint offset;
    QSize picture;
};

inline QByteArray write(const QImage &rendering, const QPoint &offset, const QSize &picture)
{
    const QImage image = rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(HeaderSize + qsizetype(image.width()) * image.height() * 4, '\0');
    char *out = bytes.data();
    std::memcpy(out, Magic, sizeof Magic);
    const qint32 fields[] = {image.width(), image.height(), offset.x(), offset.y(), picture.width(), picture.height()};
    qToLittleEndian<qint32>(fields, std::size(fields), out + sizeof Magic);
    out += HeaderSize;
    for (int y = 0; y < image.height(); ++y, out += image.width() * 4)
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(), out);
    return bytes;
}

// The header of `bytes`, or nothing where they do not hold a whole rendering.
inline std::optional<Header> readHeader(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, sizeof Magic) != 0) return {};
    qint32 fields[6];
    qFromLittleEndian<qint32>(bytes.constData() + sizeof Magic, std::size(fields), fields);
    const Header header{{fields[0], fields[1]}, {fields[2], fields[3]}, {fields[4], fields[5]}};
    if (header.image.isEmpty() || header.picture.isEmpty()
        || bytes.size() != HeaderSize + qsizetype(header.image.width()) * header.image.height() * 4)
        return {};
    return header;
}

// The rendering's pixels, or a null image where `bytes` do not hold a whole rendering.
inline QImage read(const QByteArray &bytes)
{
    const std::optional<Header> header = readHeader(bytes);
    if (!header) return {};
    QImage image(header->image, QImage::Format_ARGB32_Premultiplied);
    const char *in = bytes.constData() + HeaderSize;
    for (int y = 0; y < image.height(); ++y, in += image.width() * 4)
        qFromLittleEndian<quint32>(in, image.width(), image.scanLine(y));
    return image;
}

}  // namespace RawRendering
