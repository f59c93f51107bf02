/*
 * Builds the folder by copying the packaged content, then replaces the copied list with one signed
 * by the driver's publisher key.
 */
#include "tests/bench/FullUpdateFolder.h"

#include <stdexcept>

#include "protocol/FileList.h"
#include "protocol/Signing.h"
#include "tools/driver/PublisherKey.h"

namespace lantern::bench {

FullUpdateFolder::FullUpdateFolder() {
    FileList list = parseFileList(readFile(packagedContent() / "flist").value()).value();
    std::filesystem::copy(packagedContent(), folder(), std::filesystem::copy_options::recursive);
    list.signature = sign(publisherKey(), signedText(list)).value();
    // This must follow the copy, which does not overwrite a file that already exists.
    if (!writeFile(folder() / "flist", fileListText(list))) throw std::runtime_error("cannot write the list");
}

}  // namespace lantern::bench
