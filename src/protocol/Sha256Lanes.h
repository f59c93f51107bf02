#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// SHA-256 of two messages side by side, for reading many files at once.
namespace lantern {

/// Two SHA-256 digests made side by side. On a processor with its own SHA-256 instructions, each round of
/// one message waits on the round before it, and the unit that runs them stands idle between; the rounds of
/// a second message, interleaved, fill those gaps, so that two messages take little more than one. Elsewhere
/// each lane is the library's digest, and two take as long as they take one after the other.
class Sha256Lanes {
public:
    static constexpr int Count = 2;
    static constexpr std::size_t BlockBytes = 64;
    using Digest = std::array<unsigned char, 32>;

    /// The processor's own instructions, where it has them and `useProcessors` allows.
    explicit Sha256Lanes(bool useProcessors = true);
    ~Sha256Lanes();
    Sha256Lanes(const Sha256Lanes&) = delete;
    Sha256Lanes& operator=(const Sha256Lanes&) = delete;

    /// Whether the lanes run on the processor's own instructions.
    bool onProcessor() const;

    /// Begins a new message in the lane.
    void start(int lane);
    /// Adds whole blocks to one lane's message.
    void add(int lane, const char* blocks, std::size_t count);
    /// Adds as many whole blocks to each lane's message, side by side.
    void addToBoth(const char* first, const char* second, std::size_t count);
    /// Adds the message's last bytes, fewer than a block, to the lane, and gives its digest.
    Digest finish(int lane, const char* tail, std::size_t tailBytes, std::uint64_t messageBytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lantern
