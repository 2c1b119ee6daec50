// The topics dialog of Options, "Topics...": one checkbox per group of each
// catalogue, by its own title, and "Balance the topics".
#pragma once

#include <QDialog>
#include <vector>

#include "catalogue/ion_groups.h"
#include "exercise/topics.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;

namespace saltwise {

class TfTopics : public QDialog {
public:
    // Checks the groups the topics drill (every group of a side they leave
    // empty) and the balance as the topics have it.
    TfTopics(const TIonGroups& positiveGroups, const TIonGroups& negativeGroups,
             const TTopics& topics, QWidget* parent = nullptr);

    // The topics checked: a side with every group checked drills every group.
    TTopics Topics() const;

private:
    // Enables OK only while each catalogue with groups has one checked, and
    // says so while one has none.
    void Update();

    TIonGroups positiveGroups_;
    TIonGroups negativeGroups_;
    std::vector<QCheckBox*> positiveBoxes_;
    std::vector<QCheckBox*> negativeBoxes_;
    QCheckBox* balance_ = nullptr;
    QLabel* needed_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace saltwise
