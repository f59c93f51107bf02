#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace lantern {

class LayoutDocument;

/// Turns layout files into widgets. A file is read and prepared once; each load builds a tree of its own.
class LayoutLoader {
public:
    using Translator = std::function<std::string(std::string_view key)>;

    /// Gives the captions of the layouts in the player's language. The game sets it before its first scene.
    void setTranslator(Translator translator) { translator_ = std::move(translator); }
    /// Where lines read from the right, the children of a row stand in the other order, and the pictures
    /// that point along the line turn round. The game sets it with the translator.
    void setReadsFromRight(bool fromRight) { readsFromRight_ = fromRight; }

    /// Looks for the file on the search paths and in their "ui" folder. One that is missing or broken is
    /// reported, gives null, and is tried again the next time.
    NodePtr load(std::string_view jsonFile);
    /// Reads a file ahead of its first load. False when it cannot be used.
    bool loadJson(std::string_view jsonFile) { return document(jsonFile) != nullptr; }

    void PurgeFileNodePool() { jsonFilePool_.clear(); }
    void DeljsonFileByFileName(const std::string& jsonFile) { jsonFilePool_.erase(jsonFile); }

private:
    std::shared_ptr<const LayoutDocument> document(std::string_view jsonFile);

    std::map<std::string, std::shared_ptr<const LayoutDocument>, std::less<>> jsonFilePool_;
    Translator translator_;
    bool readsFromRight_ = false;
};

/// The loader of the current engine.
LayoutLoader& layoutloader();

/// These search depth first, starting with `parent` itself, and give null for no parent or no match.
Node* seekNodeByName(Node* parent, std::string_view name);
Node* seekNodeByTag(Node* parent, int tag);
/// The node "Component" and the number, inside the node of that name.
Node* seekComponents(Node* parent, std::string_view nodeName, int componentIdx);

/// `parent` itself or a child of it as the layout nests them: what scrolls counts as the scroll view's
/// children.
Node* seekNodeByNameFast(Node* parent, std::string_view name);
/// Takes one such step for each name between slashes.
Node* seekNodeByPath(Node* parent, std::string_view path);

}  // namespace lantern
