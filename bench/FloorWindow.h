// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// The bare window the game is measured against: the same kinds of controls
// (a painted 800 × 600 picture, four buttons, two line edits, a combo box)
// and nothing else, so what it costs is what Qt itself costs.
class FloorWindow : public QWidget
{
    Q_OBJECT

public:
    FloorWindow();

    QPushButton *firstButton() const { return m_buttons[0]; }

private:
    QPushButton *m_buttons[4] = {};
    QLineEdit *m_fields[2] = {};
    QComboBox *m_selector = nullptr;
    int m_clicks = 0;
};
