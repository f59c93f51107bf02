#pragma once

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/UIViewController.h"

namespace lantern {

/// The recipe book's menu: one row for each slot type.
class EquipRecipesController : public UIViewController {
public:
    EquipRecipesController();

private:
    void viewDidLoad() override;
};

/// The recipes of one slot type, the craftable first. Their rows are computed again whenever the list comes
/// back on top. A craftable recipe sends its units to the forge and leaves the book.
class RecipesBaseController : public UIViewController {
public:
    explicit RecipesBaseController(EquipCate category);

private:
    void viewDidLoad() override;
    void onEnter() override;
    void showRecipes();

    EquipCate category_;
    bool loaded_ = false;
};

}  // namespace lantern
