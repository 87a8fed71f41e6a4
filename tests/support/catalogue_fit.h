// Every text of the catalogue, in the language the process speaks, fits
// where it is shown: in that widget's font at that widget's width, or at
// the boxes' width. Failures are reported as test failures naming the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The names of a text's placeholders ({money}), in order, as often as written.
std::vector<std::string> placeholdersOf(std::string_view words);

void expectEveryTextFitsWhereItIsShown();

}  // namespace testing_support
