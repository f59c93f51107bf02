/*
 * Hashes two SHA-256 messages in independent lanes, with x86-64's SHA instructions or with
 * OpenSSL's EVP digests. The constructor settles the path once and the other methods branch on
 * that flag, so a lane's state lives either in State::words or in its EVP context. A message goes
 * through start, then whole blocks, then finish with the tail; the lane must be started again
 * before its next message. On the processor path finish pads the message itself and feeds the
 * padding through add, while OpenSSL does its own padding.
 */
#include "protocol/Sha256Lanes.h"

#include <openssl/evp.h>

#include <cstring>
#include <utility>

#include "base/Owned.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace lantern {
namespace {

constexpr std::array<std::uint32_t, 8> InitialWords = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::size_t LengthBytes = 8;
constexpr unsigned char FirstPad = 0x80;

using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

/// The last block or two of a message: its tail, a single bit, zeros and its length in bits.
struct Padding {
    // Zeroed here, so the gap between the single bit and the length needs no writing.
    std::array<char, 2 * Sha256Lanes::BlockBytes> bytes{};
    std::size_t blocks = 0;

    // The tail must be shorter than a block; messageBytes counts the whole message, not just the
    // tail.
    Padding(const char* tail, std::size_t tailBytes, std::uint64_t messageBytes) {
        std::memcpy(bytes.data(), tail, tailBytes);
        bytes[tailBytes] = static_cast<char>(FirstPad);
        // The tail, the 0x80 byte and the length must fit: 55 tail bytes make exactly 64 and one
        // block, 56 make 65 and need a second.
        blocks = tailBytes + 1 + LengthBytes > Sha256Lanes::BlockBytes ? 2 : 1;
        const std::uint64_t bits = messageBytes * 8;
        char* length = bytes.data() + blocks * Sha256Lanes::BlockBytes - LengthBytes;
        // Most significant byte first: a message of 3 bytes has 24 bits, so the last byte is 0x18
        // and the seven before it are zero.
        for (std::size_t at = 0; at < LengthBytes; ++at)
            length[at] = static_cast<char>(bits >> (8 * (LengthBytes - 1 - at)));
    }
};

#if defined(__x86_64__)

// Aligned because roundsOf reads it with _mm_load_si128, which needs a 16-byte boundary.
alignas(16) constexpr std::uint32_t RoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr int Groups = 16;
constexpr int WordsOfGroup = 4;

/// A digest's eight words as the processor's rounds hold them: A, B, E and F in one register, C, D, G and H
/// in the other.
struct Registers {
    __m128i abef;
    __m128i cdgh;
};

/// A block being hashed: the words of the digest and the four groups of the schedule's words still needed.
struct Block {
    Registers registers;
    __m128i words[WordsOfGroup];
};

// Rearranges A to H into the layout that _mm_sha256rnds2_epu32 expects. The names in the body list
// lanes from highest to lowest, so dcba has A in the lowest. The target attribute enables the
// instructions for this function alone; a caller must carry the same target for the forced
// inlining to compile.
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline Registers registersOf(const std::uint32_t* words) {
    const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
    const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    return {_mm_alignr_epi8(cdab, efgh, 8), _mm_blend_epi16(efgh, cdab, 0xF0)};
}

// Undoes registersOf: the first store writes A to D, the second E to H.
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void wordsOf(const Registers& registers,
                                                                      std::uint32_t* words) {
    const __m128i feba = _mm_shuffle_epi32(registers.abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(registers.cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + 4), _mm_alignr_epi8(dchg, feba, 8));
}

// Works on a copy of the registers, so that the caller's still hold the old state for addBlock.
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline Block blockOf(const Registers& registers,
                                                                       const char* bytes) {
    // Reverses the bytes within each 32-bit word, as SHA-256 reads words big-endian: 61 62 63 80
    // becomes 0x61626380.
    const __m128i bigEndian = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    Block block{registers, {}};
    for (int group = 0; group < WordsOfGroup; ++group) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes) + group);
        block.words[group] = _mm_shuffle_epi8(loaded, bigEndian);
    }
    return block;
}

/// Four rounds, and the schedule's words for the group four on.
template <int Group>
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void roundsOf(Block& block) {
    __m128i& words = block.words[Group % WordsOfGroup];
    const __m128i constants = _mm_load_si128(reinterpret_cast<const __m128i*>(RoundConstants) + Group);
    __m128i message = _mm_add_epi32(words, constants);
    // Each instruction does two rounds and returns the new ABEF, while the old ABEF becomes the
    // next CDGH. The two fields therefore swap roles here and swap back in the second call, whose
    // arguments are turned round.
    block.registers.cdgh = _mm_sha256rnds2_epu32(block.registers.cdgh, block.registers.abef, message);
    // The instruction takes its input from the low two words, so the upper two are moved down.
    message = _mm_shuffle_epi32(message, 0x0E);
    block.registers.abef = _mm_sha256rnds2_epu32(block.registers.abef, block.registers.cdgh, message);
    // Groups 0 to 11 make the words of groups 4 to 15; the last four have no successor to feed.
    if constexpr (Group < Groups - WordsOfGroup) {
        const __m128i& second = block.words[(Group + 1) % WordsOfGroup];
        const __m128i& third = block.words[(Group + 2) % WordsOfGroup];
        const __m128i& fourth = block.words[(Group + 3) % WordsOfGroup];
        // For group 0, third holds words 8 to 11 and fourth 12 to 15; the alignr picks 9 to 12,
        // the words seven back from the new 16 to 19.
        const __m128i sum =
            _mm_add_epi32(_mm_sha256msg1_epu32(words, second), _mm_alignr_epi8(fourth, third, 4));
        // Overwrites the group just used, so its slot is ready when Group + 4 comes round to it.
        words = _mm_sha256msg2_epu32(sum, fourth);
    }
}

// Adds the state after the rounds to the state before the block, each word modulo 2^32.
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void addBlock(Registers& registers,
                                                                       const Block& block) {
    registers.abef = _mm_add_epi32(registers.abef, block.registers.abef);
    registers.cdgh = _mm_add_epi32(registers.cdgh, block.registers.cdgh);
}

template <int... Group>
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void hashOne(Registers& registers, const char* bytes,
                                                                      std::integer_sequence<int, Group...>) {
    // The group is a template argument, so the fold below unrolls all 64 rounds, in order from
    // left to right.
    Block block = blockOf(registers, bytes);
    (roundsOf<Group>(block), ...);
    addBlock(registers, block);
}

/// Each round of one block waits on the one before; the other block's round runs in the meantime.
template <int... Group>
[[gnu::target("sha,sse4.1"), gnu::always_inline]] inline void hashTwo(Registers& first,
                                                                      const char* firstBytes,
                                                                      Registers& second,
                                                                      const char* secondBytes,
                                                                      std::integer_sequence<int, Group...>) {
    // The fold alternates: group 0 of one, group 0 of other, then group 1 of each. The blocks
    // share no data, so the results equal two calls of hashOne.
    Block one = blockOf(first, firstBytes);
    Block other = blockOf(second, secondBytes);
    ((roundsOf<Group>(one), roundsOf<Group>(other)), ...);
    addBlock(first, one);
    addBlock(second, other);
}

// Converts the layout once around the loop rather than for each block. A count of 0 leaves the
// words unchanged.
[[gnu::target("sha,sse4.1")]] void addOnProcessor(std::uint32_t* words, const char* blocks,
                                                  std::size_t count) {
    Registers registers = registersOf(words);
    for (std::size_t block = 0; block < count; ++block)
        hashOne(registers, blocks + block * Sha256Lanes::BlockBytes,
                std::make_integer_sequence<int, Groups>());
    wordsOf(registers, words);
}

[[gnu::target("sha,sse4.1")]] void addToBothOnProcessor(std::uint32_t* firstWords, const char* first,
                                                        std::uint32_t* secondWords, const char* second,
                                                        std::size_t count) {
    Registers one = registersOf(firstWords);
    Registers other = registersOf(secondWords);
    for (std::size_t block = 0; block < count; ++block) {
        const std::size_t at = block * Sha256Lanes::BlockBytes;
        hashTwo(one, first + at, other, second + at, std::make_integer_sequence<int, Groups>());
    }
    wordsOf(one, firstWords);
    wordsOf(other, secondWords);
}

// Both features are asked for because the functions above are compiled for both.
bool processorHasSha256() {
    return __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
}

#else

bool processorHasSha256() {
    return false;
}

// Never called: processorHasSha256 is false here, so State::onProcessor stays false. They let the
// class below compile unchanged.
void addOnProcessor(std::uint32_t*, const char*, std::size_t) {}

void addToBothOnProcessor(std::uint32_t*, const char*, std::uint32_t*, const char*, std::size_t) {}

#endif

}  // namespace

// The words serve only the processor path, the digest and contexts only OpenSSL's. The digest is
// fetched once and shared by both lanes.
struct Sha256Lanes::State {
    bool onProcessor = false;
    std::array<std::array<std::uint32_t, 8>, Count> words{};
    Owned<EVP_MD, EVP_MD_free> sha256{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
    std::array<Context, Count> contexts{Context(EVP_MD_CTX_new()), Context(EVP_MD_CTX_new())};
};

Sha256Lanes::Sha256Lanes(bool useProcessors) : state_(std::make_unique<State>()) {
    state_->onProcessor = useProcessors && processorHasSha256();
}

// Defined here because the unique_ptr needs the complete State to delete it.
Sha256Lanes::~Sha256Lanes() = default;

bool Sha256Lanes::onProcessor() const {
    return state_->onProcessor;
}

void Sha256Lanes::start(int lane) {
    if (state_->onProcessor) {
        state_->words[lane] = InitialWords;
        return;
    }
    EVP_DigestInit_ex(state_->contexts[lane].get(), state_->sha256.get(), nullptr);
}

void Sha256Lanes::add(int lane, const char* blocks, std::size_t count) {
    if (state_->onProcessor) {
        addOnProcessor(state_->words[lane].data(), blocks, count);
        return;
    }
    EVP_DigestUpdate(state_->contexts[lane].get(), blocks, count * BlockBytes);
}

void Sha256Lanes::addToBoth(const char* first, const char* second, std::size_t count) {
    if (state_->onProcessor) {
        addToBothOnProcessor(state_->words[0].data(), first, state_->words[1].data(), second, count);
        return;
    }
    add(0, first, count);
    add(1, second, count);
}

// For a 100-byte message, one block goes through add and finish gets 36 tail bytes with
// messageBytes 100. Only the processor path uses messageBytes, as OpenSSL keeps its own count.
Sha256Lanes::Digest Sha256Lanes::finish(int lane, const char* tail, std::size_t tailBytes,
                                        std::uint64_t messageBytes) {
    Digest digest{};
    if (!state_->onProcessor) {
        EVP_MD_CTX* context = state_->contexts[lane].get();
        EVP_DigestUpdate(context, tail, tailBytes);
        EVP_DigestFinal_ex(context, digest.data(), nullptr);
        return digest;
    }
    const Padding padding(tail, tailBytes, messageBytes);
    add(lane, padding.bytes.data(), padding.blocks);
    // Writes each word big-endian: 0x6a09e667 would give the bytes 6a 09 e6 67.
    for (std::size_t word = 0; word < state_->words[lane].size(); ++word)
        for (std::size_t byte = 0; byte < 4; ++byte)
            digest[4 * word + byte] =
                static_cast<unsigned char>(state_->words[lane][word] >> (24 - 8 * byte));
    return digest;
}

}  // namespace lantern
