// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <string>

#include "equation_history.h"

class QLineEdit;

namespace kurvex {

// Up and Down in the equation box bring back the equations of this run's Go presses, as a
// shell brings back its commands; what the user types is kept.
class EquationRecall : public QObject {
    Q_OBJECT
public:
    explicit EquationRecall(QLineEdit* edit);

    // Go was pressed with this equation in the box.
    void Remember(const std::string& equation) { history_.Remember(equation); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    EquationHistory history_;
};

}  // namespace kurvex
