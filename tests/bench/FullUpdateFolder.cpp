#include "tests/bench/FullUpdateFolder.h"

#include <stdexcept>

#include "base/TextMap.h"
#include "protocol/FileList.h"
#include "protocol/Signing.h"

namespace lantern::bench {

FullUpdateFolder::FullUpdateFolder() {
    FileList list = parseFileList(readFile(packagedContent() / "flist").value()).value();
    std::filesystem::copy(packagedContent(), folder(), std::filesystem::copy_options::recursive);
    const TextMap settings = parseTextMap(readFile(packagedContent() / "sandbox.json").value()).value();
    list.signature = sign(settings.at("update_signing_key"), signedText(list)).value();
    if (!writeFile(folder() / "flist", fileListText(list))) throw std::runtime_error("cannot write the list");
}

}  // namespace lantern::bench
