// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the program's icon image into the PNG that desktops show and the
// sixteen-colour .ico that a Windows executable carries as its main icon.
//   iconconvert ICON.xpm OUT.png OUT.ico

#include <QFile>
#include <QImage>

#include <array>
#include <cstdio>
#include <optional>

namespace {

// The classic sixteen colours, in the order a 4-bit Windows bitmap indexes them.
constexpr std::array<QRgb, 16> ClassicColours{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                              0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                              0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

std::optional<int> ClassicIndex(QRgb pixel)
{
  for (std::size_t index = 0; index < ClassicColours.size(); ++index) {
    if ((pixel & 0xFFFFFF) == ClassicColours[index]) {
      return static_cast<int>(index);
    }
  }
  return std::nullopt;
}

void Put16(QByteArray& out, quint16 value)
{
  out.append(char(value & 0xFF)).append(char(value >> 8));
}

void Put32(QByteArray& out, quint32 value)
{
  Put16(out, quint16(value & 0xFFFF));
  Put16(out, quint16(value >> 16));
}

// One image of at most 256 x 256 pixels, 4 bits a pixel, with its
// transparency mask; rows are stored bottom up, each padded to 4 bytes.
std::optional<QByteArray> SixteenColourIco(const QImage& image)
{
  const int width = image.width();
  const int height = image.height();
  if (width > 256 || height > 256 || width % 8 != 0) {
    return std::nullopt;
  }
  const qsizetype colourRow = qsizetype(width / 2 + 3) / 4 * 4;
  const qsizetype maskRow = qsizetype(width / 8 + 3) / 4 * 4;
  QByteArray colours(colourRow * height, '\0');
  QByteArray mask(maskRow * height, '\0');
  for (int y = 0; y < height; ++y) {
    const qsizetype row = height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) < 128) {
        mask[row * maskRow + x / 8] = char(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
        continue;
      }
      const std::optional<int> index = ClassicIndex(pixel);
      if (!index) {
        return std::nullopt;
      }
      char& pair = colours[row * colourRow + x / 2];
      pair = char(pair | (x % 2 == 0 ? *index << 4 : *index));
    }
  }

  const quint32 headerSize = 40;
  const quint32 imageSize = headerSize + 16 * 4 + quint32(colours.size() + mask.size());
  QByteArray ico;
  Put16(ico, 0);  // reserved
  Put16(ico, 1);  // an icon
  Put16(ico, 1);  // one image
  ico.append(char(width % 256)).append(char(height % 256)).append(char(16)).append(char(0));
  Put16(ico, 1);  // planes
  Put16(ico, 4);  // bits a pixel
  Put32(ico, imageSize);
  Put32(ico, 6 + 16);  // where the image starts
  Put32(ico, headerSize);
  Put32(ico, quint32(width));
  Put32(ico, quint32(height * 2));  // colours and mask together
  Put16(ico, 1);
  Put16(ico, 4);
  Put32(ico, 0);  // uncompressed
  Put32(ico, quint32(colours.size() + mask.size()));
  Put32(ico, 0);
  Put32(ico, 0);
  Put32(ico, 16);
  Put32(ico, 0);
  for (QRgb colour : ClassicColours) {
    ico.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append(char(0));
  }
  return ico.append(colours).append(mask);
}

}  // namespace

int main(int argc, char* argv[])
{
  if (argc != 4) {
    std::fprintf(stderr, "usage: iconconvert ICON.xpm OUT.png OUT.ico\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "iconconvert: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "iconconvert: cannot write %s\n", argv[2]);
    return 1;
  }
  const std::optional<QByteArray> ico = SixteenColourIco(image.convertToFormat(QImage::Format_ARGB32));
  if (!ico) {
    std::fprintf(stderr, "iconconvert: %s is not in the sixteen classic colours, or too large\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly) || out.write(*ico) != ico->size()) {
    std::fprintf(stderr, "iconconvert: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
