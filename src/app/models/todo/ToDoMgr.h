#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/todo/ToDoEvents.h"

namespace lantern {

/// Knows what the player could do now. It watches nothing by itself: a status is as old as its last refresh,
/// and each change is announced once.
class ToDoMgr : public Manager {
public:
    ToDoMgr();
    /// `tipTag` and `tipTime` stay.
    void Refresh() override;

    bool getToDoStatus(todoCate cate) const { return todo_status_list_.contains(cate); }
    /// Whether there is anything at all to do.
    bool getToDoStatus() const { return !todo_status_list_.empty(); }
    void refreshStatus(todoCate cate);
    void refreshStatus();

    /// Refreshes every status and lists those that are due, the most pressing first.
    const std::vector<todoCate>& refreshToDoList();
    const std::vector<todoCate>& getCanDoList() const { return canDo_; }
    static std::optional<todoCate> getRandomTodo(const std::vector<todoCate>& among);

    static std::string_view getToDoIcon(todoCate cate);
    static std::string getToDoTitle(todoCate cate);
    static std::string getToDoTitle(RevengeCate cate);

    /// Remembers that the player sent away the goblin's pop about an opening of a revenge shop, known by the
    /// time it began. An empty time stands for an opening whose record has not come yet: the next to come.
    void dismissRevenge(RevengeCate cate, std::string opening);
    /// Whether the pop about that opening was sent away, so that a reply of the shop does not bring it back.
    /// A dismissal made before the opening's record came is taken to be of this one.
    bool isRevengeDismissed(RevengeCate cate, const std::string& opening);

    /// Whether reminders may pop up. A window that wants the player to itself clears it while it is open.
    bool tipTag = true;
    /// How many periods pass between two reminders; it grows, so that they come ever more seldom.
    int tipTime = 1;

private:
    /// The categories whose last computed status is true.
    std::set<todoCate> todo_status_list_;
    std::vector<todoCate> canDo_;
    std::map<RevengeCate, std::string> dismissedRevenge_;
};

}  // namespace lantern
