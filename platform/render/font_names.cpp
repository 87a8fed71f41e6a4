/*
 * Searches an OpenType name table for a family name. Each record whose name id is family or
 * typographic family is checked, whatever its platform or language, after it is decoded and made
 * comparable in the same way as the wanted name. Offsets are checked against the table's size
 * before anything at them is read.
 */
#include "platform/render/font_names.h"

#include <QString>

#include <cstdint>

namespace platform {
namespace {

constexpr std::uint16_t kFamilyName = 1;
constexpr std::uint16_t kTypographicFamilyName = 16;
// The header holds three big-endian 16-bit fields: format, record count and the offset of the
// string storage.
constexpr int kHeaderSize = 6;
// Each record is six 16-bit fields: platform, encoding, language, name id, and the string's length
// and its offset into storage.
constexpr int kRecordSize = 12;

std::uint16_t bigEndian16(const QByteArray& bytes, int at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

// The name as text: UTF-16 (big-endian) for the Unicode and Windows
// platforms, the Roman script of the Macintosh platform read as Latin-1
// (the same letters in its ASCII half); other encodings are not read.
QString decoded(std::uint16_t platformId, std::uint16_t encodingId, QByteArrayView bytes) {
    if (platformId == 0 || platformId == 3) {
        QString text;
        // The bytes are read two at a time as one UTF-16 unit; an odd trailing byte is dropped.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text += QChar(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                                static_cast<unsigned char>(bytes[i + 1])));
        return text;
    }
    if (platformId == 1 && encodingId == 0) return QString::fromLatin1(bytes);
    return {};
}

QString comparable(QString name) { return name.remove(QLatin1Char(' ')).toCaseFolded(); }

}  // namespace

bool nameTableCallsFamily(const QByteArray& nameTable, QStringView family) {
    if (nameTable.size() < kHeaderSize) return false;
    const int count = bigEndian16(nameTable, 2);
    const int storage = bigEndian16(nameTable, 4);
    const QString wanted = comparable(family.toString());
    for (int i = 0; i < count; ++i) {
        const int record = kHeaderSize + i * kRecordSize;
        // A count claiming more records than the table holds ends the search with no match instead
        // of reading past the end.
        if (record + kRecordSize > nameTable.size()) return false;
        const std::uint16_t nameId = bigEndian16(nameTable, record + 6);
        if (nameId != kFamilyName && nameId != kTypographicFamilyName) continue;
        const int length = bigEndian16(nameTable, record + 8);
        const int start = storage + bigEndian16(nameTable, record + 10);
        // A string running past the end of the table is skipped, and the remaining records are
        // still tried.
        if (start + length > nameTable.size()) continue;
        const QByteArrayView bytes(nameTable.constData() + start, length);
        if (comparable(decoded(bigEndian16(nameTable, record), bigEndian16(nameTable, record + 2), bytes)) == wanted)
            return true;
    }
    return false;
}

}  // namespace platform
