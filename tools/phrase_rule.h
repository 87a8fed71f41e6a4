// Where a Japanese text may go on to a new row: between its phrases (文節),
// worked out with MeCab and the IPADIC dictionary. Used by the build, which
// stores the breaks of every fixed text, and by the tests that read the
// rows as drawn. The game itself never links MeCab.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MeCab {
class Tagger;
}

namespace phrases {

class PhraseAnalyser {
public:
    // The analyser over the IPADIC dictionary in `dictionaryFolder`; check
    // ready() before use, error() says why it is not.
    explicit PhraseAnalyser(const std::string& dictionaryFolder);
    ~PhraseAnalyser();
    PhraseAnalyser(const PhraseAnalyser&) = delete;
    PhraseAnalyser& operator=(const PhraseAnalyser&) = delete;

    bool ready() const { return tagger_ != nullptr; }
    const std::string& error() const { return error_; }

    // The offsets, in characters (code points), at which a row may end
    // inside `line` (a text without line feeds), in ascending order: the
    // boundaries between its phrases. 0 is among them when the text's start
    // may follow something else on the same row as a new phrase (it does not
    // begin with a particle, a suffix or a closing mark), and the text's
    // length when its end may (it does not end with a prefix or an opening
    // bracket): a text built at run time from fixed pieces uses those.
    std::vector<int> breaks(std::string_view line);

    // The same, as the words the analyser cut the line into, with "／" at
    // each break: for messages.
    std::string marked(std::string_view line);

private:
    std::unique_ptr<MeCab::Tagger> tagger_;
    std::string error_;
};

// The characters (code points) of a UTF-8 text, with a malformed byte taken
// as one character.
std::vector<std::string> characters(std::string_view text);

}  // namespace phrases
