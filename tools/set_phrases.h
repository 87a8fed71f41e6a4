// Set phrases that the analyser parts into phrases of their own but an
// editor never breaks: each is one unit of sense, and a row that ends
// inside it strands half of it. Rows never end inside one of these.
#pragma once

#include <string_view>

namespace phrases {

inline constexpr std::string_view kSetPhrases[] = {
    "竜の洞窟",            // a place's name: the dragon's cave
    "よろず屋の社長",      // a title: the Emporium's head, as the story names him
    "詫びのしるし",        // a set expression: a token of apology
    "滅びの呪文",          // a spell's name: the spell of doom
    "うちの店",            // うちの is "our": our shop
    "潜む残党",            // read in one breath: the lurking remnants
    "ついさっき",          // つい only strengthens さっき: "just now"
    "ご機嫌うるわしゅう",  // a greeting to a superior, said as one
    "活気にあふれ",        // a set expression: bustling with life
    "今日も一日",          // a set expression: "another whole day"
    "まだまし",            // まだ only qualifies まし: "better, at least"
    "とすれば",            // a conditional read as one: "if there is ..."
};

}  // namespace phrases
