#pragma once

namespace lantern {

/// From TaskMgr: the record of a category has changed, or has been replaced. Fetch it again.
struct TaskEvent {
    int CateID = 0;
};

namespace ViewEventEnum {

/// The record of the limited challenge has arrived.
struct event_limit_challenge_list_receive {};
/// The challenge has just begun, or has arrived with time left.
struct event_begin_limit_challenge_receive {};
/// Its reward is claimed; the record now tells of the next challenge, if there is one.
struct event_limit_challenge_reward_receive {};

}  // namespace ViewEventEnum

}  // namespace lantern
