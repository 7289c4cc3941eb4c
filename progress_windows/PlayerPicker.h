// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedDialog.h"

#include <QStringList>

#include <optional>

class QLineEdit;
class QPushButton;

// Who plays, asked at start when progress is kept and no player was named:
// one large button per child already known, the one who played last first,
// and a field for a new name. Keys alone suffice: Tab goes round, Return or
// Space presses the focused button, Return in the field plays the name
// typed.
class PlayerPicker : public ZoomedDialog
{
    Q_OBJECT

public:
    PlayerPicker(const QStringList &known, QWidget *parent);

    // The child chosen; nothing while none is (the window closed).
    const std::optional<QString> &chosen() const { return m_chosen; }

protected:
    void fitToZoom() override;

private:
    void choose(const QString &player);
    void nameTyped();

    std::optional<QString> m_chosen;
    QLineEdit *m_name = nullptr;
    QPushButton *m_play = nullptr;
    int m_height = 0; // at natural size
};
