// How one paragraph (a text without line feeds) is set in rows of a given
// width, as an editor sets it rather than as far as each row will go.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace platform {

// The rows of `paragraph` set `width` pixels wide. The fewest rows that
// hold it when each is filled to its last fitting break between phrases
// (line_breaks.h), and no more; within that many rows, the breaks that
// read best: a row ends after 。！？ (else after 、) rather than on a later
// phrase where the mark falls in its last part, and the last row is not
// left much shorter than the others. A last row is never one or two
// characters, nor in English one word, where the row before can give it
// company. A phrase wider than a whole row breaks between characters, not
// between two kanji where it can.
QStringList paragraphRows(const QString& paragraph, const QFontMetrics& metrics, int width);

}  // namespace platform
