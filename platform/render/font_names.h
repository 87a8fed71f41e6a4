// The family names a font file gives itself, in every language it names
// them in: fontconfig and Qt show only the one of the player's locale
// ("IPA Pゴシック" under Japanese), while the file holds them all.
#pragma once

#include <QByteArray>
#include <QStringView>

namespace platform {

// True when the font's `name` table (as QRawFont::fontTable("name") gives
// it) calls its family, or its typographic family, `family` in any
// language. Blanks and case do not count, as fontconfig matches names.
// A short or broken table names nothing.
bool nameTableCallsFamily(const QByteArray& nameTable, QStringView family);

}  // namespace platform
