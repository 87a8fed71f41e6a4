// The runtime folder Qt looks in as the application starts
// (XDG_RUNTIME_DIR). Where the environment names none that Qt accepts, Qt
// warns on standard error and makes one of its own in the temporary
// folder, left there for good; a replay says nothing of Qt's own and
// leaves nothing behind, so it gives Qt a private folder of the run's.
#pragma once

namespace platform {

// Whether `folder` is a runtime folder Qt takes without a word: an
// absolute path to a folder (not a link) of this user, private to them.
bool isUsableRuntimeFolder(const char* folder);

}  // namespace platform
