#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"

namespace lantern {

class UIListView;

/// One row of a list: a box around one content node. The list stretches it across the view and places it.
class UIListViewItem : public Node {
public:
    static constexpr int BG_TAG = 1;
    static constexpr int BG_Z_ORDER = 1;
    static constexpr int CONTENT_Z_ORDER = 11;

    struct Margin {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;

        bool operator==(const Margin&) const = default;
    };

    /// The item starts with the content's size.
    explicit UIListViewItem(NodePtr content = nullptr);

    /// The row whose content this node is, or null.
    static UIListViewItem* of(const Node& content);

    /// Replaces the content and takes its size.
    void addContent(NodePtr content);
    /// Null when there is none or it is no `T`.
    template <std::derived_from<Node> T = Node>
    T* getContent() const {
        return dynamic_cast<T*>(content_.lock().get());
    }

    /// The room for the content; the margins come on top. The list's other rows make way, in a short move.
    void setItemSize(Size size);
    /// With the margins.
    Size getItemSize() const;
    /// Takes the size that the content has now.
    void fitContent();

    /// With any margin the content keeps to the margins, not to the list's alignment.
    void setMargin(const Margin& margin);
    const Margin& getMargin() const { return margin_; }
    /// A nine-slice picture behind the content.
    void setBg(std::string_view image);

    /// A name of the owner's choice to find the row by.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

private:
    friend class UIListView;
    enum class Visibility { Unknown, Outside, Partly, Inside };

    /// `alignment` is the content's place in the spare room, in fractions of it.
    void arrange(Size box, Vec2 alignment);

    UIListView* list_ = nullptr;
    std::weak_ptr<Node> content_;
    Node* background_ = nullptr;
    Size itemSize_;
    Margin margin_;
    std::string id_;
    ActionId slide_{};
    Visibility visibility_ = Visibility::Unknown;
};

using UIListViewItemEx = UIListViewItem;

}  // namespace lantern
