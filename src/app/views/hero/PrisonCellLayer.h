#pragma once

#include "app/models/city/Prison.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// A captive hero of the prison's list, with its bar counting down to its release.
class PrisonCellLayer : public LayoutView {
public:
    explicit PrisonCellLayer(const Prisoner& prisoner);

private:
    void showOwner();
    void showRelease();
    void openPrisoner();

    Prisoner prisoner_;
};

}  // namespace lantern
