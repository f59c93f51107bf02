/*
 * Hands each input from libFuzzer to one target, which is built on first use and then kept, so
 * whatever state it holds carries over to later inputs. At the start its seeds are written into
 * the corpus folder, and between runs it may change inputs in its own format.
 */
#include <fmt/core.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "base/Files.h"
#include "base/Random.h"
#include "tests/fuzz/targets/FuzzTarget.h"

// libFuzzer's entry points. FUZZ_TARGET names the target, and the first argument is the folder of its corpus.
namespace {

using namespace lantern;

FuzzTarget& target() {
    // An unset variable becomes an empty name, which makeFuzzTarget refuses by throwing.
    const char* name = std::getenv("FUZZ_TARGET");
    static const auto chosen = makeFuzzTarget(name ? name : "");
    return *chosen;
}

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    google::protobuf::SetLogHandler(nullptr);
    const Path corpus = *argc > 1 ? (*argv)[1] : "";
    // Without a folder as first argument there is nowhere to put seeds, and fuzzing starts without
    // them.
    if (!is_directory(corpus)) return 0;

    int number = 0;
    for (const std::string& seed : target().seeds())
        if (!writeFile(corpus / fmt::format("seed-{}", ++number), seed)) std::abort();
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target().run(textOf(data, size));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    Random random(seed);
    const auto changed =
        random.between(0, 4) == 0 ? std::nullopt : target().mutate(textOf(data, size), random);
    // The generic byte changes step in for one input in five, when the target offers no change,
    // and when its change would not fit into the buffer.
    if (!changed || changed->size() > room) return LLVMFuzzerMutate(data, size, room);
    return changed->copy(reinterpret_cast<char*>(data), room);
}
}
