#pragma once

#include "GUI/Form.h"
#include "GUI/Menu/AchieveNode.h"

#include <vector>

namespace engine {
class ListView;
}

// The achievements over the home screen: a row for each track of the achievement table, those with a step
// to claim first, then those under way, then those finished. The order is set when the form opens; a claim
// changes its row in place.
class AchieveForm : public vuq::Creatable<AchieveForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_ACHIEVE;
    // The game-centre button belongs to the first editions.
    static constexpr int kLastGameCentrePlatform = 3;

    AchieveForm();

    bool init() override;
    void refreshData();
    void onRetrunButtonClicked();

    const std::vector<engine::RefPtr<AchieveNode>>& getRows() const { return rows; }

private:
    // A child of the layout.
    engine::ListView* list = nullptr;
    std::vector<engine::RefPtr<AchieveNode>> rows;
};
