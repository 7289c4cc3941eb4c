// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloorWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// An 800 × 600 picture painted as it is, at the top-left.
class Picture : public QWidget
{
public:
    // The image is filled once, here, so that a paint has nothing to do but copy it.
    explicit Picture(QWidget *parent)
        : QWidget(parent)
        , m_image(800, 600, QImage::Format_RGB32)
    {
        m_image.fill(QColor(226, 238, 250));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

} // namespace

FloorWindow::FloorWindow()
{
    setWindowTitle(QStringLiteral("Floor"));
    // Twenty pixels shorter than the picture, whose bottom rows are cut off at this size.
    resize(800, 580);
    (new Picture(this))->setGeometry(0, 0, 800, 600);

    // Created after the picture, so these controls lie on top of it; the window, their parent,
    // deletes them all.
    const char *captions[] = {"One", "Two", "Three", "Four"};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        // A step of 50 for a height of 40 leaves 10 pixels between buttons: their tops are at 74,
        // 124, 174 and 224.
        m_buttons[i]->setGeometry(566, 74 + 50 * i, 219, 40);
    }
    for (int i = 0; i < 2; ++i) {
        m_fields[i] = new QLineEdit(QStringLiteral("0"), this);
        // Typing cannot change the fields, but setText from the first button's click still does.
        m_fields[i]->setReadOnly(true);
        m_fields[i]->setGeometry(238, 40 * i, 60, 32);
    }
    m_selector = new QComboBox(this);
    m_selector->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    m_selector->setGeometry(640, 0, 145, 32);

    // The least a click can do that shows: a new number in a field.
    connect(m_buttons[0], &QPushButton::clicked, this,
            [this] { m_fields[1]->setText(QString::number(++m_clicks)); });
}
