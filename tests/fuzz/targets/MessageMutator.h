#pragma once

#include <google/protobuf/message.h>

#include <set>
#include <vector>

namespace lantern {

class Random;

/// Changes one field of a message, often to a number that real traffic holds, so that ids find their objects.
class MessageMutator {
public:
    /// Remembers the numbers of a real message.
    void learn(const google::protobuf::Message& message);
    void mutate(google::protobuf::Message& message, Random& random, int depth = 0) const;

private:
    std::int64_t pickNumber(Random& random) const;
    void setScalar(google::protobuf::Message& message, const google::protobuf::FieldDescriptor* field,
                   Random& random) const;

    std::set<std::int64_t> known_;
};

}  // namespace lantern
