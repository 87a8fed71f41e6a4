/*
 * Accepts a path only if it is absolute and names a directory itself, not a link, owned by the
 * effective user, with mode exactly 0700.
 */
#include "platform/headless/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isUsableRuntimeFolder(const char* folder) {
    struct stat status {};
    return folder && *folder == '/' && ::lstat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == S_IRWXU;
}

}  // namespace platform
